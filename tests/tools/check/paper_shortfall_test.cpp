#include "core/program_state.h"
#include "core/selection/question_pools.h"
#include "core/selection/test_definition.h"
#include "tests/support/case_name.h"
#include "tests/support/selection_fixture.h"
#include "tests/support/temp_bank.h"
#include "tools/corvane-bank/check/composition_survey.h"
#include "tools/corvane-bank/check/paper_shortfall.h"

#include <gtest/gtest.h>
#include <memory>

namespace corvane::test {
namespace {

enum class Papers { Always, Sometimes, Never };

struct ShortfallCase {
    const char* name;
    std::vector<std::string> fields; // TestData.txt
    std::vector<Link> links;
    std::vector<std::string> shortfalls;
    Papers papers; // what many compositions of the test give
};

std::vector<Link> Ample(const std::string& level) {
    return Links(level.substr(0, 1), 1, 60, level, "1");
}

std::vector<Link> Joined(std::initializer_list<std::vector<Link>> parts) {
    std::vector<Link> all;
    for (const std::vector<Link>& part : parts) {
        all = Join(all, part);
    }
    return all;
}

class PaperShortfall : public ::testing::TestWithParam<ShortfallCase> {};

// Each level that falls short is named with the points a paper needs of it and what its linked
// questions or its pool hold; the compositions of the same test agree: a test with no
// shortfall always composes, and one with a shortfall does not always.
TEST_P(PaperShortfall, NamesTheLevelsThatFallShortAndWhatTheyHold) {
    const ShortfallCase& c = GetParam();
    TempBank bank;
    WriteTestData(bank.writer(), "Met", "Paper", c.fields);
    WriteLinks(bank.writer(), "Met", "Paper", c.links);
    auto state = std::make_unique<ProgramState>();
    BuildPools(state->composer, bank.root(), "Met", "Paper");
    ReadTestDefinition(state->test, bank.root(), "Met", "Paper");

    EXPECT_EQ(tool::PaperShortfalls(*state, "TestData.txt"), c.shortfalls);

    const tool::CompositionSurvey survey =
        tool::SurveyCompositions(bank.root(), "Met", "Paper", 200, 3);
    switch (c.papers) {
    case Papers::Always:
        EXPECT_EQ(survey.papers, survey.runs);
        break;
    case Papers::Sometimes:
        EXPECT_GT(survey.papers, 0);
        EXPECT_LT(survey.papers, survey.runs);
        break;
    case Papers::Never:
        EXPECT_EQ(survey.papers, 0);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tests, PaperShortfall,
    ::testing::Values(
        ShortfallCase{"EveryLevelMeetsItsPart",
                      {"P", "40", "40", "20", "1", "75"},
                      Joined({Ample("High"), Ample("Medium"), Ample("Low")}),
                      {},
                      Papers::Always},
        // A level asked for nothing needs no question.
        ShortfallCase{"NoHighQuestionsAndNoneAskedFor",
                      {"P", "0", "80", "20", "1", "75"},
                      Joined({Ample("Medium"), Ample("Low")}),
                      {},
                      Papers::Always},
        // 12 linked points hold High's 9 beside the reserve, but the pool's last entry, worth
        // 7, is never drawn.
        ShortfallCase{"PoolGivesLessThanTheTarget",
                      {"P", "30", "40", "30", "1", "75"},
                      Joined({Links("H", 1, 5, "High", "1"), Links("H", 6, 1, "High", "7"),
                              Ample("Medium"), Ample("Low")}),
                      {"High: a paper needs 9 points, the High pool can give 5 questions worth 5 "
                       "points"},
                      Papers::Never},
        // Medium takes 7 of its 12 and moves 5 down; Low then needs 11, more than its 10
        // linked points less the reserve.
        ShortfallCase{"WhatMovesDownOverflowsLow",
                      {"P", "40", "40", "20", "1", "75"},
                      Joined({Ample("High"), Links("M", 1, 10, "Medium", "1"),
                              Links("L", 1, 10, "Low", "1")}),
                      {"Medium: a paper needs 12 points, its linked questions are worth 10 and 3 "
                       "of those stay in reserve: 5 move to Low",
                       "Low: a paper needs 11 points (6 its own, 5 moved down), its linked "
                       "questions are worth 10 and 3 of those stay in reserve: they would have "
                       "to be worth 14"},
                      Papers::Never},
        // Without High questions High's 12 points and 3 more move to Medium, and the draw of
        // one High question meets an empty pool.
        ShortfallCase{"NoHighQuestionsButAskedFor",
                      {"P", "40", "40", "20", "1", "75"},
                      Joined({Ample("Medium"), Ample("Low")}),
                      {"High: a paper needs 12 points, its linked questions are worth 0 and 3 of "
                       "those stay in reserve: 15 move to Medium, and one High question is drawn "
                       "all the same, from an empty pool"},
                      Papers::Never},
        // Of a High pool of three, entry 0 comes only as the first pick: the draw reaches 6
        // points only when it starts there.
        ShortfallCase{"FirstEntryOnlyAsTheFirstPick",
                      {"P", "20", "40", "40", "1", "75"},
                      Joined({Links("H", 1, 3, "High", "3"), Ample("Medium"), Ample("Low")}),
                      {"High: a paper needs 6 points, the High pool can give 2 questions worth 6 "
                       "points, but its first question (3 points) only as the first one drawn"},
                      Papers::Sometimes},
        // Medium can take 12 of its 18 points, and its pool gives them only from its first
        // question on.
        ShortfallCase{"CappedAndThenShort",
                      {"P", "20", "60", "20", "1", "75"},
                      Joined({Ample("High"), Links("M", 1, 5, "Medium", "3"), Ample("Low")}),
                      {"Medium: a paper needs 18 points, its linked questions are worth 15 and 3 "
                       "of those stay in reserve: 6 move to Low, and for the 12 left, the Medium "
                       "pool can give 4 questions worth 12 points, but its first question (3 "
                       "points) only as the first one drawn"},
                      Papers::Sometimes},
        // A Low pool of two gives nothing: its first entry is refused, its last never drawn.
        ShortfallCase{"LowPoolOfTwo",
                      {"P", "0", "80", "20", "4", "75"},
                      Joined({Ample("Medium"), Links("L", 1, 2, "Low", "3")}),
                      {"Low: a paper needs 3 points, the Low pool can give no question"},
                      Papers::Never}),
    CaseName{});

} // namespace
} // namespace corvane::test
