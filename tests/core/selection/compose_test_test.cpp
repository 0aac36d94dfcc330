#include "core/bank/bank_paths.h"
#include "core/exam/exam_tables.h"
#include "core/platform/random_source.h"
#include "core/program_state.h"
#include "core/selection/compose_test.h"
#include "tests/support/case_name.h"
#include "tests/support/selection_fixture.h"
#include "tests/support/temp_bank.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>

namespace corvane {
namespace {

using Kind = ComposeOutcome::Kind;
using test::Join;
using test::Link;
using test::Links;

const std::string kLowShortage =
    "There is a shortage of low Level Questions in this set. As a result a test could not be set.";
const std::string kSpreadShortage =
    "There is a shortage of test questions for this test at its current percentage spread. As a "
    "result, this test preparation will be terminated.";

// One entry of the paper as the examination tables hold it.
struct Placed {
    std::string level;
    std::string points;
    std::string set;
    int bankNo;
    bool operator==(const Placed&) const = default;
    friend void PrintTo(const Placed& p, std::ostream* os) {
        *os << p.level << " " << p.points << " " << p.set << " " << p.bankNo;
    }
};

std::vector<Placed> Paper(const ExamTables& exam) {
    std::vector<Placed> paper;
    for (std::size_t i = 0; i < kPaperCapacity && !exam.QuestionLevel[i].empty(); ++i) {
        paper.push_back({exam.QuestionLevel[i], exam.QuestionPoints[i], exam.QuestionSetName[i],
                         exam.QuestionBankNo[i]});
    }
    return paper;
}

bool EmptyFrom(const ExamTables& exam, std::size_t from) {
    for (std::size_t i = from; i < kPaperCapacity; ++i) {
        if (!exam.QuestionLevel[i].empty() || !exam.QuestionPoints[i].empty() ||
            !exam.QuestionSetName[i].empty() || exam.QuestionBankNo[i] != 0) {
            return false;
        }
    }
    return true;
}

class ComposeTestTest : public ::testing::Test {
protected:
    // A test of area Met with the given percentages, duration code and links.
    void WriteTest(const std::string& name, const std::string& high, const std::string& medium,
                   const std::string& low, const std::string& code,
                   const std::vector<Link>& links) {
        test::WriteTestData(bank.writer(), "Met", name, {"label", high, medium, low, code, "75"});
        test::WriteLinks(bank.writer(), "Met", name, links);
    }

    ComposeOutcome Compose(const std::string& name, uint64_t seed = 7) {
        RandomSource random(seed);
        return ComposeTest({state->test, state->composer, state->exam}, bank.root(), random, "Met",
                           name);
    }

    ComposerTables& composer() { return state->composer; }
    ExamTables& exam() { return state->exam; }

