/*
 * Runs the compose command against the bank that BuiltBankTest builds and checks what it prints. A
 * single run prints a six-line header (seed, budget, per-level targets, what is available, pools,
 * paper size) followed by one line per drawn question. With --runs it prints a summary of all
 * outcomes instead. AskTooMuchOfLow rewrites the Met paper's test data in the built bank so that
 * its spread cannot be met. It must be called before the compose or check run it is meant to
 * affect, and the shortage tests and the check test all depend on it.
 */
#include "core/bank/bank_paths.h"
#include "core/bank/code_page.h"
#include "core/bank/field_reader.h"
#include "tests/tools/tool_fixture.h"
#include "tools/corvane-bank/check/composition_survey.h"

#include <gtest/gtest.h>
#include <sstream>

namespace corvane::test {
namespace {

namespace paths = bank_paths;

class ComposeCommand : public BuiltBankTest {
protected:
    ToolRun Compose(const QString& area, const QString& test, const QStringList& options) const {
        // The command line is "compose <bank> <area> <test>" followed by the given options.
        return RunTool(QStringList{QStringLiteral("compose"), Arg(bank()), area, test} + options);
    }
    ToolRun ComposeAirLaw(const QStringList& options) const {
        return Compose(QStringLiteral("PPL Aeroplane"), QStringLiteral("Air Law Paper"), options);
    }
    // The Met paper asks for all its points from Low questions, more than the pools hold.
    void AskTooMuchOfLow() const {
        // The three percentage fields give High and Medium 0 and Low 100, so every point of the
        // paper is asked of Low.
        writer.WriteFields(paths::TestDataFile("PPL Aeroplane", "Met Paper"),
                           {"MT1", "0", "0", "100", "5", "70"});
    }
};

TEST_F(ComposeCommand, OneRunPrintsTargetsAvailabilityAndThePaper) {
    const ToolRun run = ComposeAirLaw({QStringLiteral("--seed"), QStringLiteral("5")});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    std::istringstream lines(run.out);
    std::string line;
    std::vector<std::string> header;
    // The first six lines are the header; everything after them is read below as paper lines.
    for (int i = 0; i < 6 && std::getline(lines, line); ++i) {
        header.push_back(line);
    }
    // 15 points at 40/40/20: 6, 6 and 3. The fixture's questions and the drill set's 25 a level;
    // the disabled Low question counts in what is available but stays out of the Low pool.
    EXPECT_EQ(header[0], "seed 5");
    EXPECT_EQ(header[1], "budget 15 points, 30 minutes");
    EXPECT_EQ(header[2], "targets high 6 medium 6 low 3");
    EXPECT_EQ(header[3], "available high 30 medium 27 low 27");
    EXPECT_EQ(header[4], "pools high 27 medium 26 low 26");
    // rfind with a start position of 0 only matches at the front, so this tests that the line
    // begins with "paper ".
    ASSERT_EQ(header[5].rfind("paper ", 0), 0u);

    // Every paper line names a linked question with its level and points; they add up.
    int questions = 0;
    int points = 0;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        int position = 0;
        std::string level;
        int questionPoints = 0;
        std::string set;
        int bankNo = 0;
        // Each paper line holds, separated by spaces: its position, level, points, set and the
        // question's number in that set.
        fields >> position >> level >> questionPoints >> set >> bankNo;
        // Positions must run 1, 2, 3 with no gap, so questions ends as the count of paper lines.
        EXPECT_EQ(position, ++questions);
        EXPECT_TRUE(level == "High" || level == "Medium" || level == "Low") << line;
        EXPECT_TRUE(set == "AirLaw" || set == "Met" || set == "Drill") << line;
        // AirLaw question 3 is the disabled question; drawing it would show the pool filter
        // failing.
        EXPECT_FALSE(set == "AirLaw" && bankNo == 3) << "the disabled question was drawn";
        points += questionPoints;
    }
    // The header's count and total must agree with what the paper lines add up to.
    EXPECT_EQ(header[5], "paper " + std::to_string(questions) + " questions, " +
                             std::to_string(points) + " points");
    EXPECT_EQ(points, 15);
}

TEST_F(ComposeCommand, TheSameSeedGivesTheSamePaper) {
    const QStringList seed{QStringLiteral("--seed"), QStringLiteral("99")};
    // Two runs with seed 99 must print the same text. Seed 100 must print different text, which
    // shows that the seed drives the draw.
    EXPECT_EQ(ComposeAirLaw(seed).out, ComposeAirLaw(seed).out);
    EXPECT_NE(ComposeAirLaw(seed).out,
              ComposeAirLaw({QStringLiteral("--seed"), QStringLiteral("100")}).out);
}

TEST_F(ComposeCommand, ManyRunsCountEveryOutcome) {
    const ToolRun good = ComposeAirLaw({QStringLiteral("--runs"), QStringLiteral("300"),
                                        QStringLiteral("--seed"), QStringLiteral("1")});
    EXPECT_EQ(good.exitCode, 0);
    // The summary must open the output: all 300 runs gave a paper, and each paper came to exactly
    // 15 points, so min, max and mean are all 15. The mean is printed with two decimals.
    EXPECT_EQ(good.out.rfind("seed 1\nruns 300\npapers 300\npoints min 15 max 15 mean 15.00\n", 0),
              0u)
        << good.out;

    AskTooMuchOfLow();
    const ToolRun shortage = Compose(QStringLiteral("PPL Aeroplane"), QStringLiteral("Met Paper"),
                                     {QStringLiteral("--runs"), QStringLiteral("20")});
    // Every run ends short: 0 papers and a shortage count of 20, equal to the number of runs, with
    // exit code 1.
    EXPECT_EQ(shortage.exitCode, 1);
    EXPECT_NE(shortage.out.find("papers 0\nshortage 20 There is a shortage of test questions for "
                                "this test at its current percentage spread."),
              std::string::npos)
        << shortage.out;

    const ToolRun missing = Compose(QStringLiteral("PPL Aeroplane"), QStringLiteral("No Such"),
                                    {QStringLiteral("--runs"), QStringLiteral("3")});
    EXPECT_EQ(missing.exitCode, 1);
    // A missing test counts as a failure in each of the 3 runs. The message names the Windows path
    // of the link file, whose folder is the test name followed by "Set".
    EXPECT_NE(missing.out.find("failure 3 file not found: C:\\Corvane\\TestSets\\PPL "
                               "Aeroplane\\No SuchSet\\QuestionLink.txt"),
              std::string::npos)
        << missing.out;
}

TEST_F(ComposeCommand, OneRunSaysWhyThereIsNoPaper) {
    AskTooMuchOfLow();
    const ToolRun run = Compose(QStringLiteral("PPL Aeroplane"), QStringLiteral("Met Paper"), {});
    EXPECT_EQ(run.exitCode, 1);
    // Even without a paper, a single run prints its targets: 0, 0 and all 75 points for Low.
    EXPECT_NE(run.out.find("targets high 0 medium 0 low 75\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("shortage There is a shortage of test questions"), std::string::npos);
}

TEST_F(ComposeCommand, WrongNumbersAreUsageErrors) {
    // Zero runs, a word instead of a number, and a seed with trailing characters must each be
    // refused as a usage error with a message on standard error.
    for (const QStringList& options :
         {QStringList{QStringLiteral("--runs"), QStringLiteral("0")},
          QStringList{QStringLiteral("--runs"), QStringLiteral("many")},
          QStringList{QStringLiteral("--seed"), QStringLiteral("-1x")}}) {
        const ToolRun run = ComposeAirLaw(options);
        EXPECT_EQ(run.exitCode, 2) << options.join(' ').toStdString();
        EXPECT_FALSE(run.err.empty());
    }
}

// The Met paper's 75 points all fall to Low, and check says what Low lacks for them.
TEST_F(ComposeCommand, CheckReportsATestWhosePercentagesCannotBeMet) {
    AskTooMuchOfLow();
    const ToolRun run = RunTool({QStringLiteral("check"), Arg(bank())});
    EXPECT_EQ(run.exitCode, 1);
    // check must print both lines for the Met paper's TestData.txt, one after the other, and exit
    // 1.
    EXPECT_NE(run.out.find("TestSets/PPL Aeroplane/Met PaperSet/TestData.txt: composes a paper in "
                           "0 of 200 seeded runs; 200 end in \"There is a shortage of test "
                           "questions for this test at its current percentage spread. As a "
                           "result, this test preparation will be terminated.\"\n"
                           "TestSets/PPL Aeroplane/Met PaperSet/TestData.txt: Low: a paper needs "
                           "75 points, its linked questions are worth 26 and 3 of those stay in "
                           "reserve: they would have to be worth 78\n"),
              std::string::npos)
        << run.out;
}

} // namespace
} // namespace corvane::test
