/*
 * Prints one question of a set in readable form. First it checks the arguments: the set name must
 * convert to the bank's code page, and N must lie in the bank-number range; either failure gives
 * exit code 2. QuestionReader then reads each part through the DataRoot. Question files are
 * descrambled whole, and Level, Points and the Refs files give only their first field. Everything
 * is converted to UTF-8. A part that does not read puts its error line on err and "?" in place,
 * and marks the reader failed. The question still prints in full, with exit code 1. The text is
 * built in one string and written at the end, so every error line comes before it.
 */
#include "tools/corvane-bank/commands/show_command.h"

#include "core/bank/bank_error.h"
#include "core/bank/bank_paths.h"
#include "core/bank/bank_rules.h"
#include "core/bank/code_page.h"
#include "core/bank/data_root.h"
#include "core/bank/descramble_text.h"
#include "core/bank/field_reader.h"
#include "core/bank/read_whole_file.h"
#include "core/figures/figure_index.h"
#include "tools/corvane-bank/commands/command_line.h"
#include "tools/corvane-bank/common/rule_wording.h"
#include "tools/corvane-bank/common/tool_text.h"

#include <array>
#include <optional>

namespace corvane::tool {

namespace {

namespace paths = bank_paths;
using paths::QuestionFile;

// Reads the parts of one question, noting each file that does not read.
class QuestionReader {
public:
    // Keeps references only: root and output must outlive the reader.
    QuestionReader(const DataRoot& root, ToolOutput& output) : root_(root), output_(output) {}

    bool failed() const { return failed_; }

    // Question, answer and Correct files are scrambled, so the whole file is descrambled before
    // the code-page conversion.
    std::string Text(const std::string& path) {
        try {
            std::string text = ReadWholeFile(root_, path);
            DescrambleText(text);
            return BankTextToUtf8(text);
        } catch (const BankError& e) {
            return Failed(e);
        }
    }

    // Only the first text field is read and converted, without descrambling. Any further fields
    // are ignored.
    std::string FirstField(const std::string& path) {
        try {
            FieldReader reader = FieldReader::Open(root_, path);
            return BankTextToUtf8(reader.ReadText());
        } catch (const BankError& e) {
            return Failed(e);
        }
    }

    // "Fig.1 wind_triangle, Fig.3 chart", or "none".
    std::string Figures(const std::string& path) {
        try {
            FieldReader reader = FieldReader::Open(root_, path);
            std::string listed;
            // Reads at most kFigureIndexFields entries and stops early at the file's end. An empty
            // name is skipped but still uses up its entry, so each label follows the entry's
            // position. If entries 0 and 1 are empty and entry 2 holds a name, that name gets
            // FigureItemLabel(2).
            for (int entry = 0; entry < kFigureIndexFields && !reader.AtEnd(); ++entry) {
                const std::string name = reader.ReadText();
                if (!name.empty()) {
                    listed += (listed.empty() ? "" : ", ") + FigureItemLabel(entry) + " " +
                              BankTextToUtf8(name);
                }
            }
            // "none" covers both a file with no fields and one whose names are all empty.
            return listed.empty() ? "none" : listed;
        } catch (const BankError& e) {
            return Failed(e);
        }
    }

private:
    // The "?" goes into the printed line, and failed_ stays set for the exit code.
    std::string Failed(const BankError& e) {
        output_.err << FailureLine(e) << "\n";
        failed_ = true;
        return "?";
    }

    const DataRoot& root_;
    ToolOutput& output_;
    bool failed_ = false;
};

} // namespace

int ShowCommand(const QStringList& arguments, ToolOutput& output) {
    CommandLine line(QStringLiteral("show"),
                     QStringLiteral("Prints question N of a question set descrambled: level,\n"
                                    "points, area of knowledge, question, answers, correct\n"
                                    "letter, comment and figure names. Exit code 1 when a file\n"
                                    "of the question does not read (shown as ?)."));
    line.RootArgument(RootFolder::AsGiven);
    line.Argument(QStringLiteral("SET"), QStringLiteral("The question set's name."));
    line.Argument(QStringLiteral("N"), QStringLiteral("The question's bank number, from 1."));
    if (const std::optional<int> done = line.Parse(arguments, output)) {
        return *done;
    }
    // SET is value 1 because ROOT comes first. Bank paths are built from the set name in the code
    // page, so a name that does not convert could not name any file.
    const BankTextConversion set = Utf8ToBankText(line.Value(1).toStdString());
    if (!set.problem.empty()) {
        output.err << "corvane-bank show: the set name: " << set.problem << "\n";
        return kBadUsage;
    }
    bool isNumber = false;
    // toInt leaves isNumber false for text such as "3a", so that case and an out-of-range number
    // both end with exit code 2.
    const int bankNo = line.Value(2).toInt(&isNumber);
    if (!isNumber || bankNo < kFirstBankNo || bankNo > kLastBankNo) {
        output.err << "corvane-bank show: N must be a bank number from "
                   << Range(kFirstBankNo, kLastBankNo) << "\n";
        return kBadUsage;
    }

    const DataRoot root(line.Root());
    QuestionReader reader(root, output);
    // Every path is built from the converted set name and the bank number.
    auto file = [&](QuestionFile which) {
        return paths::QuestionFilePath(which, set.text, bankNo);
    };
    auto refs = [&](const char* name) { return paths::RefsFile(set.text, bankNo, name); };
    constexpr std::array<QuestionFile, kAnswerBoxCount> kAnswerFiles = {
        QuestionFile::AnswerA, QuestionFile::AnswerB, QuestionFile::AnswerC, QuestionFile::AnswerD};
    // The last answer is read first: a question without it shows no line for it.
    const std::string lastAnswer = reader.Text(file(kAnswerFiles.back()));

    std::string shown = BankTextToUtf8(set.text) + " " + std::to_string(bankNo) + "\n";
    shown += "Level: " + reader.FirstField(file(QuestionFile::Level)) + "\n";
    shown += "Points: " + reader.FirstField(file(QuestionFile::Points)) + "\n";
    shown += "Area: " + reader.FirstField(refs("Area.txt")) + "\n";
    shown += "Question: " + reader.Text(file(QuestionFile::Question)) + "\n";
    // The first kFewestAnswers boxes always get a line, even when empty. A later box gets one only
    // when its answer has text. The last box reuses the answer read earlier.
    for (std::size_t box = 0; box < kAnswerBoxCount; ++box) {
        const std::string answer =
            box + 1 == kAnswerBoxCount ? lastAnswer : reader.Text(file(kAnswerFiles[box]));
        if (box < kFewestAnswers || !answer.empty()) {
            shown += std::string(AnswerLetter(box)) + ") " + answer + "\n";
        }
    }
    shown += "Correct: " + reader.Text(file(QuestionFile::Correct)) + "\n";
    shown += "Comment: " + reader.FirstField(refs("Comments.txt")) + "\n";
    shown += "Figures: " + reader.Figures(refs("FigArray.txt")) + "\n";
    shown += "Answer figures: " + reader.Figures(refs("AnsFigArray.txt")) + "\n";
    output.out << shown;
    // Any part shown as "?" makes the exit code 1, even though the question was printed.
    return reader.failed() ? kFailure : kSuccess;
}

} // namespace corvane::tool
