/*
 * Runs scramble and unscramble through one routine that differs only in direction. The whole file
 * is read as bytes. To scramble, UTF-8 is first converted to the bank's code page and then passed
 * through DescrambleText. To unscramble, DescrambleText comes first and the conversion to UTF-8
 * follows. --raw drops the conversion either way. The result replaces FILE through ReplaceFile or
 * is written to out.
 */
#include "tools/corvane-bank/commands/scramble_command.h"

#include "core/bank/bank_error.h"
#include "core/bank/code_page.h"
#include "core/bank/descramble_text.h"
#include "core/bank/read_whole_file.h"
#include "tools/corvane-bank/commands/command_line.h"
#include "tools/corvane-bank/common/tool_text.h"

namespace corvane::tool {

namespace {

enum class Direction { Scramble, Unscramble };

// Returns kSuccess, kFailure, or whatever Parse returns for help or bad arguments.
int Run(Direction direction, const QStringList& arguments, ToolOutput& output) {
    const bool scramble = direction == Direction::Scramble;
    CommandLine line(
        scramble ? QStringLiteral("scramble") : QStringLiteral("unscramble"),
        scramble ? QStringLiteral("Scrambles a plain text into the form of the bank's question\n"
                                  "files (Ques, Ansa to Ansd, Correct). The text is read as\n"
                                  "UTF-8 and stored in Windows-1252; a character that code page\n"
                                  "lacks is refused. The result goes to standard output, or\n"
                                  "with --in-place replaces FILE.")
                 : QStringLiteral("Descrambles one of the bank's question files (Ques, Ansa to\n"
                                  "Ansd, Correct) into plain text, converted from Windows-1252\n"
                                  "to UTF-8. The result goes to standard output, or with\n"
                                  "--in-place replaces FILE. scramble undoes it exactly."));
    line.Argument(QStringLiteral("FILE"), QStringLiteral("The file to read."));
    const QCommandLineOption inPlace = line.Option(
        QStringLiteral("in-place"),
        QStringLiteral("Replace FILE (through a temporary file beside it) instead of printing."));
    const QCommandLineOption raw =
        line.Option(QStringLiteral("raw"), QStringLiteral("Keep the bytes: no conversion between "
                                                          "Windows-1252 and UTF-8."));
    if (const std::optional<int> done = line.Parse(arguments, output)) {
        return *done;
    }
    // FILE is the only positional argument, so it is value 0. The native path opens it, and the
    // text as given names it in messages.
    const QString file = line.Value(0);
    std::string text;
    try {
        text = ReadWholeNativeFile(NativePath(file), file.toStdString());
    } catch (const BankError& e) {
        output.err << "corvane-bank: " << e.what() << "\n";
        return kFailure;
    }
    // Conversion comes before scrambling, so the scrambled bytes are in the code page. A character
    // that the code page lacks fills problem, and the command stops with nothing written.
    if (scramble && !line.IsSet(raw)) {
        BankTextConversion converted = Utf8ToBankText(text);
        if (!converted.problem.empty()) {
            output.err << "corvane-bank scramble: " << file.toStdString() << ": "
                       << converted.problem << " (--raw keeps the bytes as they are)\n";
            return kFailure;
        }
        text = std::move(converted.text);
    }
    // The same call transforms the bytes in both directions. Only where the code-page conversion
    // sits around it differs.
    DescrambleText(text);
    // The descrambled bytes are still in the code page, so they are converted afterwards.
    // Converting them earlier would convert scrambled bytes.
    if (!scramble && !line.IsSet(raw)) {
        text = BankTextToUtf8(text);
    }
    // Goes through a temporary file beside FILE, so a failed write leaves FILE as it was and gives
    // exit code 1.
    if (line.IsSet(inPlace)) {
        return ReplaceFile(NativePath(file), text, scramble ? "scramble" : "unscramble", output)
                   ? kSuccess
                   : kFailure;
    }
    // The bytes are written as they are, with their exact size. The stream's state after writing
    // decides the exit code.
    output.out.write(text.data(), static_cast<std::streamsize>(text.size()));
    return output.out ? kSuccess : kFailure;
}

} // namespace

// Both entry points take the same options and differ only in direction.
int ScrambleCommand(const QStringList& arguments, ToolOutput& output) {
    return Run(Direction::Scramble, arguments, output);
}

int UnscrambleCommand(const QStringList& arguments, ToolOutput& output) {
    return Run(Direction::Unscramble, arguments, output);
}

} // namespace corvane::tool
