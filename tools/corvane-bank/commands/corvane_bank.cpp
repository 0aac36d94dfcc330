/*
 * Dispatches the corvane-bank command line to one of the subcommands in a fixed table. The
 * top-level parser handles only --help, --version and the first positional word. Everything after
 * that word stays positional and goes to the matching command, with the program name put back in
 * front, so each command parses its own arguments in the form main() gives them. The help text is
 * built from the same table, so a row added there is both listed and dispatched.
 */
#include "tools/corvane-bank/commands/corvane_bank.h"

#include "tools/corvane-bank/commands/build_command.h"
#include "tools/corvane-bank/commands/check_command.h"
#include "tools/corvane-bank/commands/compose_command.h"
#include "tools/corvane-bank/commands/export_command.h"
#include "tools/corvane-bank/commands/extract_command.h"
#include "tools/corvane-bank/commands/import_command.h"
#include "tools/corvane-bank/commands/mask_command.h"
#include "tools/corvane-bank/commands/scramble_command.h"
#include "tools/corvane-bank/commands/show_command.h"

#include <QCommandLineParser>
#include <array>

namespace corvane::tool {

namespace {

// One table row: the word typed on the command line, the help line shown for it, and the function
// that runs it. The function gets the arguments in the same form RunCorvaneBank receives them and
// returns the exit code.
struct Command {
    const char* name;
    const char* summary;
    int (*run)(const QStringList& arguments, ToolOutput& output);
};

// Both the help text and the dispatch loop walk every row in this order, so the help lists
// commands as they appear here.
constexpr std::array<Command, 10> kCommands = {{
    {"build", "build SOURCE OUT      compile a bank source into a bank", &BuildCommand},
    {"check", "check ROOT            find every problem of a bank on disk", &CheckCommand},
    {"extract", "extract ROOT SOURCE   write a bank on disk back as a readable source",
     &ExtractCommand},
    {"mask", "mask ROOT             put the mask back on figures found unmasked", &MaskCommand},
    {"show", "show ROOT SET N       print one question descrambled", &ShowCommand},
    {"scramble", "scramble FILE         scramble a plain text into a question file",
     &ScrambleCommand},
    {"unscramble", "unscramble FILE       descramble a question file", &UnscrambleCommand},
    {"compose", "compose ROOT AREA TEST  compose papers with the program's composer",
     &ComposeCommand},
    {"import", "import FORMAT FILE SOURCE --set NAME  add a platform's questions to a source",
     &ImportCommand},
    {"export", "export FORMAT SOURCE OUT  write a source's questions for a platform",
     &ExportCommand},
}};

// Each summary already starts with the command word padded to a column, so it is printed as it
// stands after a two-space indent.
QString Description() {
    QString text = QStringLiteral("Authoring tool for Corvane question banks.\n\nCommands:\n");
    for (const Command& command : kCommands) {
        text += QStringLiteral("  ") + QString::fromLatin1(command.summary) + QLatin1Char('\n');
    }
    text += QStringLiteral("\n\"corvane-bank COMMAND --help\" describes a command.");
    return text;
}

} // namespace

int RunCorvaneBank(const QStringList& arguments, ToolOutput& output) {
    QCommandLineParser parser;
    parser.setApplicationDescription(Description());
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("The command to run."),
                                 QStringLiteral("COMMAND [ARGUMENTS...]"));
    // Once the command word is seen, later options such as --help stay positional instead of being
    // taken by this parser. So "corvane-bank export --help" reaches the export command and shows
    // its help, not the tool's.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    if (!parser.parse(arguments)) {
        output.err << "corvane-bank: " << parser.errorText().toStdString() << "\n";
        return kBadUsage;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        output.out << parser.helpText().toStdString();
        return kSuccess;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        output.out << "corvane-bank " << CORVANE_VERSION << "\n";
        return kSuccess;
    }
    const QStringList rest = parser.positionalArguments();
    // With no command word, the help goes to standard error and the result is bad usage, unlike
    // --help, which prints to standard output and succeeds.
    if (rest.isEmpty()) {
        output.err << parser.helpText().toStdString();
        return kBadUsage;
    }
    for (const Command& command : kCommands) {
        if (rest.front() == QLatin1String(command.name)) {
            // Matching is exact and case-sensitive. For {"corvane-bank", "export", "gift", "src",
            // "out.txt"}, rest is {"export", "gift", "src", "out.txt"}, and the command receives
            // {"corvane-bank", "export", "gift", "src", "out.txt"}.
            return command.run(QStringList{arguments.value(0)} + rest, output);
        }
    }
    output.err << "corvane-bank: unknown command \"" << rest.front().toStdString()
               << "\" (see corvane-bank --help)\n";
    return kBadUsage;
}

} // namespace corvane::tool
