#include "core/bank/bank_error.h"
#include "core/selection/selection_tables.h"
#include "core/selection/share_budget.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>
#include <memory>

namespace corvane {
namespace {

// own, moved in, target, moved out, capped
struct Expected {
    double own, movedIn, target, movedOut;
    bool capped;
};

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
    EXPECT_EQ(shares.lowOverflows(), c.expectedLow.capped);
    EXPECT_EQ(&shares.of(Level::Medium), &shares.medium);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShareBudgetCases,
    ::testing::Values(
        ShareCase{"Ample",
                  "40",
                  "40",
                  "20",
                  30,
                  60,
                  60,
                  60,
                  {12, 0, 12, 0, false},
                  {12, 0, 12, 0, false},
                  {6, 0, 6, 0, false}},
        // 14 + 14 + 14 leaves 3 of 45 to Low.
        ShareCase{"RemainderToLow",
                  "33",
                  "33",
                  "33",
                  45,
                  60,
                  60,
                  60,
                  {14, 0, 14, 0, false},
                  {14, 0, 14, 0, false},
                  {17, 0, 17, 0, false}},
        // 12 asked of High with 15 linked points is just within the reserve of 3.
        ShareCase{"HighJustEnough",
                  "40",
                  "40",
                  "20",
                  30,
                  15,
                  60,
                  60,
                  {12, 0, 12, 0, false},
                  {12, 0, 12, 0, false},
                  {6, 0, 6, 0, false}},
        ShareCase{"HighShort",
                  "40",
                  "40",
                  "20",
                  30,
                  10,
                  60,
                  60,
                  {12, 0, 7, 5, true},
                  {12, 5, 17, 0, false},
                  {6, 0, 6, 0, false}},
        // What High cannot take moves through Medium to Low.
        ShareCase{"BothShort",
                  "40",
                  "40",
                  "20",
                  30,
                  10,
                  10,
                  60,
                  {12, 0, 7, 5, true},
                  {12, 5, 7, 10, true},
                  {6, 10, 16, 0, false}},
        // No High question at all: the reserve takes High below 0, and 15 move down.
        ShareCase{"NoHighLinks",
                  "40",
                  "40",
                  "20",
                  30,
                  0,
                  60,
                  60,
                  {12, 0, -3, 15, true},
                  {12, 15, 27, 0, false},
                  {6, 0, 6, 0, false}},
        // A level asked for nothing is not capped, however little it has.
        ShareCase{"NoHighAskedForNone",
                  "0",
                  "80",
                  "20",
                  30,
                  0,
                  60,
                  60,
                  {0, 0, 0, 0, false},
                  {24, 0, 24, 0, false},
                  {6, 0, 6, 0, false}},
        // Low has no level below: it keeps what it was asked, and the composition ends.
        ShareCase{"LowOverflows",
                  "40",
                  "40",
                  "20",
                  30,
                  60,
                  10,
                  8,
                  {12, 0, 12, 0, false},
                  {12, 0, 7, 5, true},
                  {6, 5, 11, 0, true}}),
    test::CaseName{});

TEST_F(ShareBudgetTest, APercentageThatIsNoNumberNamesTheFile) {
    const ShareCase c{"", "40", "forty", "20", 30, 60, 60, 60, {}, {}, {}};
    try {
        Share(c);
        FAIL() << "no BankError";
    } catch (const BankError& error) {
        EXPECT_NE(std::string(error.what()).find("the Medium percentage \"forty\" is not a number"),
                  std::string::npos)
            << error.what();
        EXPECT_NE(std::string(error.what()).find("TestData.txt"), std::string::npos)
            << error.what();
    }
}

} // namespace
} // namespace corvane
