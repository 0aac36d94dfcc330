/*
 * Compiles a readable bank source folder into the bank the program reads. BuildCommand reads the
 * source and renders every figure to JPEG before it touches OUT, so a source mistake or a figure
 * that cannot be drawn ends the command with nothing written. WriteBank then stages the five bank
 * folders in one FileTransaction and writes through a BankWriter whose callback sends every file
 * into that transaction. It writes the lists, the tests, the questions, the figures and the
 * disabled list, and commits only at the end. After a successful write, one summary line of counts
 * is printed.
 */
#include "tools/corvane-bank/commands/build_command.h"

#include "authoring/bank_writer.h"
#include "core/bank/bank_error.h"
#include "core/bank/read_whole_file.h"
#include "tools/corvane-bank/commands/command_line.h"
#include "tools/corvane-bank/common/file_transaction.h"
#include "tools/corvane-bank/common/tool_text.h"
#include "tools/corvane-bank/source/render_figure.h"

namespace corvane::tool {

namespace {

namespace fs = std::filesystem;

// The top folders of a bank; a build owns them and nothing else under its output folder.
constexpr const char* kBankFolders[] = {"TestSets", "QuestionSet", "Refs", "FigFiles", "History"};

// Every figure is tried, not just the ones up to the first failure, so each bad figure gets its
// own line on err. Either a non-empty problem string or a BankError marks the build as failed. The
// runtime_error is thrown only once, after the loop, and BuildCommand reports it as "nothing
// written". For example, two bad figures give two lines and then one throw.
std::vector<FigurePicture> RenderFigures(const BankSource& bank, ToolOutput& output) {
    std::vector<FigurePicture> figures;
    bool failed = false;
    for (const auto& [name, file] : bank.figures) {
        // The path shown in messages is relative to the source folder, such as figures/map.svg, so
        // it matches what the user wrote.
        const std::string shown = "figures/" + ShownPath(file.filename());
        try {
            // path::extension keeps the dot, so RenderFigure receives text such as ".png".
            RenderedFigure figure =
                RenderFigure(ReadWholeNativeFile(file, shown), file.extension().string());
            if (!figure.problem.empty()) {
                output.err << shown << ": " << figure.problem << "\n";
                failed = true;
                // A figure with a problem is never added to the result; only figures that rendered
                // cleanly reach WriteBank.
                continue;
            }
            figures.emplace_back(name, std::move(figure.jpeg));
        } catch (const BankError& e) {
            output.err << e.what() << "\n";
            failed = true;
        }
    }
    if (failed) {
        throw std::runtime_error("a figure cannot be drawn");
    }
    return figures;
}

} // namespace

void WriteBank(const BankSource& bank, const std::vector<FigurePicture>& figures,
               const fs::path& out) {
    FileTransaction transaction;
    // Each folder is registered for replacement before any file is written, so each one is
    // replaced whole. Files from an earlier build that the source no longer names therefore do not
    // survive.
    for (const char* folder : kBankFolders) {
        transaction.ReplaceFolder(out / folder);
    }
    // The writer builds paths under DataRoot(out), but every byte it produces goes through the
    // callback into the transaction. The lambda captures the transaction by reference, and it
    // stays valid because both objects live until the function returns.
    const BankWriter writer{DataRoot(out), [&](const fs::path& file, std::string_view bytes) {
                                transaction.Write(file, bytes);
                            }};

    // Area names keep the order of bank.areas, so the primary list follows the source order.
    std::vector<std::string> areaNames;
    for (const SourceArea& area : bank.areas) {
        areaNames.push_back(area.name);
    }
    writer.WritePrimaryList(areaNames);
    for (const SourceArea& area : bank.areas) {
        std::vector<std::string> testNames;
        for (const SourceTest& test : area.tests) {
            testNames.push_back(test.name);
        }
        writer.WriteCategoryFile(area.name, testNames);
        // Each test's definition and its question links are written under that area and test name.
        for (const SourceTest& test : area.tests) {
            writer.WriteTestDefinition(area.name, test.name, test.definition);
            writer.WriteQuestionLinks(area.name, test.name, test.links);
        }
    }
    for (const SourceSet& set : bank.sets) {
        // Questions are stored by set name and number, and each question has its texts and its
        // reference file.
        for (const SourceQuestion& question : set.questions) {
            writer.WriteQuestion(set.name, question.number, question.texts);
            writer.WriteQuestionRefs(set.name, question.number, question.refs);
        }
    }
    for (const auto& [name, jpeg] : figures) {
        writer.WriteMaskedFigure(name, jpeg);
    }
    writer.WriteDisabledList(bank.disabled);
    // Commit is the last step. If any earlier write throws, Commit is never reached and the
    // exception goes to BuildCommand.
    transaction.Commit();
}

int BuildCommand(const QStringList& arguments, ToolOutput& output) {
    CommandLine line(
        QStringLiteral("build"),
        QStringLiteral(
            "Compiles a readable bank source into the bank the program reads.\n\n"
            "SOURCE holds bank.yaml (areas, tests, links, disabled questions), sets/*.yaml\n"
            "(one question set a file) and figures/ (JPEG, PNG or SVG, one file a name,\n"
            "stored as JPEG). The bank is written under OUT:\n"
            "its folders TestSets, QuestionSet, Refs, FigFiles and History are replaced as a\n"
            "whole, anything else in OUT is left alone. They are written beside the old ones\n"
            "and take their place together at the end: when a file cannot be written (the\n"
            "disk is full, OUT is read-only) OUT stays as it was. Nothing is written when the\n"
            "source has a mistake; every mistake is listed with its file and line. The same\n"
            "source always gives the same bytes."));
    line.Argument(QStringLiteral("SOURCE"), QStringLiteral("The folder of the bank source."));
    line.Argument(QStringLiteral("OUT"), QStringLiteral("The bank's root folder (created)."));
    if (const std::optional<int> done = line.Parse(arguments, output)) {
        return *done;
    }
    // Value skips the subcommand's name, so index 0 is SOURCE and index 1 is OUT.
    const fs::path source = NativePath(line.Value(0));
    const fs::path out = NativePath(line.Value(1));

    BankSource bank;
    std::vector<FigurePicture> figures;
    // The source is read and the figures are rendered before OUT is looked at, so source mistakes
    // are reported even when OUT is unusable.
    try {
        bank = ReadBankSource(source);
        figures = RenderFigures(bank, output);
    } catch (const SourceErrors& e) {
        PrintSourceMistakes(e.lines(), "build", output);
        return kFailure;
    } catch (const std::exception& e) {
        output.err << "corvane-bank build: " << e.what() << ", nothing written\n";
        return kFailure;
    }

    std::error_code error;
    // A missing OUT passes this check because it will be created. The check refuses only an
    // existing path that is not a folder. With the error_code overloads, a failing query returns
    // false instead of throwing.
    if (fs::exists(out, error) && !fs::is_directory(out, error)) {
        output.err << "corvane-bank build: " << ShownPath(out) << " is not a folder\n";
        return kFailure;
    }
    try {
        WriteBank(bank, figures, out);
    } catch (const std::exception& e) {
        output.err << "corvane-bank build: " << e.what() << ", nothing written\n";
        return kFailure;
    }

    // The counts come from the source, not from the disk. For example, two areas with 3 and 4
    // tests print "7 tests".
    std::size_t tests = 0;
    std::size_t questions = 0;
    for (const SourceArea& area : bank.areas) {
        tests += area.tests.size();
    }
    for (const SourceSet& set : bank.sets) {
        questions += set.questions.size();
    }
    output.out << "built " << Count(bank.areas.size(), "area", "areas") << ", "
               << Count(tests, "test", "tests") << ", " << Count(questions, "question", "questions")
               << " in " << Count(bank.sets.size(), "set", "sets") << " and "
               << Count(figures.size(), "figure", "figures") << " into " << ShownPath(out) << "\n";
    return kSuccess;
}

} // namespace corvane::tool
