#include "core/bank/bank_paths.h"
#include "tests/tools/tool_fixture.h"

#include <gtest/gtest.h>

namespace corvane::test {
namespace {

using bank_paths::QuestionFile;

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

TEST_F(BuiltBank, ShowLeavesOutAnEmptyAnswerDAndListsAnswerFigures) {
    const ToolRun run =
        RunTool({QStringLiteral("show"), Arg(bank()), QStringLiteral("AirLaw"), "2"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("c) IFR and VFR, both\nCorrect: a\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Figures: none\nAnswer figures: Fig.1 gauge, Fig.2 wind\n"),
              std::string::npos)
        << run.out;
}

TEST_F(BuiltBank, ShowNamesEachFileThatDoesNotRead) {
    std::filesystem::remove(File(QuestionFile::AnswerB, "Met", 3));
    const ToolRun run = RunTool({QStringLiteral("show"), Arg(bank()), QStringLiteral("Met"), "3"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("b) ?\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.err, "QuestionSet/Met/Ansb/Answerb2.txt: file not found\n");

    const ToolRun badNumber =
        RunTool({QStringLiteral("show"), Arg(bank()), QStringLiteral("Met"), "0"});
    EXPECT_EQ(badNumber.exitCode, 2);
}

} // namespace
} // namespace corvane::test
