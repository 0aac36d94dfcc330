/*
 * Tests ShareBudget, which splits a test's point budget over High, Medium and Low by the test's
 * percentages. It checks each share against the points the composer found linked at that level. A
 * level keeps 3 linked points in reserve, and whatever it cannot take beyond that moves down one
 * level: High to Medium, Medium to Low. Low has no level below, so it keeps its share and reports
 * an overflow. Each LevelShare records its own share, what moved in, the resulting target, what
 * moved out and whether it was capped.
 */
#include "core/bank/bank_error.h"
#include "core/selection/selection_tables.h"
#include "core/selection/share_budget.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>
#include <memory>

namespace corvane {
namespace {

struct Expected {
    // The values each LevelShare field is compared with.
    double own, movedIn, target, movedOut;
    bool capped;
};

// A level asked for no more than it can take, and one capped.
constexpr Expected Kept(double own, double movedIn, double target, double movedOut) {
    return {own, movedIn, target, movedOut, false};
}
constexpr Expected Capped(double own, double movedIn, double target, double movedOut) {
    return {own, movedIn, target, movedOut, true};
}

struct ShareCase {
    const char* name;
    const char* high;
    const char* medium;
    const char* low;
    int16_t budget;
    int16_t highAvailable, mediumAvailable, lowAvailable;
    Expected expectedHigh, expectedMedium, expectedLow;
};

class ShareBudgetTest : public ::testing::Test {
protected:
    // Percentages are set as text, as they are read from a test file. The name passed last is the
    // file that a failure names.
    BudgetShares Share(const ShareCase& c) {
        test.HighPercent = c.high;
        test.MediumPercent = c.medium;
        test.LowPercent = c.low;
        test.PointBudget = c.budget;
        composer->HighAvailable = c.highAvailable;
        composer->MediumAvailable = c.mediumAvailable;
        composer->LowAvailable = c.lowAvailable;
        return ShareBudget(test, *composer, "TestData.txt");
    }

    TestParameters test;
    std::unique_ptr<ComposerTables> composer = std::make_unique<ComposerTables>();
};

class ShareBudgetCases : public ShareBudgetTest, public ::testing::WithParamInterface<ShareCase> {};

// Compares every field of one level's share, labelling any failure with the level.
void ExpectShare(const LevelShare& share, const Expected& expected, const char* level) {
    EXPECT_EQ(share.own, expected.own) << level;
    EXPECT_EQ(share.movedIn, expected.movedIn) << level;
    EXPECT_EQ(share.target, expected.target) << level;
    EXPECT_EQ(share.movedOut, expected.movedOut) << level;
    EXPECT_EQ(share.capped, expected.capped) << level;
}

TEST_P(ShareBudgetCases, SharesByPercentageAndMovesWhatALevelCannotTakeDown) {
    const ShareCase& c = GetParam();
    const BudgetShares shares = Share(c);
    ExpectShare(shares.high, c.expectedHigh, "High");
    ExpectShare(shares.medium, c.expectedMedium, "Medium");
    ExpectShare(shares.low, c.expectedLow, "Low");
    // In these cases lowOverflows follows Low's capped flag alone.
    EXPECT_EQ(shares.lowOverflows(), c.expectedLow.capped);
    // of returns the member itself, not a copy.
    EXPECT_EQ(&shares.of(Level::Medium), &shares.medium);
}

// Own shares take whole points: 33% of 45 is 14.85, which gives 14, and Low gets what the other
// two leave. In HighShort, High may take 10 - 3 = 7 of its 12, so 5 move to Medium, whose target
// becomes 17. With no High links the cap is 0 - 3 = -3, so 12 + 3 = 15 move. In LowOverflows,
// Low's 11 exceeds 8 - 3 = 5, so it is capped yet keeps 11.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShareBudgetCases,
    ::testing::Values(
        ShareCase{"Ample", "40", "40", "20", 30, 60, 60, 60, Kept(12, 0, 12, 0), Kept(12, 0, 12, 0),
                  Kept(6, 0, 6, 0)},
        // 14 + 14 + 14 leaves 3 of 45 to Low.
        ShareCase{"RemainderToLow", "33", "33", "33", 45, 60, 60, 60, Kept(14, 0, 14, 0),
                  Kept(14, 0, 14, 0), Kept(17, 0, 17, 0)},
        // 12 asked of High with 15 linked points is just within the reserve of 3.
        ShareCase{"HighJustEnough", "40", "40", "20", 30, 15, 60, 60, Kept(12, 0, 12, 0),
                  Kept(12, 0, 12, 0), Kept(6, 0, 6, 0)},
        ShareCase{"HighShort", "40", "40", "20", 30, 10, 60, 60, Capped(12, 0, 7, 5),
                  Kept(12, 5, 17, 0), Kept(6, 0, 6, 0)},
        // What High cannot take moves through Medium to Low.
        ShareCase{"BothShort", "40", "40", "20", 30, 10, 10, 60, Capped(12, 0, 7, 5),
                  Capped(12, 5, 7, 10), Kept(6, 10, 16, 0)},
        // No High question at all: the reserve takes High below 0, and 15 move down.
        ShareCase{"NoHighLinks", "40", "40", "20", 30, 0, 60, 60, Capped(12, 0, -3, 15),
                  Kept(12, 15, 27, 0), Kept(6, 0, 6, 0)},
        // A level asked for nothing is not capped, however little it has.
        ShareCase{"NoHighAskedForNone", "0", "80", "20", 30, 0, 60, 60, Kept(0, 0, 0, 0),
                  Kept(24, 0, 24, 0), Kept(6, 0, 6, 0)},
        // Low has no level below: it keeps what it was asked, and the composition ends.
        ShareCase{"LowOverflows", "40", "40", "20", 30, 60, 10, 8, Kept(12, 0, 12, 0),
                  Capped(12, 0, 7, 5), Capped(6, 5, 11, 0)}),
    test::CaseName{});

TEST_F(ShareBudgetTest, APercentageThatIsNoNumberNamesTheFile) {
    const Expected none = Kept(0, 0, 0, 0);
    // Only the Medium percentage is bad. The expected shares go unused, because the call throws.
    const ShareCase c{"NoNumber", "40", "forty", "20", 30, 60, 60, 60, none, none, none};
    try {
        Share(c);
        FAIL() << "no BankError";
    } catch (const BankError& error) {
        // The message quotes the bad text and names the file passed to ShareBudget.
        EXPECT_NE(std::string(error.what()).find("the Medium percentage \"forty\" is not a number"),
                  std::string::npos)
            << error.what();
        EXPECT_NE(std::string(error.what()).find("TestData.txt"), std::string::npos)
            << error.what();
    }
}

} // namespace
} // namespace corvane
