/*
 * Tests PrintResultReport against a RecordingPrinter, which logs each drawing call as a line such
 * as "text x y 'words'", "page" or "end". The report prints a title holding the score line, a
 * fixed row of headings, and then one row for each wrong or unanswered position, 250 units apart
 * from y 2900. The layout cases start a new page after the 45th row and print no rows numbered
 * above 90. Print marks the paper first, fills AreaText and then prints. A second print from the
 * same tables must give the same log.
 */
#include "core/program_state.h"
#include "core/results/mark_paper.h"
#include "core/results/print_result_report.h"
#include "tests/support/case_name.h"
#include "tests/support/paper_fixture.h"
#include "tests/support/recording_printer.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace corvane {
namespace {

using test::Answers;
using test::SeatPaper;

// Headings printed after the title: column captions at y 2500 and a rule under them at y 2800.
const std::vector<std::string> kHeadings = {
    "size 10",
    "bold",
    "text 700 2500 'No.'",
    "text 1200 2500 'Description'",
    "text 6500 2500 'Topic'",
    "text 9200 2500 'Reason'",
    "text 10000 2500 'Q\\Bank'",
    "width 5",
    "line 700 2800 10500 2800",
    "regular",
};

// The expected opening of every report: the title, the score line at y 2000, then the headings.
std::vector<std::string> Title(const std::string& line) {
    std::vector<std::string> ops = {"size 20", "bold",    "text 3500 1000 'Result Statistics'",
                                    "size 12", "regular", "text 700 2000 '" + line + "'"};
    ops.insert(ops.end(), kHeadings.begin(), kHeadings.end());
    return ops;
}

// The number column of the printed rows, page by page: {" 3 @2900", ...}.
std::vector<std::vector<std::string>> RowsByPage(const std::vector<std::string>& log) {
    // The list starts with one page, so rows logged before the first "page" operation land on page
    // one.
    std::vector<std::vector<std::string>> pages(1);
    for (const std::string& op : log) {
        if (op == "page") {
            pages.emplace_back();
        }
        int y = 0;
        char number[16] = {};
        // Only text in the number column (x 700) at or below the first row height of 2900 counts
        // as a row, so the heading at 2500 is skipped; at most 15 characters are read.
        if (std::sscanf(op.c_str(), "text 700 %d '%15[^']'", &y, number) == 2 && y >= 2900) {
            pages.back().push_back(std::string(number) + "@" + std::to_string(y));
        }
    }
    return pages;
}

class PrintResultReportTest : public ::testing::Test {
protected:
    std::vector<std::string> Print(std::string_view answers) {
        SeatPaper(state->exam, answers);
        state->test.PassMark = 75;
        const ScoreLine score = MarkPaper(state->exam, state->test, state->results);
        // Every position gets an area text, so row n shows "Area n" in the Description column.
        for (std::size_t i = 0; i < kPaperCapacity; ++i) {
            state->results.AreaText[i] = "Area " + std::to_string(i + 1);
        }
        std::vector<std::string> log;
        test::RecordingPrinter printer(log);
        PrintResultReport(printer, state->exam, state->results,
                          {"PPL Air Law", score.percentage, score.verdict});
        return log;
    }

