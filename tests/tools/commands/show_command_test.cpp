/*
 * Runs the tool's show command on a built bank and checks the text it prints. The printout is a
 * header with set and number, then level, points, area, question, the lettered answers, the
 * correct letter, the comment and the two figure lists, one per line. When a file does not read,
 * its bank-relative path and reason go to standard error, and the printout carries on with a
 * placeholder. A question imported from Moodle XML is shown after a full import and build of a
 * fresh workspace.
 */
#include "core/bank/bank_paths.h"
#include "tests/tools/exchange_fixture.h"
#include "tests/tools/tool_fixture.h"

#include <gtest/gtest.h>

namespace corvane::test {
namespace {

using bank_paths::QuestionFile;

// The whole printout is compared, so any change in field order, labels or line ends fails here.
// Each figure list names its figures, or says none.
TEST_F(BuiltBank, ShowPrintsTheQuestionAsItsSourceHasIt) {
    const ToolRun run =
        RunTool({QStringLiteral("show"), Arg(bank()), QStringLiteral("AirLaw"), "1"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, std::string("AirLaw 1\n"
                                   "Level: Medium\n"
                                   "Points: 2\n"
                                   "Area: Rules of the air, right of way\n"
                                   "Question: ") +
                           kDegreeQuestion +
                           "\n"
                           "a) The one that has the other on its right\n"
                           "b) The one that has the other on its left\n"
                           "c) The faster one\n"
                           "d) Neither\n"
                           "Correct: a\n"
                           "Comment: " +
                           kDegreeComment +
                           "\n"
                           "Figures: Fig.1 wind\n"
                           "Answer figures: none\n");
}

// Question 2 has no answer d, so the line after answer c is the correct letter. Its figures belong
// to the answers and are listed comma-separated.
TEST_F(BuiltBank, ShowLeavesOutAnEmptyAnswerDAndListsAnswerFigures) {
    const ToolRun run =
        RunTool({QStringLiteral("show"), Arg(bank()), QStringLiteral("AirLaw"), "2"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("c) IFR and VFR, both\nCorrect: a\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Figures: none\nAnswer figures: Fig.1 gauge, Fig.2 wind\n"),
              std::string::npos)
        << run.out;
}

// With answer b's file removed, show still prints the rest, with b) ?, and exits with 1. The error
// line names the missing file relative to the bank root.
TEST_F(BuiltBank, ShowNamesEachFileThatDoesNotRead) {
    std::filesystem::remove(File(QuestionFile::AnswerB, "Met", 3));
    const ToolRun run = RunTool({QStringLiteral("show"), Arg(bank()), QStringLiteral("Met"), "3"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("b) ?\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.err, "QuestionSet/Met/Ansb/Answerb2.txt: file not found\n");

    // Question number 0 is refused with exit code 2, a different code from the read failure above.
    const ToolRun badNumber =
        RunTool({QStringLiteral("show"), Arg(bank()), QStringLiteral("Met"), "0"});
    EXPECT_EQ(badNumber.exitCode, 2);
}

// Statements imported from a numbered list keep their numbers, and a table its rows, as the
// answers that name them need.
TEST(ShowCommand, ShowsImportedStatementsWithTheirNumbersAndATableARowALine) {
    ToolWorkspace workspace;
    const ToolRun import =
        RunTool({QStringLiteral("import"), QStringLiteral("moodle-xml"),
                 Arg(ExchangeFixture("moodle_statements.xml")), Arg(workspace.source()),
                 QStringLiteral("--set"), QStringLiteral("Clouds")});
    ASSERT_EQ(import.exitCode, 0) << import.err;
    ASSERT_EQ(workspace.Build().exitCode, 0);
    // Each call runs show on the built output folder, expects success and returns the printout.
    const auto show = [&](const char* number) {
        const ToolRun run = RunTool({QStringLiteral("show"), Arg(workspace.Folder("out")),
                                     QStringLiteral("Clouds"), QString::fromLatin1(number)});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return run.out;
    };
    // Numbered statements keep their numbers and stay on their own lines, ahead of the lettered
    // answers.
    EXPECT_NE(show("1").find("Question: Which of the following statements are correct?\n"
                             "1. Radiation fog forms on clear nights with light wind.\n"
                             "2. Advection fog needs a calm wind.\n"
                             "3. Radiation fog usually lifts after sunrise.\n"
                             "a) 1 and 3\n"
                             "b) 2 and 3\n"),
              std::string::npos)
        << show("1");
    // Table cells are joined with " | ", one row per line, and the text after the table follows on
    // its own line.
    EXPECT_NE(show("2").find("Question: The table gives the reports of three stations.\n"
                             "Station | Cloud | Base (ft)\n"
                             "A | BKN | 800\n"
                             "B | OVC | 400\n"
                             "Which station has the lower cloud base?\n"),
              std::string::npos)
        << show("2");
    // A nested list item keeps its indent and its dash on the line below its parent.
    EXPECT_NE(show("3").find("a. the de-icing equipment\n    \u2013 boots\n"), std::string::npos)
        << show("3");
}

} // namespace
} // namespace corvane::test
