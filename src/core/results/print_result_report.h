#pragma once

#include <string>

namespace corvane {

class ReportPrinter;
struct ExamTables;
struct ResultTables;

// What the report's second line says: the test's name as the exam window shows it, and the
// percentage and verdict as the result window shows them.
struct ReportHeading {
    std::string testName;
    std::string percentage;
    std::string verdict;
};

// A number as the report prints it: a blank (or the minus sign) before the digits and a blank
// after them.
std::string ReportNumber(int value);

// Prints the result report: the title, the test-name line, the headings and the rule, and a
// row for every position before 90 that was not answered correctly, page 2 starting before the
// 46th row when that row comes from the second half of the paper. Uses PrintedRows and
// ReportRow, both from 0 at every printing. A PrinterError passes through; the caller abandons
// the document.
void PrintResultReport(ReportPrinter& printer, const ExamTables& exam, ResultTables& results,
                       const ReportHeading& heading);

} // namespace corvane
