/*
 * Tests ReadFigureIndex, which reads a FigArray.txt file from a bank's reference folder into
 * FigureNames. It reports which entries name a figure and whether the file held all eleven fields.
 * Fields may come one per line or several on a line; a quoted field keeps its comma, and fields
 * past the eleventh are ignored. Names are prefilled with "old" so the tests can see which slots a
 * read overwrites, and a missing file leaves every slot untouched. FigureItemLabel maps entry k to
 * "Fig.k+1", and FigureEntryOfLabel maps such a label back to its entry.
 */
#include "core/bank/bank_paths.h"
#include "core/figures/figure_index.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_bank.h"

#include <gtest/gtest.h>
#include <memory>

namespace corvane {
namespace {

// The index of set "Nav", bank number 12; every test writes and reads this same path.
const std::string kIndex = bank_paths::RefsFile("Nav", 12, "FigArray.txt");

struct IndexCase {
    const char* name;
    std::string content;
    std::vector<int> entries;
    bool complete;
};

class FigureIndexTest : public ::testing::TestWithParam<IndexCase> {
protected:
    test::TempBank bank;
    std::unique_ptr<FigureNames> names = std::make_unique<FigureNames>();
};

TEST_P(FigureIndexTest, ListsTheEntriesThatNameAFigure) {
    const IndexCase& c = GetParam();
    bank.writer().WriteFile(kIndex, c.content);
    // Prefilled so that slots the read does not reach still hold "old" afterwards.
    names->fill("old");
    const FigureListing listing = ReadFigureIndex(bank.root(), kIndex, *names);
    EXPECT_EQ(listing.entries, c.entries);
    EXPECT_EQ(listing.complete, c.complete);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FigureIndexTest,
    ::testing::Values(
        IndexCase{"TwoFiguresOnePerLine",
                  "c12\r\nc13\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n",
                  {0, 1},
                  true},
        IndexCase{"TwoFiguresOnOneLine", "c12,c13,,,,,,,,,\r\n", {0, 1}, true},
        IndexCase{
            "FirstAndThird", "f1\r\n\r\nf3\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n", {0, 2}, true},
        IndexCase{"ElevenEmptyFields", ",,,,,,,,,,\r\n", {}, true},
        IndexCase{"OnlyFourFields", "a\r\n\r\nb\r\n\r\n", {0, 2}, false},
        IndexCase{
            "QuotedNameAndMoreFieldsAfterTheEleventh", "\"x, y\",,,,,,,,,,,z,w\r\n", {0}, true}),
    test::CaseName{});

TEST(FigureIndex, ElevenFieldsCutTheEntriesAndAFailedReadKeepsTheRest) {
    test::TempBank bank;
    auto names = std::make_unique<FigureNames>();
    names->fill("old");
    bank.writer().WriteFields(kIndex, {"c12", "c13", "", "", "", "", "", "", "", "", ""});
    FigureListing listing = ReadFigureIndex(bank.root(), kIndex, *names);
    EXPECT_EQ(listing.entries, (std::vector<int>{0, 1}));
    EXPECT_TRUE(listing.complete);
    EXPECT_EQ((*names)[1], "c13");
    EXPECT_EQ((*names)[10], "");
    // Slot 11 lies past the eleven fields an index holds, so it keeps its prefilled value.
    EXPECT_EQ((*names)[11], "old");

    names->fill("old");
    bank.writer().WriteFields(kIndex, {"p", "", "q", ""});
    listing = ReadFigureIndex(bank.root(), kIndex, *names);
    EXPECT_FALSE(listing.complete);
    EXPECT_EQ((*names)[2], "q");
    // A short read overwrites the four fields it found, including the empty one at slot 3, and
    // stops there.
    EXPECT_EQ((*names)[3], "");
    EXPECT_EQ((*names)[4], "old");
}

TEST(FigureIndex, AMissingFileListsNothingAndChangesNothing) {
    test::TempBank bank;
    auto names = std::make_unique<FigureNames>();
    names->fill("old");
    const FigureListing listing = ReadFigureIndex(bank.root(), kIndex, *names);
    EXPECT_TRUE(listing.entries.empty());
    // A missing file counts as incomplete, not as an index that names nothing.
    EXPECT_FALSE(listing.complete);
    EXPECT_EQ((*names)[0], "old");
}

TEST(FigureIndex, ItemLabelsAndTheirEntries) {
    EXPECT_EQ(FigureItemLabel(0), "Fig.1");
    EXPECT_EQ(FigureItemLabel(10), "Fig.11");
    EXPECT_EQ(FigureEntryOfLabel("Fig.1"), 0);
    EXPECT_EQ(FigureEntryOfLabel("Fig.11"), 10);
    // Zero, twelve, a label with no digits, trailing characters, other text and the empty string
    // must all be refused.
    for (const char* label : {"Fig.0", "Fig.12", "Fig.", "Fig.2x", "Graphic Figures", ""}) {
        EXPECT_FALSE(FigureEntryOfLabel(label)) << label;
    }
}

} // namespace
} // namespace corvane
