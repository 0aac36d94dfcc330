/*
 * Tests the on-screen result pages of 27 rows each, the paging button offered on each page, and
 * the Area column read from each position's Area.txt in the bank's reference folder.
 * NextResultPage advances ResultPage and returns the first row's position together with the next
 * button. ReturnToFirstPage puts the page and ThirdPagePending back to zero. PageRows builds one
 * page from a starting position, with blank unmarked rows past the paper. The area loaders return
 * the column but store into AreaText only the fields they could read.
 */
#include "core/program_state.h"
#include "core/results/mark_paper.h"
#include "core/results/result_pages.h"
#include "tests/support/case_name.h"
#include "tests/support/paper_fixture.h"
#include "tests/support/temp_bank.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace corvane {
namespace {

using test::Answers;
using test::SeatPaper;

// Each page the candidate can reach from page 1 with Next Page, then First Page and Next Page
// once more: the first row's number and the paging button offered.
struct PagingCase {
    const char* name;
    int questions;
    PagingButton firstPage;
    std::vector<ShownPage> nextPages;
};

class ResultPaging : public ::testing::TestWithParam<PagingCase> {};

TEST_P(ResultPaging, NextPageWalksThePagesAndFirstPageStartsAgain) {
    const PagingCase& c = GetParam();
    auto state = std::make_unique<ProgramState>();
    SeatPaper(state->exam, Answers(c.questions, 'w'));
    ResultTables& results = state->results;
    MarkPaper(state->exam, state->test, results);

    // The walk is run twice, to check that returning to page one gives the same sequence again.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(FirstPagePaging(results), c.firstPage);
        for (std::size_t k = 0; k < c.nextPages.size(); ++k) {
            const ShownPage page = NextResultPage(results);
            EXPECT_EQ(page.base, c.nextPages[k].base) << "Next Page " << k + 1;
            EXPECT_EQ(page.paging, c.nextPages[k].paging) << "Next Page " << k + 1;
            // ResultPage counts the Next Page presses from zero.
            EXPECT_EQ(results.ResultPage, k + 1);
        }
        ReturnToFirstPage(results);
        EXPECT_EQ(results.ResultPage, 0);
        EXPECT_EQ(results.ThirdPagePending, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Papers, ResultPaging,
    ::testing::Values(
        PagingCase{"q20_one_page", 20, PagingButton::None, {}},
        PagingCase{"q27_one_page", 27, PagingButton::None, {}},
        PagingCase{"q28", 28, PagingButton::NextPage, {{27, PagingButton::FirstPage}}},
        PagingCase{"q40", 40, PagingButton::NextPage, {{27, PagingButton::FirstPage}}},
        PagingCase{
            "q54_page2_is_last", 54, PagingButton::NextPage, {{27, PagingButton::FirstPage}}},
        PagingCase{"q55",
                   55,
                   PagingButton::NextPage,
                   {{27, PagingButton::NextPage}, {54, PagingButton::FirstPage}}},
        PagingCase{"q60",
                   60,
                   PagingButton::NextPage,
                   {{27, PagingButton::NextPage}, {54, PagingButton::FirstPage}}}),
    test::CaseName{});

TEST(ResultPages, RowsShowThePositionsOfThePageAndBlankRowsPastThePaper) {
    auto state = std::make_unique<ProgramState>();
    SeatPaper(state->exam, Answers(50, 'r') + Answers(5, 'w') + Answers(5, '-'));
    MarkPaper(state->exam, state->test, state->results);

    // Position 54 begins the third page; with 60 questions only its first six rows are marked.
    const ResultRows third = PageRows(state->exam, state->results, 54);
    EXPECT_TRUE(third[0].marked);
    // Numbers are shown one-based, so position 54 appears as 55.
    EXPECT_EQ(third[0].number, "55");
    EXPECT_EQ(third[0].topic, "Set5");
    EXPECT_EQ(third[0].result, "Wrong");
    EXPECT_EQ(third[0].bankNo, "55");
    EXPECT_EQ(third[5].result, "No Attempt");
    EXPECT_EQ(third[5].number, "60");
    for (std::size_t r = 6; r < third.size(); ++r) {
        EXPECT_FALSE(third[r].marked);
        EXPECT_EQ(third[r].number + third[r].topic + third[r].result + third[r].bankNo, "");
    }
    // The first page's last row, index 26, shows number 27.
    EXPECT_EQ(PageRows(state->exam, state->results, 0)[26].number, "27");
}

class AreaColumnTest : public ::testing::Test {
protected:
    // Thirty wrong answers span two pages, so positions 27 to 29 fall on the second page.
    AreaColumnTest() { SeatPaper(state->exam, Answers(30, 'w')); }

    void WriteArea(int position, std::string_view content) {
        // An area file lives under Refs at the set name plus "Ref", then Q followed by position +
        // 1; position 0 reads Q1.
        bank.writer().WriteFile(
            "C:\\Corvane\\Refs\\" +
                state->exam.QuestionSetName[static_cast<std::size_t>(position)] + "Ref\\Q" +
                std::to_string(position + 1) + "\\Area.txt",
            content);
    }

    test::TempBank bank;
    std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
};

TEST_F(AreaColumnTest, TheFirstFieldOfEachRowsAreaFileAndNothingForAFileThatCannotBeRead) {
    WriteArea(0, "Rules of the air, altimetry\r\n");
    WriteArea(1, "\"Airspace, classes and VFR minima\"\r\n");
    WriteArea(2, "   Meteorology\r\nsecond line");
    WriteArea(3, ""); // empty: no field to read
    // position 4 has no file at all
    state->results.AreaText[3] = "kept";
    state->results.AreaText[4] = "kept too";

    const AreaColumn column = LoadAreasFirstPage(state->exam, state->results, bank.root());

    // Only the first field is taken: an unquoted comma ends it, a quoted field keeps its comma,
    // and leading blanks and later lines are dropped.
    EXPECT_EQ(column[0], "Rules of the air");
    EXPECT_EQ(column[1], "Airspace, classes and VFR minima");
    EXPECT_EQ(column[2], "Meteorology");
    // An empty file and a missing file both give an empty entry and leave the stored AreaText as
    // it was.
    EXPECT_EQ(column[3], "");
    EXPECT_EQ(column[4], "");
    EXPECT_EQ(state->results.AreaText[0], "Rules of the air");
    EXPECT_EQ(state->results.AreaText[3], "kept");
    EXPECT_EQ(state->results.AreaText[4], "kept too");
}

TEST_F(AreaColumnTest, ANextPageReadsItsOwnPositionsAndRowsPastThePaperNoFile) {
    WriteArea(27, "Navigation");
    // Rows past the paper have the empty set name, which names no folder: not even this one.
    bank.writer().WriteFile("C:\\Corvane\\Refs\\Ref\\Q0\\Area.txt", "Nowhere");
    // Position 30 lies past the 30-question paper, so its stored text must survive.
    state->results.AreaText[30] = "kept";
    MarkPaper(state->exam, state->test, state->results);

    // The column starts at the page's base of 27, so column[0] is position 27.
    const ShownPage page = NextResultPage(state->results);
    const AreaColumn column = LoadAreasNextPage(state->exam, state->results, bank.root(), page);

    EXPECT_EQ(column[0], "Navigation");
    EXPECT_EQ(state->results.AreaText[27], "Navigation");
    // Position 28 has no area file and position 30 lies past the paper; both give empty text.
    EXPECT_EQ(column[1], "");
    EXPECT_EQ(column[3], "");
    EXPECT_EQ(state->results.AreaText[30], "kept");
}

} // namespace
} // namespace corvane
