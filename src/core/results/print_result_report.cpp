/*
 * Lays out the result report on a ReportPrinter. Page 1 holds the title, the test-name line, the
 * column headings with a rule under them, and a row for each first-half position that is not
 * Correct. Second-half rows follow, and page 2 is started once 45 rows have been counted.
 * PrintedRows counts rows toward that break and ReportRow gives each row its y. Both live in
 * ResultTables and are reset at the start of every printing.
 */
#include "print_result_report.h"

#include "core/exam/exam_tables.h"
#include "core/platform/report_printer.h"
#include "mark_paper.h"
#include "result_tables.h"

namespace corvane {

namespace {

// Positions 0 to 44 form the first half and 45 to 89 the second. At 250 twips per row from 2900,
// the 45th row prints at y 13900.
constexpr int kHalf = 45;     // rows on page 1, and positions in each half
constexpr int kRowTop = 2900; // y of row 0
constexpr int kRowHeight = 250;

struct Column {
    int x;
    const char* heading;
};
constexpr Column kNumber{700, "No."};
constexpr Column kDescription{1200, "Description"};
constexpr Column kTopic{6500, "Topic"};
constexpr Column kReason{9200, "Reason"};
constexpr Column kBank{10000, "Q\\Bank"};
constexpr int kBankValueX = 10300; // the values stand right of their heading

void PrintAt(ReportPrinter& printer, int x, int y, std::string_view text) {
    printer.MoveTo(x, y);
    printer.PrintText(text);
}

void PrintTitle(ReportPrinter& printer, int x, std::string_view title) {
    printer.SetFontSize(20);
    printer.SetBold(true);
    PrintAt(printer, x, 1000, title);
}

void PrintHeadings(ReportPrinter& printer) {
    printer.SetFontSize(10);
    printer.SetBold(true);
    for (const Column& column : {kNumber, kDescription, kTopic, kReason, kBank}) {
        PrintAt(printer, column.x, 2500, column.heading);
    }
    printer.SetLineWidth(5);
    printer.DrawLine(700, 2800, 10500, 2800);
    printer.SetBold(false);
}

void PrintRow(ReportPrinter& printer, const ExamTables& exam, const ResultTables& results,
              std::size_t position) {
    // A row's y comes from ReportRow, not from its paper position: ReportRow 3 prints at 2900 +
    // 750 = 3650.
    const int y = kRowTop + kRowHeight * results.ReportRow;
    PrintAt(printer, kNumber.x, y, ReportNumber(static_cast<int>(position) + 1));
    PrintAt(printer, kDescription.x, y, results.AreaText[position]);
    PrintAt(printer, kTopic.x, y, exam.QuestionSetName[position]);
    PrintAt(printer, kReason.x, y, results.QuestionResult[position]);
    PrintAt(printer, kBankValueX, y, ReportNumber(exam.QuestionBankNo[position]));
}

} // namespace

std::string ReportNumber(int value) {
    // The value is negated in 64 bits so that the lowest int still has a magnitude to print. For
    // example, 7 gives " 7 " and -7 gives "-7 ".
    return (value < 0 ? "-" : " ") + std::to_string(value < 0 ? -int64_t{value} : value) + " ";
}

void PrintResultReport(ReportPrinter& printer, const ExamTables& exam, ResultTables& results,
                       const ReportHeading& heading) {
    PrintTitle(printer, 3500, "Result Statistics");
    printer.SetFontSize(12);
    printer.SetBold(false);
    PrintAt(printer, 700, 2000,
            heading.testName + "  Test Percentage =  " + heading.percentage + " %    " +
                heading.verdict);
    PrintHeadings(printer);

    results.PrintedRows = 0;
    results.ReportRow = 0;
    // In the first half, every position that is not Correct is counted and moves ReportRow down,
    // even one holding no question. Such a position leaves a blank row.
    for (std::size_t i = 0; i < kHalf; ++i) {
        if (results.QuestionResult[i] == kCorrect) {
            continue;
        }
        ++results.PrintedRows;
        if (!exam.QuestionSetName[i].empty()) {
            PrintRow(printer, exam, results, i);
        }
        ++results.ReportRow;
    }

    // The second half is printed only when position 45 holds a question.
    if (!exam.QuestionSetName[kHalf].empty()) {
        // PrintedRows stands still over the empty positions past the paper, so page 2 is
        // started once, not again at each of them.
        bool secondPage = false;
        for (std::size_t i = kHalf; i < 2 * kHalf; ++i) {
            if (results.QuestionResult[i] == kCorrect) {
                continue;
            }
            // The break needs PrintedRows at 45. Suppose 5 first-half answers were Correct, so
            // PrintedRows is 40. The next five second-half questions then continue page 1 at
            // ReportRow 40 to 44, and the sixth starts page 2 at ReportRow 0.
            if (results.PrintedRows == kHalf && !secondPage) {
                secondPage = true;
                printer.NewPage();
                PrintTitle(printer, 4000, "Result Statistics Page 2");
                PrintHeadings(printer);
                results.ReportRow = 0;
            }
            // Past the paper's end a position prints nothing and is not counted, but ReportRow
            // still advances.
            if (!exam.QuestionSetName[i].empty()) {
                ++results.PrintedRows;
                PrintRow(printer, exam, results, i);
            }
            ++results.ReportRow;
        }
    }
    // EndDocument is reached only when no printer call has thrown. After a PrinterError the
    // document is left unfinished for the caller to abandon.
    printer.EndDocument();
}

} // namespace corvane