    test::TempBank bank;
    std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
};

std::vector<Link> Ample() {
    return Join(Join(Links("H", 1, 60, "High", "1"), Links("M", 1, 60, "Medium", "1")),
                Links("L", 1, 60, "Low", "1"));
}

struct TargetCase {
    const char* name;
    std::string high, medium, low, code;
    double highTarget, mediumTarget, lowTarget;
    friend void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }
};

class Targets : public ComposeTestTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(Targets, ShareTheBudgetAndGiveTheRemainderToLow) {
    const TargetCase& c = GetParam();
    WriteTest("Spread", c.high, c.medium, c.low, c.code, Ample());
    const ComposeOutcome outcome = Compose("Spread");
    ASSERT_EQ(outcome.kind, Kind::Paper) << outcome.detail;
    EXPECT_EQ(composer().HighTarget, c.highTarget);
    EXPECT_EQ(composer().MediumTarget, c.mediumTarget);
    EXPECT_EQ(composer().LowTarget, c.lowTarget);
    // One-point questions: the paper holds exactly as many questions of a level as its target.
    std::map<std::string, double> counts;
    for (const Placed& placed : Paper(exam())) {
        ++counts[placed.level];
    }
    EXPECT_EQ(counts["High"], c.highTarget);
    EXPECT_EQ(counts["Medium"], c.mediumTarget);
    EXPECT_EQ(counts["Low"], c.lowTarget);
}

INSTANTIATE_TEST_SUITE_P(
    Spreads, Targets,
    ::testing::Values(TargetCase{"forty_forty_twenty", "40", "40", "20", "1", 12, 12, 6},
                      TargetCase{"thirds", "33", "33", "33", "2", 14, 14, 17},
                      TargetCase{"decimal_thirds", "33.3", "33.3", "33.4", "2", 14, 14, 17},
                      TargetCase{"all_low", "0", "0", "100", "4", 0, 0, 15},
                      TargetCase{"no_medium", "50", "0", "50", "6", 10, 0, 10}),
    test::CaseName{});

struct CapCase {
    const char* name;
    int highQuestions, mediumQuestions;
    double highTarget, mediumTarget, lowTarget;
    int16_t shifted;
    friend void PrintTo(const CapCase& c, std::ostream* os) { *os << c.name; }
};

class Capping : public ComposeTestTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(Capping, KeepsThreePointsInReserveAndMovesTheRestDown) {
    const CapCase& c = GetParam();
    WriteTest("Capped", "40", "40", "20", "1",
              Join(Join(Links("H", 1, c.highQuestions, "High", "1"),
                        Links("M", 1, c.mediumQuestions, "Medium", "1")),
                   Links("L", 1, 60, "Low", "1")));
    const ComposeOutcome outcome = Compose("Capped");
    ASSERT_EQ(outcome.kind, Kind::Paper) << outcome.detail;
    EXPECT_EQ(composer().HighTarget, c.highTarget);
    EXPECT_EQ(composer().MediumTarget, c.mediumTarget);
    EXPECT_EQ(composer().LowTarget, c.lowTarget);
    EXPECT_EQ(composer().ShiftedPoints, c.shifted);
    EXPECT_EQ(Paper(exam()).size(), 30u);
}

INSTANTIATE_TEST_SUITE_P(Availability, Capping,
                         ::testing::Values(CapCase{"high_short", 10, 60, 7, 17, 6, 5},
                                           CapCase{"medium_short", 60, 10, 12, 7, 11, 5},
                                           CapCase{"both_short", 10, 10, 7, 7, 16, 10},
                                           CapCase{"high_just_enough", 15, 60, 12, 12, 6, 0}),
                         test::CaseName{});

TEST_F(ComposeTestTest, TooFewLowPointsForTheSpreadIsAShortage) {
    // Low target 6: 8 points available leave 5 after the reserve, 9 leave 6.
    WriteTest("Eight", "40", "40", "20", "1",
              Join(Join(Links("H", 1, 60, "High", "1"), Links("M", 1, 60, "Medium", "1")),
                   Links("L", 1, 8, "Low", "1")));
    WriteTest("Nine", "40", "40", "20", "1",
              Join(Join(Links("H", 1, 60, "High", "1"), Links("M", 1, 60, "Medium", "1")),
                   Links("L", 1, 9, "Low", "1")));
    const ComposeOutcome eight = Compose("Eight");
    EXPECT_EQ(eight.kind, Kind::Shortage);
    EXPECT_EQ(eight.message, kSpreadShortage);
    EXPECT_TRUE(EmptyFrom(exam(), 0));
    EXPECT_EQ(Compose("Nine").kind, Kind::Paper);
}

struct LevelShortageCase {
    const char* name;
    std::vector<Link> links; // added to ample pools of the other levels
    std::string message;
    friend void PrintTo(const LevelShortageCase& c, std::ostream* os) { *os << c.name; }
};

class LevelShortage : public ComposeTestTest,
                      public ::testing::WithParamInterface<LevelShortageCase> {};

// Pools too small for the picks they owe: repeats and refused indexes count against one limit,
// so even a pool whose every admissible index is refused ends in the level's message.
TEST_P(LevelShortage, EndsInTheLevelsMessage) {
    const LevelShortageCase& c = GetParam();
    std::vector<Link> links = c.links;
    for (const char* level : {"High", "Medium", "Low"}) {
        bool given = false;
        for (const Link& link : c.links) {
            given = given || link.level == level;
        }
        if (!given) {
            links = Join(links, Links(std::string("Ample") + level, 1, 60, level, "1"));
        }
    }
    WriteTest("Short", "40", "40", "20", "1", links);
    const ComposeOutcome outcome = Compose("Short");
    EXPECT_EQ(outcome.kind, Kind::Shortage);
    EXPECT_EQ(outcome.message, c.message);
    EXPECT_NE(outcome.detail.find("more than 500"), std::string::npos) << outcome.detail;
    EXPECT_TRUE(EmptyFrom(exam(), 0));
}

std::string LevelMessage(const std::string& word) {
    return "There is a shortage of " + word +
           " Level Questions in this set. As a result a test could not be set.";
}

INSTANTIATE_TEST_SUITE_P(
    Pools, LevelShortage,
    ::testing::Values(
        // Low target 6 from three five-point questions: only index 1 can be drawn.
        LevelShortageCase{"low_pool_of_three", Links("L", 1, 3, "Low", "5"), kLowShortage},
        // Index 0 is the only one a pool of two yields, and Low refuses it always.
        LevelShortageCase{"low_pool_of_two", Links("L", 1, 2, "Low", "9"), kLowShortage},
        // The first Medium pick may be 0; the second may not, and nothing else is drawable.
        LevelShortageCase{"medium_pool_of_two", Links("M", 1, 2, "Medium", "8"),
                          LevelMessage("Medium")},
        LevelShortageCase{"high_pool_of_three", Links("H", 1, 3, "High", "5"),
                          LevelMessage("High")}),
    test::CaseName{});

TEST_F(ComposeTestTest, LaysOutMediumThenHalfTheLowThenHighThenTheRestOfLow) {
    // Budget 75: High 6 one-point, Medium 20 one-point and Low 49 from seven-point questions,
    // so the levels draw 6, 20 and 7 questions and land exactly on their targets.
    WriteTest("Layout", "8", "26.67", "65.33", "5",
              Join(Join(Links("H", 1, 12, "High", "1"), Links("M", 1, 40, "Medium", "1")),
                   Links("L", 1, 12, "Low", "7")));
    exam().QuestionLevel[90] = "Medium"; // a leftover is emptied
    exam().ElapsedMinutes = 12.5;
    const ComposeOutcome outcome = Compose("Layout", 11);
    ASSERT_EQ(outcome.kind, Kind::Paper) << outcome.detail;
    EXPECT_EQ(composer().HighTarget, 6);
    EXPECT_EQ(composer().MediumTarget, 20);
    EXPECT_EQ(composer().LowTarget, 49);
    ASSERT_EQ(composer().Medium.DrawnCount, 20);
    ASSERT_EQ(composer().Low.DrawnCount, 7);
    ASSERT_EQ(composer().High.DrawnCount, 6);
    EXPECT_EQ(composer().LowFirstHalf, 3);

    std::vector<Placed> expected;
    const auto place = [&](const QuestionPool& pool, const LevelDraw& draw, int from, int to) {
        for (auto k = static_cast<std::size_t>(from); k < static_cast<std::size_t>(to); ++k) {
            const PoolEntry& e = pool.entries[static_cast<std::size_t>(draw.Picks[k])];
            expected.push_back({e.Level, e.Points, e.SetName, e.BankNo});
        }
    };
    place(composer().MediumPool, composer().Medium, 0, 20);
    place(composer().LowPool, composer().Low, 0, 3);
    place(composer().HighPool, composer().High, 0, 6);
    place(composer().LowPool, composer().Low, 3, 7);
    const std::vector<Placed> paper = Paper(exam());
    EXPECT_EQ(paper, expected);
    ASSERT_EQ(paper.size(), 33u);
    EXPECT_EQ(paper[19].level, "Medium");
    EXPECT_EQ(paper[20].level, "Low");
    EXPECT_EQ(paper[23].level, "High");
    EXPECT_EQ(paper[29].level, "Low");
    EXPECT_TRUE(EmptyFrom(exam(), 33));
    EXPECT_EQ(exam().ElapsedMinutes, 0);
}

TEST_F(ComposeTestTest, CarriesAnExcessUpAndTakesItOutOfTheWholePaper) {
    // Low draws one 7-point question for its 6 (1 over); Medium starts at 1 and draws four
    // 3-point ones for its 12 (1 over); High starts at 1 and draws three 5-point ones for its
    // 12 (4 over). No 1- or 2-point question is on the paper, so the 3-point step removes
    // two Medium questions and the excess ends at -2.
    WriteTest("Carry", "40", "40", "20", "1",
              Join(Join(Links("H", 1, 10, "High", "5"), Links("M", 1, 10, "Medium", "3")),
                   Links("L", 1, 3, "Low", "7")));
    const ComposeOutcome outcome = Compose("Carry");
    ASSERT_EQ(outcome.kind, Kind::Paper) << outcome.detail;
    EXPECT_EQ(composer().Low.Overshoot, 1);
    EXPECT_EQ(composer().Medium.Overshoot, 1);
    EXPECT_EQ(composer().High.DrawnCount, 3);
    EXPECT_EQ(composer().High.Overshoot, -2);
    std::vector<std::string> points;
    std::vector<std::string> levels;
    for (const Placed& placed : Paper(exam())) {
        points.push_back(placed.points);
        levels.push_back(placed.level);
    }
    EXPECT_EQ(points, (std::vector<std::string>{"3", "3", "5", "5", "5", "7"}));
    EXPECT_EQ(levels,
              (std::vector<std::string>{"Medium", "Medium", "High", "High", "High", "Low"}));
    EXPECT_TRUE(EmptyFrom(exam(), 6));
}

TEST_F(ComposeTestTest, ALowTargetBelowZeroStillDrawsOneLowQuestion) {
    // 60 + 60 + 0 percent of 30: Low gets 0 + Int(30 - 36) = -6.
    WriteTest("Over", "60", "60", "0", "1", Ample());
    const ComposeOutcome outcome = Compose("Over");
    ASSERT_EQ(outcome.kind, Kind::Paper) << outcome.detail;
    EXPECT_EQ(composer().LowTarget, -6);
    EXPECT_EQ(composer().Low.DrawnCount, 1);
    EXPECT_EQ(composer().Low.Overshoot, 7);
    // Medium starts from the 7 points Low drew beyond its target.
    EXPECT_EQ(composer().Medium.DrawnCount, 11);
}

TEST_F(ComposeTestTest, AQuestionLinkedTwiceCanStandTwice) {
    // Medium 4 points from a pool of four 2-point entries: the first pick is 0, 1 or 2, the
    // second 1 or 2, and entries 0 to 2 are one question linked three times.
    WriteTest("Twice", "0", "26.67", "73.33", "4",
              Join(Join(Links("M", 5, 1, "Medium", "2"), Links("M", 5, 1, "Medium", "2")),
                   Join(Join(Links("M", 5, 1, "Medium", "2"), Links("M", 9, 1, "Medium", "2")),
                        Links("L", 1, 20, "Low", "1"))));
    const ComposeOutcome outcome = Compose("Twice");
    ASSERT_EQ(outcome.kind, Kind::Paper) << outcome.detail;
    ASSERT_EQ(composer().MediumTarget, 4);
    const std::vector<Placed> paper = Paper(exam());
    ASSERT_GE(paper.size(), 2u);
    EXPECT_EQ(paper[0], (Placed{"Medium", "2", "M", 5}));
    EXPECT_EQ(paper[1], (Placed{"Medium", "2", "M", 5}));
    EXPECT_EQ(paper[2].level, "Low");
}

TEST_F(ComposeTestTest, LinksBeyond500CountButCannotBeDrawn) {
    // The High points all lie beyond link 500: the sums allow a High target, the pool is empty.
    WriteTest("Far", "40", "40", "20", "1",
              Join(Join(Links("M", 1, 300, "Medium", "1"), Links("L", 1, 201, "Low", "1")),
                   Links("H", 1, 20, "High", "1")));
    const ComposeOutcome outcome = Compose("Far");
    EXPECT_EQ(composer().HighAvailable, 20);
    EXPECT_EQ(composer().HighPool.count, 0);
    EXPECT_EQ(outcome.kind, Kind::Failure);
    EXPECT_EQ(outcome.message, kTestSetNotPrepared);
    EXPECT_NE(outcome.detail.find("empty High pool"), std::string::npos) << outcome.detail;
}

TEST_F(ComposeTestTest, DisabledQuestionsAreNeverDrawn) {
    bank.writer().WriteFile(bank_paths::DisabledList(), "3,M\r\n5,M\r\n2,L\r\n");
    WriteTest("Some", "0", "40", "60", "4",
              Join(Links("M", 1, 10, "Medium", "1"), Links("L", 1, 16, "Low", "1")));
    std::set<std::pair<std::string, int>> seen;
    RandomSource random(3);
    for (int run = 0; run < 200; ++run) {
        ASSERT_EQ(ComposeTest({state->test, state->composer, state->exam}, bank.root(), random,
                              "Met", "Some")
                      .kind,
                  Kind::Paper);
        for (const Placed& placed : Paper(exam())) {
            seen.insert({placed.set, placed.bankNo});
        }
    }
    EXPECT_FALSE(seen.count({"M", 3}));
    EXPECT_FALSE(seen.count({"M", 5}));
    EXPECT_FALSE(seen.count({"L", 2}));
    // The other Medium questions of the pool 1, 2, 4, 6, 7, 8, 9, 10 but its last all appear.
    for (int n : {1, 2, 4, 6, 7, 8, 9}) {
        EXPECT_TRUE(seen.count({"M", n})) << n;
    }
    EXPECT_FALSE(seen.count({"M", 10}));
}

// Over many seeds: every drawable pool index is drawn, the last one never, Low never takes
// index 0, and High and Medium take it only as their first pick.
TEST_F(ComposeTestTest, DrawsEveryDrawableIndexAndNeverTheLastOne) {
    // Budget 15: High 3 and Medium 3 from pools of six, Low 9 from a pool of fourteen.
    WriteTest("Stats", "20", "20", "60", "4",
              Join(Join(Links("H", 1, 6, "High", "1"), Links("M", 1, 6, "Medium", "1")),
                   Links("L", 1, 14, "Low", "1")));
    struct Seen {
        std::set<int> first, later;
    };
    std::map<std::string, Seen> seen;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        ASSERT_EQ(Compose("Stats", seed).kind, Kind::Paper);
        const std::pair<std::string, const LevelDraw*> draws[] = {
            {"High", &composer().High}, {"Medium", &composer().Medium}, {"Low", &composer().Low}};
        for (const auto& [level, draw] : draws) {
            for (std::size_t k = 0; k < static_cast<std::size_t>(draw->DrawnCount); ++k) {
                (k == 0 ? seen[level].first : seen[level].later).insert(draw->Picks[k]);
            }
        }
    }
    EXPECT_EQ(seen["High"].first, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(seen["High"].later, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(seen["Medium"].first, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(seen["Medium"].later, (std::set<int>{1, 2, 3, 4}));
    std::set<int> low = seen["Low"].first;
    low.insert(seen["Low"].later.begin(), seen["Low"].later.end());
    EXPECT_EQ(low, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST_F(ComposeTestTest, TheEngineRunsOnFromOneCompositionToTheNext) {
    WriteTest("Twice", "40", "40", "20", "1", Ample());
    RandomSource random(5);
    ASSERT_EQ(ComposeTest({state->test, state->composer, state->exam}, bank.root(), random, "Met",
                          "Twice")
                  .kind,
              Kind::Paper);
    const std::vector<Placed> first = Paper(exam());
    ASSERT_EQ(ComposeTest({state->test, state->composer, state->exam}, bank.root(), random, "Met",
                          "Twice")
                  .kind,
              Kind::Paper);
    EXPECT_NE(Paper(exam()), first);
    // The same seed repeats the same paper.
    ASSERT_EQ(Compose("Twice", 5).kind, Kind::Paper);
    EXPECT_EQ(Paper(exam()), first);
}

struct FailureCase {
    const char* name;
    std::vector<std::string> definition; // empty: no TestData.txt
    std::vector<Link> links;             // empty: no QuestionLink.txt
    std::string detail;                  // part of what the failure says
    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class Failure : public ComposeTestTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(Failure, IsReportedAsATestSetNotPreparedAndLeavesNoPaper) {
    const FailureCase& c = GetParam();
    if (!c.definition.empty()) {
        test::WriteTestData(bank.writer(), "Met", "Broken", c.definition);
    }
    if (!c.links.empty()) {
        test::WriteLinks(bank.writer(), "Met", "Broken", c.links);
    }
    const ComposeOutcome outcome = Compose("Broken");
    EXPECT_EQ(outcome.kind, Kind::Failure);
    EXPECT_EQ(outcome.message, "A Test-set has not been prepared for this test!");
    EXPECT_NE(outcome.detail.find(c.detail), std::string::npos) << outcome.detail;
    EXPECT_TRUE(EmptyFrom(exam(), 0));
}

std::vector<std::string> Definition(const std::string& high, const std::string& medium,
                                    const std::string& low, const std::string& code) {
    return {"label", high, medium, low, code, "75"};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Failure,
    ::testing::Values(
        FailureCase{"no_link_file", Definition("40", "40", "20", "1"), {}, "QuestionLink.txt"},
        FailureCase{"no_definition", {}, Ample(), "TestData.txt"},
        FailureCase{"short_definition", {"label", "40", "40"}, Ample(), "TestData.txt"},
        FailureCase{"percentage_not_a_number", Definition("40", "forty", "20", "1"), Ample(),
                    "Medium percentage"},
        // Leading number 2 for the sums, but not a number as a whole when drawn.
        FailureCase{"points_not_a_number", Definition("0", "0", "100", "4"),
                    Links("L", 1, 20, "Low", "2x"), "Points"},
        // 300000 High points wanted: what moves down to Medium leaves the 16-bit range.
        FailureCase{"shifted_beyond_16_bits", Definition("1000000", "0", "0", "1"), Ample(),
                    "32767"},
        // No High question at all: the target moves down and leaves -3 to draw from nothing.
        FailureCase{"empty_pool", Definition("40", "40", "20", "1"),
                    Join(Links("M", 1, 60, "Medium", "1"), Links("L", 1, 60, "Low", "1")),
                    "empty High pool"},
        // 15 points from 0.1-point questions; the sums come from links of another level.
        FailureCase{"more_than_101_picks", Definition("0", "0", "100", "4"),
                    Join(Links("L", 1, 300, "Low", "0.1"), Links("O", 1, 20, "Other", "5")),
                    "more than 101 picks"},
        // 64 Low and 61 Medium questions of 0.6 points.
        FailureCase{"paper_beyond_101", Definition("0", "50", "50", "5"),
                    Join(Links("L", 1, 120, "Low", "0.6"), Links("M", 1, 120, "Medium", "0.6")),
                    "longer than 101"},
        // 43 Low questions of 0.9 points and 37 Medium of 1: 80 questions.
        FailureCase{"paper_beyond_75", Definition("0", "50", "50", "5"),
                    Join(Links("L", 1, 120, "Low", "0.9"), Links("M", 1, 80, "Medium", "1")),
                    "75 numbered boxes"}),
    test::CaseName{});

// The overshoot correction on a laid-out paper of the given points.
struct CorrectionCase {
    const char* name;
    std::vector<std::string> points;
    double overshoot;
    std::vector<int> kept; // the original positions left on the paper, in order
    double overshootAfter;
    friend void PrintTo(const CorrectionCase& c, std::ostream* os) { *os << c.name; }
};

class Correction : public ::testing::TestWithParam<CorrectionCase> {};

TEST_P(Correction, TakesTheExcessOutOfTheWholePaper) {
    const CorrectionCase& c = GetParam();
    auto composer = std::make_unique<ComposerTables>();
    auto exam = std::make_unique<ExamTables>();
    for (std::size_t i = 0; i < c.points.size(); ++i) {
        exam->QuestionLevel[i] = i % 2 ? "High" : "Low";
        exam->QuestionPoints[i] = c.points[i];
        exam->QuestionSetName[i] = "S";
        exam->QuestionBankNo[i] = static_cast<int16_t>(100 + i);
    }
    composer->High.Overshoot = c.overshoot;
    CorrectOvershoot(*composer, *exam, static_cast<int>(c.points.size()) - 1);
    std::vector<int> kept;
    for (const Placed& placed : Paper(*exam)) {
        kept.push_back(placed.bankNo - 100);
    }
    EXPECT_EQ(kept, c.kept);
    EXPECT_TRUE(EmptyFrom(*exam, c.kept.size()));
    EXPECT_EQ(composer->High.Overshoot, c.overshootAfter);
    EXPECT_EQ(composer->PaperEnd, static_cast<int>(c.kept.size()) - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Papers, Correction,
    ::testing::Values(
        // 3 goes; the question from 4 moves to 3 and is skipped; the one from 9 goes: complete.
        CorrectionCase{"skips_the_moved_question",
                       {"2", "2", "2", "1", "1", "2", "2", "2", "2", "1"},
                       2,
                       {0, 1, 2, 4, 5, 6, 7, 8},
                       2},
        CorrectionCase{"no_one_point_question", {"2", "3", "2"}, 1, {0, 1, 2}, 1},
        // Its removal empties the last position, which the step no longer examines.
        CorrectionCase{"single_one_pointer_not_last", {"1", "2", "2"}, 2, {1, 2}, 1},
        CorrectionCase{"single_one_pointer_last", {"2", "2", "1"}, 2, {0, 1}, 1},
        // Step 1 takes the 1 (excess 2 left), step 2 the first 2.
        CorrectionCase{"second_step", {"1", "2", "3", "2"}, 3, {2, 3}, 2},
        // The second 1 moves into the place of the first and is skipped; 1 left is not > 1.
        CorrectionCase{"adjacent_one_pointers", {"1", "1", "5"}, 2, {1, 2}, 1},
        CorrectionCase{"fifth_step", {"5", "5"}, 5, {1}, 5},
        // Neither 4-point removal makes 5 exactly, so both go and the paper falls short.
        CorrectionCase{"removes_past_the_excess", {"4", "5", "4"}, 5, {1}, -3}),
    test::CaseName{});

TEST(RemovePaperEntry, MovesTheRestForwardAndEmptiesTheEnd) {
    auto exam = std::make_unique<ExamTables>();
    for (std::size_t i = 0; i < 4; ++i) {
        exam->QuestionLevel[i] = "Medium";
        exam->QuestionPoints[i] = std::to_string(i + 1);
        exam->QuestionSetName[i] = "S" + std::to_string(i);
        exam->QuestionBankNo[i] = static_cast<int16_t>(i + 1);
    }
    int last = 3;
    RemovePaperEntry(*exam, 1, last);
    EXPECT_EQ(last, 2);
    EXPECT_EQ(Paper(*exam),
              (std::vector<Placed>{
                  {"Medium", "1", "S0", 1}, {"Medium", "3", "S2", 3}, {"Medium", "4", "S3", 4}}));
    EXPECT_TRUE(EmptyFrom(*exam, 3));
    EXPECT_THROW(RemovePaperEntry(*exam, 3, last), std::out_of_range);
}

} // namespace
} // namespace corvane

namespace corvane {
namespace {

// The bank tool composes a test thousands of times from pools read once: each draw must be the
// one a full composition with the same engine would make, and a bank file changed after the
// reading must not matter.
TEST_F(ComposeTestTest, ComposingFromThePoolsDrawsAsAFullComposition) {
    WriteTest("Mixed", "40", "40", "20", "1",
              Join(Join(Links("S", 1, 15, "High", "2"), Links("S", 16, 20, "Medium", "1")),
                   Links("S", 36, 15, "Low", "1")));
    std::vector<std::vector<Placed>> full;
    RandomSource fullRandom(11);
    for (int run = 0; run < 5; ++run) {
        ASSERT_EQ(ComposeTest({state->test, state->composer, state->exam}, bank.root(), fullRandom,
                              "Met", "Mixed")
                      .kind,
                  Kind::Paper);
        full.push_back(Paper(exam()));
    }
    auto again = std::make_unique<ProgramState>();
    RandomSource first(1);
    ASSERT_EQ(
        ComposeTest({again->test, again->composer, again->exam}, bank.root(), first, "Met", "Mixed")
            .kind,
        Kind::Paper);
    std::filesystem::remove_all(bank.root().native() / "QuestionSet");
    RandomSource poolRandom(11);
    for (int run = 0; run < 5; ++run) {
        ASSERT_EQ(ComposeFromPools({again->test, again->composer, again->exam}, poolRandom, "Met",
                                   "Mixed")
                      .kind,
                  Kind::Paper);
        EXPECT_EQ(Paper(again->exam), full[static_cast<std::size_t>(run)]) << run;
    }
}

} // namespace
} // namespace corvane
