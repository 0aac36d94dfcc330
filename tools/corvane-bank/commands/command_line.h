#pragma once

#include "tools/corvane-bank/commands/tool_output.h"

#include <QCommandLineParser>
#include <QStringList>
#include <filesystem>
#include <optional>

namespace corvane::tool {

// The command line of one subcommand: "corvane-bank NAME ARGUMENTS... [options]", with --help.
class CommandLine {
public:
    CommandLine(const QString& name, const QString& description);

    void Argument(const QString& name, const QString& description);
    QCommandLineOption Option(const QString& name, const QString& description);
    // An option that takes a value: --name VALUE.
    QCommandLineOption ValueOption(const QString& name, const QString& description,
                                   const QString& valueName);

    // arguments: the program, the subcommand's name and what follows. True when the command
    // should run; otherwise it has printed its help or the mistake and set exitCode.
    bool Parse(const QStringList& arguments, ToolOutput& output, int& exitCode);

    // The arguments after the subcommand's name.
    QString Value(int index) const { return parser_.positionalArguments().at(index + 1); }
    // The argument as an existing folder; nothing, having said so, when it is not one.
    std::optional<std::filesystem::path> ExistingFolder(int index, ToolOutput& output) const;
    bool IsSet(const QCommandLineOption& option) const { return parser_.isSet(option); }
    QString OptionValue(const QCommandLineOption& option) const { return parser_.value(option); }

private:
    QString name_;
    QCommandLineParser parser_;
    int arguments_ = 0;
};

} // namespace corvane::tool
