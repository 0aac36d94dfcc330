/*
 * Wraps QCommandLineParser for one subcommand. The constructor registers the subcommand's name as
 * the first positional argument. Argument, RootArgument, Option and ValueOption must all be called
 * before Parse. Parse returns nothing when the command should run, and otherwise returns an exit
 * code after printing help or the mistake. Value shifts every index by one so that callers never
 * see the name.
 */
#include "tools/corvane-bank/commands/command_line.h"

namespace corvane::tool {

CommandLine::CommandLine(const QString& name, const QString& description) : name_(name) {
    parser_.setApplicationDescription(description);
    // addHelpOption registers --help, which Parse checks for by name.
    parser_.addHelpOption();
    // The name comes first, so that the usage line reads "corvane-bank build SOURCE OUT".
    parser_.addPositionalArgument(name, QString(), name);
}

void CommandLine::Argument(const QString& name, const QString& description) {
    parser_.addPositionalArgument(name, description);
    ++arguments_;
}

void CommandLine::RootArgument(RootFolder folder) {
    // root_ takes the count of arguments before Argument increments it, so root_ is ROOT's index
    // among the arguments after the name. For example, compose calls this first, so ROOT is 0,
    // AREA is 1 and TEST is 2.
    root_ = arguments_;
    rootFolder_ = folder;
    Argument(QStringLiteral("ROOT"), QStringLiteral("The bank's root folder."));
}

// The option is returned so that the caller can later ask IsSet or OptionValue with it.
QCommandLineOption CommandLine::Option(const QString& name, const QString& description) {
    QCommandLineOption option(name, description);
    parser_.addOption(option);
    return option;
}

QCommandLineOption CommandLine::ValueOption(const QString& name, const QString& description,
                                            const QString& valueName) {
    QCommandLineOption option(name, description, valueName);
    parser_.addOption(option);
    return option;
}

std::optional<int> CommandLine::Parse(const QStringList& arguments, ToolOutput& output) {
    // parse fails on things such as an unknown option, and Qt's error text is printed after the
    // subcommand's name.
    if (!parser_.parse(arguments)) {
        output.err << "corvane-bank " << name_.toStdString() << ": "
                   << parser_.errorText().toStdString() << "\n";
        return kBadUsage;
    }
    if (parser_.isSet(QStringLiteral("help"))) {
        output.out << parser_.helpText().toStdString();
        return kSuccess;
    }
    // The subcommand's own name is counted as a positional argument, so it is subtracted. For
    // "build a", the positionals are [build, a], so given is 1 against the expected 2, which is a
    // usage error.
    const auto given = parser_.positionalArguments().size() - 1;
    if (given != arguments_) {
        output.err << "corvane-bank " << name_.toStdString() << ": expected " << arguments_
                   << " argument" << (arguments_ == 1 ? "" : "s") << ", got " << given
                   << " (see corvane-bank " << name_.toStdString() << " --help)\n";
        return kBadUsage;
    }
    // The folder returned here is not kept. Root() rebuilds the same path from the argument when
    // it is asked.
    if (rootFolder_ == RootFolder::MustExist && !ExistingFolder(root_, output)) {
        return kBadUsage;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> CommandLine::ExistingFolder(int index,
                                                                 ToolOutput& output) const {
    const std::filesystem::path folder = NativePath(Value(index));
    std::error_code error;
    // With the error_code overload, a path that cannot be queried gives false instead of throwing,
    // so it is reported as not a folder.
    if (!std::filesystem::is_directory(folder, error)) {
        output.err << "corvane-bank " << name_.toStdString() << ": " << ShownPath(folder)
                   << " is not a folder\n";
        return std::nullopt;
    }
    return folder;
}

} // namespace corvane::tool
