/*
 * Checks the rules that decide which pool entries a draw may give. DrawnPoolIndex turns a uniform
 * number into a pool index, and RefusesPoolIndex says when a pick at a level turns an index down.
 * CanEverBeDrawn and CanAlwaysBeDrawn are checked against sets of indices for each level and pool
 * size. In every case shown, the last entry of a pool longer than one is never drawn, and entry 0
 * is turned down except at a first High or Medium pick.
 */
#include "core/selection/draw_rule.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>
#include <set>

namespace corvane {
namespace {

// Which entries of a level's pool any composition can draw, and which every draw can take.
struct DrawCase {
    const char* name;
    Level level;
    int poolCount;
    // Indices that at least one composition can draw. The set is empty when no entry can be drawn.
    std::set<int> drawable;
    // Indices that every draw can take. In each case below, this set lies within drawable.
    std::set<int> always;
};

class DrawRule : public ::testing::TestWithParam<DrawCase> {};

TEST_P(DrawRule, SaysWhichPoolEntriesCanEverBeDrawn) {
    const DrawCase& c = GetParam();
    // The loop runs from one below 0 up to poolCount itself, so each case also checks that the two
    // indices just outside 0..poolCount-1 are reported false; neither set ever contains them.
    for (int index = -1; index <= c.poolCount; ++index) {
        EXPECT_EQ(CanEverBeDrawn(c.level, index, c.poolCount), c.drawable.contains(index))
            << "index " << index;
    }
}

TEST_P(DrawRule, SaysWhichPoolEntriesEveryDrawCanTake) {
    const DrawCase& c = GetParam();
    for (int index = -1; index <= c.poolCount; ++index) {
        EXPECT_EQ(CanAlwaysBeDrawn(c.level, index, c.poolCount), c.always.contains(index))
            << "index " << index;
    }
}

// In MediumOfTwo only index 0 lies below the last entry, so it makes up the whole drawable set.
// LowOfTwo loses that one index to the Low refusal and has none. EmptyHigh checks that a pool of
// zero answers false for both -1 and 0.
INSTANTIATE_TEST_SUITE_P(
    Pools, DrawRule,
    ::testing::Values(
        // The last entry never; entry 0 only as a first High or Medium pick, never at Low.
        DrawCase{"HighOfSix", Level::High, 6, {0, 1, 2, 3, 4}, {1, 2, 3, 4}},
        DrawCase{"MediumOfSix", Level::Medium, 6, {0, 1, 2, 3, 4}, {1, 2, 3, 4}},
        DrawCase{"LowOfSix", Level::Low, 6, {1, 2, 3, 4}, {1, 2, 3, 4}},
        DrawCase{"HighOfThree", Level::High, 3, {0, 1}, {1}},
        DrawCase{"LowOfThree", Level::Low, 3, {1}, {1}},
        // A first pick from a pool of two always gives entry 0.
        DrawCase{"MediumOfTwo", Level::Medium, 2, {0}, {0}},
        DrawCase{"LowOfTwo", Level::Low, 2, {}, {}},
        // Every draw from a pool of one gives its only entry, which a first pick may take.
        DrawCase{"HighOfOne", Level::High, 1, {0}, {0}},
        DrawCase{"LowOfOne", Level::Low, 1, {}, {}}, DrawCase{"EmptyHigh", Level::High, 0, {}, {}}),
    test::CaseName{});

struct DrawIndexCase {
    const char* name;
    // The uniform number the draw is made from; the cases run from 0 up to just below 1.
    double uniform;
    int poolCount;
    // The entry DrawnPoolIndex must return for that number.
    int index;
};

class DrawnIndex : public ::testing::TestWithParam<DrawIndexCase> {};

TEST_P(DrawnIndex, ScalesTheUniformNumberToAllButTheLastEntry) {
    const DrawIndexCase& c = GetParam();
    EXPECT_EQ(DrawnPoolIndex(c.uniform, c.poolCount), c.index);
}

// With six entries the number is scaled over the five entries below the last. 0.5 gives 2.5 and
// lands on 2, and 1 - 2^-53 gives just under 5 and lands on 4, so entry 5 cannot come out. A pool
// of one gives 0 for 0.99.
INSTANTIATE_TEST_SUITE_P(Pools, DrawnIndex,
                         ::testing::Values(DrawIndexCase{"Zero", 0.0, 6, 0},
                                           DrawIndexCase{"Half", 0.5, 6, 2},
                                           DrawIndexCase{"JustBelowOne", 1.0 - 0x1.0p-53, 6, 4},
                                           DrawIndexCase{"PoolOfOne", 0.99, 1, 0}),
                         test::CaseName{});

struct RefusalCase {
    const char* name;
    Level level;
    int pick;
    int index;
    bool refused;
};

class Refusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, RefusesEntryZeroButAtAFirstHighOrMediumPick) {
    const RefusalCase& c = GetParam();
    EXPECT_EQ(RefusesPoolIndex(c.level, c.pick, c.index), c.refused);
}

// Only entry 0 is ever refused, and only at a later pick or at Low. OtherEntry shows that index 1
// passes even at a first Low pick.
INSTANTIATE_TEST_SUITE_P(Pools, Refusal,
                         ::testing::Values(RefusalCase{"FirstHigh", Level::High, 0, 0, false},
                                           RefusalCase{"FirstMedium", Level::Medium, 0, 0, false},
                                           RefusalCase{"FirstLow", Level::Low, 0, 0, true},
                                           RefusalCase{"LaterHigh", Level::High, 1, 0, true},
                                           RefusalCase{"LaterMedium", Level::Medium, 3, 0, true},
                                           RefusalCase{"OtherEntry", Level::Low, 0, 1, false}),
                         test::CaseName{});

} // namespace
} // namespace corvane
