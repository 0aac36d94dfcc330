/*
 * Tests ReadTestDefinition, which reads a test's six fields from its TestData file. It stores the
 * label, the percentages and the duration code as text, and the pass mark as a number. It also
 * derives TestMinutes and PointBudget from the duration code. A file that is missing, too short or
 * has a bad pass mark ends with a BankError naming the file, and the parameters are left as they
 * were.
 */
#include "core/bank/bank_error.h"
#include "core/bank/bank_paths.h"
#include "core/selection/selection_tables.h"
#include "core/selection/test_definition.h"
#include "tests/support/case_name.h"
#include "tests/support/selection_fixture.h"
#include "tests/support/temp_bank.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using test::WriteTestData;

struct DurationCase {
    const char* name;
    std::string code;
    int16_t minutes;
    int16_t budget;
    friend void PrintTo(const DurationCase& c, std::ostream* os) { *os << c.name; }
};

class DurationTable : public ::testing::TestWithParam<DurationCase> {};

TEST_P(DurationTable, SetsMinutesAndBudgetFromTheCode) {
    test::TempBank bank;
    // The fields in order are the label, the High, Medium and Low percentages, the duration code
    // and the pass mark.
    WriteTestData(bank.writer(), "Air Law", "Basic",
                  {"PPL", "40", "40", "20", GetParam().code, "75"});
    TestParameters test;
    ReadTestDefinition(test, bank.root(), "Air Law", "Basic");
    EXPECT_EQ(test.DurationCode, GetParam().code);
    EXPECT_EQ(test.TestMinutes, GetParam().minutes);
    EXPECT_EQ(test.PointBudget, GetParam().budget);
}

// Codes 1 to 5 each have their own minutes. Any other text, such as 7, 01 or an empty code, falls
// to 40 minutes, so the code is matched as text. In every row the budget is half the minutes.
INSTANTIATE_TEST_SUITE_P(
    Codes, DurationTable,
    ::testing::Values(DurationCase{"one", "1", 60, 30}, DurationCase{"two", "2", 90, 45},
                      DurationCase{"three", "3", 120, 60}, DurationCase{"four", "4", 30, 15},
                      DurationCase{"five", "5", 150, 75}, DurationCase{"six", "6", 40, 20},
                      DurationCase{"seven", "7", 40, 20},
                      DurationCase{"leading_zero", "01", 40, 20},
                      DurationCase{"empty", "", 40, 20}),
    test::CaseName{});

TEST(ReadTestDefinition, ReadsTheSixFieldsFromTheTestsSetFolder) {
    test::TempBank bank;
    // One field a line, a seventh field that is not read, and a test name ending in Set.
    bank.writer().WriteFile(bank_paths::TestDataFile("Met", "Winds Set"),
                            "\"Winds, PPL\"\r\n30.5\r\n40\r\n29.5\r\n2\r\n70\r\nignored\r\n");
    // The folder is the test name with Set appended, even when the name already ends in Set.
    EXPECT_TRUE(std::filesystem::exists(bank.root().native() / "TestSets" / "Met" / "Winds SetSet" /
                                        "TestData.txt"));
    TestParameters test;
    ReadTestDefinition(test, bank.root(), "Met", "Winds Set");
    // The quotes are removed, and the comma inside them stays part of the label.
    EXPECT_EQ(test.TestLabel, "Winds, PPL");
    // Percentages stay as text, decimals included.
    EXPECT_EQ(test.HighPercent, "30.5");
    EXPECT_EQ(test.MediumPercent, "40");
    EXPECT_EQ(test.LowPercent, "29.5");
    EXPECT_EQ(test.DurationCode, "2");
    EXPECT_EQ(test.PassMark, 70);
    // Code 2 gives 90 minutes and 45 points.
    EXPECT_EQ(test.TestMinutes, 90);
    EXPECT_EQ(test.PointBudget, 45);
}

TEST(ReadTestDefinition, APercentageThatIsNoNumberIsKeptAsText) {
    test::TempBank bank;
    WriteTestData(bank.writer(), "Met", "Clouds", {"x", "many", "40", "20", "1", "75"});
    TestParameters test;
    ReadTestDefinition(test, bank.root(), "Met", "Clouds");
    // The text is not checked here; ShareBudget is the one that reports a percentage that is not a
    // number.
    EXPECT_EQ(test.HighPercent, "many");
}

struct BrokenCase {
    const char* name;
    std::string content; // nothing: no file at all
    // When false, no file is written and content goes unused.
    bool exists;
    friend void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }
};

class BrokenDefinition : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenDefinition, FailsNamingTheFileAndLeavesTheParametersAlone) {
    test::TempBank bank;
    const std::string path = bank_paths::TestDataFile("Met", "Fog");
    if (GetParam().exists) {
        bank.writer().WriteFile(path, GetParam().content);
    }
    TestParameters test;
    // These values are set beforehand so the test can see that they survive the failure.
    test.TestLabel = "before";
    test.PassMark = 60;
    test.TestMinutes = 90;
    test.PointBudget = 45;
    try {
        ReadTestDefinition(test, bank.root(), "Met", "Fog");
        FAIL() << "no failure";
    } catch (const BankError& error) {
        // The error carries the path as bank_paths builds it, not the native form.
        EXPECT_EQ(error.path(), path);
    }
    EXPECT_EQ(test.TestLabel, "before");
    EXPECT_EQ(test.PassMark, 60);
    EXPECT_EQ(test.TestMinutes, 90);
    EXPECT_EQ(test.PointBudget, 45);
}

// Five fields fail in either layout, and 32768 is one past the largest 16-bit pass mark.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenDefinition,
    ::testing::Values(BrokenCase{"missing", "", false}, BrokenCase{"empty", "", true},
                      BrokenCase{"five_fields", "PPL,40,40,20,1\r\n", true},
                      BrokenCase{"five_fields_one_a_line", "PPL\r\n40\r\n40\r\n20\r\n1", true},
                      BrokenCase{"pass_mark_beyond_16_bits", "PPL,40,40,20,1,32768\r\n", true},
                      BrokenCase{"pass_mark_not_a_number", "PPL,40,40,20,1,most\r\n", true}),
    test::CaseName{});

} // namespace
} // namespace corvane