    std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
};

TEST_F(PrintResultReportTest, AllCorrectPrintsTheHeadingsAndNoRows) {
    std::vector<std::string> expected = Title("PPL Air Law  Test Percentage =  100 %    Passed");
    expected.push_back("end");
    EXPECT_EQ(Print(Answers(40, 'r')), expected);
}

TEST_F(PrintResultReportTest, ARowPrintsItsFiveColumnsAtTheRowsHeight) {
    const std::vector<std::string> log = Print("rrw" + Answers(37, 'r'));
    // Skips the title's operations; their count does not depend on the score text, so Title("")
    // gives the right length.
    const std::vector<std::string> row(log.begin() + static_cast<long>(Title("").size()),
                                       log.end());
    // Position 3 is the only wrong answer, so it is the only row: all five columns at y 2900, with
    // the bank number at x 10300 rather than the heading's 10000.
    EXPECT_EQ(row, (std::vector<std::string>{"text 700 2900 ' 3 '", "text 1200 2900 'Area 3'",
                                             "text 6500 2900 'Set0'", "text 9200 2900 'Wrong'",
                                             "text 10300 2900 ' 3 '", "end"}));
}

struct LayoutCase {
    const char* name;
    std::string answers;
    std::vector<std::vector<std::string>> pages; // numbers and heights of the printed rows
};

// `count` rows numbered from `firstNumber` by `step`, the first on report row `firstRow`.
std::vector<std::string> Rows(int firstNumber, int count, int step = 1, int firstRow = 0) {
    std::vector<std::string> rows;
    // Each row sits 250 units below the last: Rows(3, 10, 3) gives " 3 @2900", " 6 @3150" and so
    // on up to " 30 @5150".
    for (int k = 0; k < count; ++k) {
        rows.push_back(" " + std::to_string(firstNumber + k * step) + " @" +
                       std::to_string(2900 + 250 * (firstRow + k)));
    }
    return rows;
}

std::string Repeat(std::string_view pattern, int times) {
    std::string answers;
    for (int k = 0; k < times; ++k) {
        answers += pattern;
    }
    return answers;
}

std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class ReportLayout : public PrintResultReportTest,
                     public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ReportLayout, RowsFallOnTheirPages) {
    EXPECT_EQ(RowsByPage(Print(GetParam().answers)), GetParam().pages);
}

INSTANTIATE_TEST_SUITE_P(
    Papers, ReportLayout,
    ::testing::Values(
        // Every third of 30 questions, then 10 right: rows 3, 6, ... 30 at y 2900 to 5150.
        LayoutCase{"q40_ten_rows", Repeat("rr-", 10) + Answers(10, 'r'), {Rows(3, 10, 3)}},
        LayoutCase{"q60_fifteen_rows_on_one_page",
                   Answers(35, 'r') + Answers(10, 'w') + Answers(10, 'r') + Answers(5, '-'),
                   {Concat(Rows(36, 10), Rows(56, 5, 1, 10))}},
        LayoutCase{"q60_page2_from_the_first_wrong_of_the_second_half",
                   Answers(45, 'w') + Answers(5, 'r') + Answers(10, 'w'),
                   {Rows(1, 45), Rows(51, 10)}},
        LayoutCase{"q50_page2_without_rows", Answers(45, 'w') + Answers(5, 'r'), {Rows(1, 45), {}}},
        LayoutCase{"q100_positions_from_90_never_printed",
                   Answers(100, 'w'),
                   {Rows(1, 45), Rows(46, 45)}}),
    test::CaseName{});

TEST_F(PrintResultReportTest, PrintingTwiceGivesTheSameReport) {
    const std::vector<std::string> first = Print(Answers(45, 'w') + Answers(15, '-'));
    std::vector<std::string> again;
    test::RecordingPrinter printer(again);
    // The score passed here matches the first print's (0 right, Failed), so the two logs must be
    // identical.
    PrintResultReport(printer, state->exam, state->results, {"PPL Air Law", "0", "Failed"});
    EXPECT_EQ(again, first);
    // PrintedRows ends at 60, which here is both the question count and the number of rows
    // printed.
    EXPECT_EQ(state->results.PrintedRows, 60);
}

TEST(ReportNumber, ABlankBeforeAndAfterTheDigits) {
    EXPECT_EQ(ReportNumber(7), " 7 ");
    EXPECT_EQ(ReportNumber(1234), " 1234 ");
    // A negative number gets no leading blank: the sign takes its place, giving "-3 ".
    EXPECT_EQ(ReportNumber(-3), "-3 ");
}

} // namespace
} // namespace corvane
