/*
 * Checks that choosing an area reads its category file into the test list, replacing whatever the
 * list held from the area chosen before, and that the confirmed area is remembered. Each case
 * pre-fills the list, reads the new area's file from a temporary bank and compares the shown
 * entries. It then checks that the old entries past them are gone.
 */
#include "core/bank/bank_error.h"
#include "core/bank/bank_paths.h"
#include "core/selection/category_list.h"
#include "core/selection/choose_test.h"
#include "core/selection/selection_tables.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_bank.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace corvane {
namespace {

struct TestListCase {
    const char* name;
    std::vector<std::string> before; // the list of the area chosen before
    const char* content;             // the new area's category file
    std::vector<std::string> shown;
};

class ReadTestListTest : public ::testing::TestWithParam<TestListCase> {};

TEST_P(ReadTestListTest, TheNewAreasTestsReplaceTheOldOnes) {
    const TestListCase& c = GetParam();
    test::TempBank bank;
    bank.writer().WriteFile(bank_paths::CategoryFile("Air Law"), c.content);
    auto selection = std::make_unique<SelectionTables>();
    for (std::size_t i = 0; i < c.before.size(); ++i) {
        selection->TestList[i] = c.before[i];
    }
    ReadTestList(*selection, bank.root(), "Air Law");
    EXPECT_EQ(ShownEntries(selection->TestList), c.shown);
    // Index shown.size() holds the empty field that ends the list. From the next index on, every
    // old entry must be cleared, for example "Hidden" at index 2 in the third case.
    for (std::size_t i = c.shown.size() + 1; i < c.before.size(); ++i) {
        EXPECT_EQ(selection->TestList[i], "") << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadTestListTest,
    ::testing::Values(TestListCase{"IntoAnEmptyList", {}, "Basic,Advanced", {"Basic", "Advanced"}},
                      TestListCase{"ALongerListBefore",
                                   {"One", "Two", "Three", "Four", "Five"},
                                   "Basic\r\nAdvanced\r\n",
                                   {"Basic", "Advanced"}},
                      TestListCase{
                          "AHiddenEntryBefore", {"One", "", "Hidden"}, "Basic", {"Basic"}}),
    test::CaseName{});

// A failed read still empties the list, so the old area's tests are no longer shown.
TEST(ReadTestList, AMissingFileFailsWithAnEmptiedList) {
    test::TempBank bank;
    auto selection = std::make_unique<SelectionTables>();
    selection->TestList[0] = "Old test";
    EXPECT_THROW(ReadTestList(*selection, bank.root(), "Nowhere"), BankError);
    EXPECT_EQ(selection->TestList[0], "");
}

// Each call returns the area it stores, and a later call replaces the earlier one.
TEST(RememberArea, TheLastConfirmedAreaIsKept) {
    auto selection = std::make_unique<SelectionTables>();
    EXPECT_EQ(RememberArea(*selection, "Air Law"), "Air Law");
    EXPECT_EQ(RememberArea(*selection, "Meteorology"), "Meteorology");
    EXPECT_EQ(selection->SelectedArea, "Meteorology");
}

} // namespace
} // namespace corvane
