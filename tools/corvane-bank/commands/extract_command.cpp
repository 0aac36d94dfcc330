/*
 * Implements "extract": turns a bank on disk back into a readable source folder. The target is
 * checked first and must be absent or an empty folder. ExtractBank reads the bank from its data
 * root and collects notes on anything the source cannot express; those notes are printed but do
 * not stop the write. Writing goes through a FileTransaction that replaces the target folder,
 * writes the figures, then bank.yaml and the set files, and commits only at the end, so any
 * exception leaves nothing written. The exit code is kFailure whenever notes exist, even after a
 * successful write.
 */
#include "tools/corvane-bank/commands/extract_command.h"

#include "core/bank/bank_error.h"
#include "core/bank/code_page.h"
#include "tools/corvane-bank/commands/command_line.h"
#include "tools/corvane-bank/common/file_transaction.h"
#include "tools/corvane-bank/common/tool_text.h"
#include "tools/corvane-bank/source/bank_extraction.h"
#include "tools/corvane-bank/source/source_writer.h"

namespace corvane::tool {

namespace {

namespace fs = std::filesystem;

// A missing path counts as usable only when exists() reported no error, so a path that cannot be
// examined is refused. An existing path must be a directory and empty; an error in either check
// gives false.
bool IsMissingOrEmptyFolder(const fs::path& folder) {
    std::error_code error;
    if (!fs::exists(folder, error)) {
        return !error;
    }
    return fs::is_directory(folder, error) && fs::is_empty(folder, error);
}

// The figures as the JPEGs they hold, then bank.yaml and the set files.
void WriteSource(ExtractedBank& bank, const fs::path& folder, FileTransaction& transaction) {
    // Figures are written first because their paths go into the source's figure map, which
    // WriteBankSource then uses. Each figure becomes figures/NAME.jpg, with the name converted
    // from bank text to UTF-8.
    for (const auto& [name, jpeg] : bank.figures) {
        const fs::path file = SourceFile(folder, "figures/" + BankTextToUtf8(name) + ".jpg");
        transaction.Write(file, jpeg);
        bank.source.figures.emplace(name, file);
    }
    WriteBankSource(bank.source, folder, transaction);
}

} // namespace

int ExtractCommand(const QStringList& arguments, ToolOutput& output) {
    CommandLine line(
        QStringLiteral("extract"),
        QStringLiteral(
            "Reads a bank on disk with the program's own readers and writes it as a readable\n"
            "source: bank.yaml, sets/*.yaml and figures/*.jpg (each the JPEG the stored figure\n"
            "holds). build of that source gives back a bank that build made, byte for byte.\n\n"
            "Every area and test the program lists is read, every question a link reaches or a\n"
            "set's folder holds, the disabled list and every figure an index names or FigFiles\n"
            "holds. What the source cannot say (a level that is not exactly High, Medium or\n"
            "Low, points that are not a whole number from 1 to 5, an empty text, a gap in a\n"
            "figure list, ...) is listed file by file with what became of it; the source is\n"
            "written all the same and the exit code is 1.\n\n"
            "SOURCE must not exist or be an empty folder. The source is written beside it and\n"
            "moved into place when complete: nothing is written on a failure."));
    line.RootArgument(RootFolder::AsGiven);
    line.Argument(QStringLiteral("SOURCE"), QStringLiteral("The source folder to write."));
    if (const std::optional<int> done = line.Parse(arguments, output)) {
        return *done;
    }
    fs::path target = NativePath(line.Value(1));
    // A trailing separator leaves an empty filename. For example, "my-bank/" becomes "my-bank", so
    // the emptiness check and ReplaceFolder act on the folder itself.
    if (!target.has_filename()) {
        target = target.parent_path(); // "my-bank/" names the folder my-bank
    }
    if (!IsMissingOrEmptyFolder(target)) {
        output.err << "corvane-bank extract: " << ShownPath(target)
                   << " exists and is not an empty folder, nothing written\n";
        return kFailure;
    }

    ExtractedBank bank;
    try {
        bank = ExtractBank(DataRoot(line.Root()));
    } catch (const BankError& e) {
        output.err << "corvane-bank extract: " << FailureLine(e) << ", nothing written\n";
        return kFailure;
    }
    for (const std::string& note : bank.notes) {
        output.err << note << "\n";
    }
    // Extraction can drop areas it cannot represent; when none is left, no source is written at
    // all, and the notes above have already explained why.
    if (bank.source.areas.empty()) {
        output.err << "corvane-bank extract: no area is left that the source can hold, nothing "
                      "written\n";
        return kFailure;
    }

    try {
        FileTransaction transaction;
        // The folder is replaced as a whole rather than written into, and the folder it replaces
        // is required to be empty, matching the check made before extraction.
        transaction.ReplaceFolder(target, FileTransaction::OldFolder::MustBeEmpty);
        WriteSource(bank, target, transaction);
        transaction.Commit();
    } catch (const std::exception& e) {
        output.err << "corvane-bank extract: " << e.what() << ", nothing written\n";
        return kFailure;
    }

    // Tests and questions are counted from the extracted source, so the summary reports what was
    // written, not what the bank held.
    std::size_t tests = 0;
    std::size_t questions = 0;
    for (const SourceArea& area : bank.source.areas) {
        tests += area.tests.size();
    }
    for (const SourceSet& set : bank.source.sets) {
        questions += set.questions.size();
    }
    output.out << "extracted " << Count(bank.source.areas.size(), "area", "areas") << ", "
               << Count(tests, "test", "tests") << ", " << Count(questions, "question", "questions")
               << " in " << Count(bank.source.sets.size(), "set", "sets") << " and "
               << Count(bank.figures.size(), "figure", "figures") << " into " << ShownPath(target)
               << "\n";
    // Notes mean something was changed or left out on the way into the source. The command
    // therefore reports failure even though the source is now on disk.
    if (!bank.notes.empty()) {
        output.err << "corvane-bank extract: " << Count(bank.notes.size(), "finding", "findings")
                   << " above: what the source cannot say\n";
        return kFailure;
    }
    return kSuccess;
}

} // namespace corvane::tool
