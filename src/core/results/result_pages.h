#pragma once

#include <array>
#include <string>

namespace corvane {

class DataRoot;
struct ExamTables;
struct ResultTables;

inline constexpr int kRowsPerPage = 27;

// One row of the result grid: the question at paper position base + row.
struct ResultRow {
    bool marked = false; // a verdict stands at the position; otherwise every cell is empty
    std::string number;  // 1-based position, bare decimal
    std::string topic;   // QuestionSetName
    std::string result;  // QuestionResult
    std::string bankNo;  // QuestionBankNo, decimal
};
using ResultRows = std::array<ResultRow, kRowsPerPage>;

ResultRows PageRows(const ExamTables& exam, const ResultTables& results, int base);

// Which of the two paging buttons a page offers; Print and End are always there.
enum class PagingButton { None, NextPage, FirstPage };

// Page 1 as marking draws it.
PagingButton FirstPagePaging(const ResultTables& results);

struct ShownPage {
    int base = 0; // paper position of the page's first row: 0, 27 or 54
    PagingButton paging = PagingButton::None;
};

// Next Page: moves the page state on to page 2, or to page 3 when page 2 was on screen and the
// paper goes beyond it.
ShownPage NextResultPage(ResultTables& results);
// First Page: page 1 again (marking then redraws it).
void ReturnToFirstPage(ResultTables& results);

// The area-of-knowledge column of a page, from each row's Area.txt (first field only). A row
// whose file cannot be read shows an empty cell and keeps its AreaText; nothing is reported.
using AreaColumn = std::array<std::string, kRowsPerPage>;
AreaColumn LoadAreasFirstPage(const ExamTables& exam, ResultTables& results, const DataRoot& root);
AreaColumn LoadAreasNextPage(const ExamTables& exam, ResultTables& results, const DataRoot& root,
                             const ShownPage& page);

} // namespace corvane
