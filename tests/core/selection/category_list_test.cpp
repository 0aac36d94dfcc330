/*
 * Checks ReadCategoryFile on files written into a temporary bank, and checks ShownEntries on the
 * list it fills. Fields split at commas and at line breaks, and quotes keep a comma inside one
 * field. The shown list stops at the first empty field, though fields after it are still stored. A
 * file of 201 fields fits, while a 202nd field or a missing file throws.
 */
#include "core/bank/bank_error.h"
#include "core/bank/bank_paths.h"
#include "core/selection/category_list.h"
#include "tests/support/temp_bank.h"

#include <gtest/gtest.h>
#include <memory>

namespace corvane {
namespace {

using List = std::array<std::string, kCategoryCapacity>;

// Builds count fields, one per line: Fields(2) gives "Test 1" and "Test 2".
std::string Fields(int count) {
    std::string content;
    for (int i = 1; i <= count; ++i) {
        content += "Test " + std::to_string(i) + "\r\n";
    }
    return content;
}

class CategoryListTest : public ::testing::Test {
protected:
    void Read(const std::string& content) {
        bank.writer().WriteFile(path, content);
        ReadCategoryFile(*list, bank.root(), path);
    }

    test::TempBank bank;
    std::string path = bank_paths::CategoryFile("Air Law");
    std::unique_ptr<List> list = std::make_unique<List>();
};

TEST_F(CategoryListTest, ShowsTheEntriesBeforeTheFirstEmptyField) {
    // The blank line is the empty field at index 2, so "Hidden" lands at index 3.
    Read("Basic,\"Rules, advanced\"\r\n\r\nHidden\r\n");
    EXPECT_EQ(ShownEntries(*list), (std::vector<std::string>{"Basic", "Rules, advanced"}));
    EXPECT_EQ((*list)[3], "Hidden"); // read, not shown
}

TEST_F(CategoryListTest, TwoCommasInARowEndTheShownList) {
    Read("Basic,Advanced,,Hidden");
    EXPECT_EQ(ShownEntries(*list), (std::vector<std::string>{"Basic", "Advanced"}));
}

TEST_F(CategoryListTest, Holds201Fields) {
    Read(Fields(201));
    EXPECT_EQ(ShownEntries(*list).size(), 201u);
    EXPECT_EQ((*list)[200], "Test 201");
}

// The thrown error carries the path of the file that could not be read.
TEST_F(CategoryListTest, FailsOn202FieldsAndOnAMissingFile) {
    EXPECT_THROW(Read(Fields(202)), BankError);
    auto fresh = std::make_unique<List>();
    try {
        ReadCategoryFile(*fresh, bank.root(), bank_paths::CategoryFile("Nowhere"));
        FAIL() << "no failure";
    } catch (const BankError& error) {
        EXPECT_EQ(error.path(), bank_paths::CategoryFile("Nowhere"));
    }
}

} // namespace
} // namespace corvane
