#pragma once

#include "tools/corvane-bank/commands/tool_output.h"
#include "tools/corvane-bank/common/tool_text.h"

#include <QCommandLineParser>
#include <QStringList>
#include <filesystem>
#include <optional>

namespace corvane::tool {

// Whether a command needs its ROOT to be a folder before it starts.
enum class RootFolder {
    AsGiven,  // read as it is: a missing bank shows as the first file that does not read
    MustExist // anything but a folder is a usage error
};

// The command line of one subcommand: "corvane-bank NAME ARGUMENTS... [options]", with --help.
class CommandLine {
public:
    CommandLine(const QString& name, const QString& description);

    void Argument(const QString& name, const QString& description);
    // The bank's root folder as the next argument, ROOT.
    void RootArgument(RootFolder folder);
    QCommandLineOption Option(const QString& name, const QString& description);
    // An option that takes a value: --name VALUE.
    QCommandLineOption ValueOption(const QString& name, const QString& description,
                                   const QString& valueName);

    // arguments: the program, the subcommand's name and what follows. Nothing when the command
    // should run; otherwise the exit code, having printed the help or the mistake (a wrong count
    // of arguments, a ROOT that must exist and is not a folder).
    std::optional<int> Parse(const QStringList& arguments, ToolOutput& output);

    // The arguments after the subcommand's name.
    QString Value(int index) const { return parser_.positionalArguments().at(index + 1); }
    // The argument as an existing folder; nothing, having said so, when it is not one.
    std::optional<std::filesystem::path> ExistingFolder(int index, ToolOutput& output) const;
    // After Parse: the ROOT argument as a path.
    std::filesystem::path Root() const { return NativePath(Value(root_)); }
    bool IsSet(const QCommandLineOption& option) const { return parser_.isSet(option); }
    QString OptionValue(const QCommandLineOption& option) const { return parser_.value(option); }

private:
    QString name_;
    QCommandLineParser parser_;
    int arguments_ = 0;
    int root_ = -1; // the index of ROOT, when the command has one
    RootFolder rootFolder_ = RootFolder::AsGiven;
};

} // namespace corvane::tool
