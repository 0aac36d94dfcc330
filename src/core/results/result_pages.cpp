/*
 * Builds the result window's pages of 27 rows from the marked paper. PageRows turns positions base
 * to base + 26 into grid rows. The paging functions move ResultPage and ThirdPagePending between
 * pages 1, 2 and 3. The area loaders fill the area column from each question's Area.txt and also
 * store the text in AreaText, where the printed report reads it. NextResultPage runs once per Next
 * Page press: page 3 is reached only through the pending flag that the press showing page 2 leaves
 * set.
 */
#include "result_pages.h"

#include "core/bank/bank_error.h"
#include "core/bank/bank_paths.h"
#include "core/bank/field_reader.h"
#include "core/exam/exam_tables.h"
#include "result_tables.h"

#include <optional>

namespace corvane {

namespace {

// Page 2 starts at position 27 and page 3 at position 54.
constexpr int kSecondPageBase = kRowsPerPage;
constexpr int kThirdPageBase = 2 * kRowsPerPage;

std::optional<std::string> ReadAreaText(const DataRoot& root, const std::string& setName,
                                        int bankNo) {
    // Any BankError from the path or the reader, and also an empty file, give no text. The row
    // then keeps its earlier AreaText.
    try {
        FieldReader reader =
            FieldReader::Open(root, bank_paths::RefsFile(setName, bankNo, "Area.txt"));
        if (reader.AtEnd()) {
            return std::nullopt;
        }
        return reader.ReadText();
    } catch (const BankError&) {
        return std::nullopt;
    }
}

AreaColumn LoadAreas(const ExamTables& exam, ResultTables& results, const DataRoot& root,
                     int base) {
    AreaColumn column;
    for (std::size_t r = 0; r < column.size(); ++r) {
        // base is 0, 27 or 54, so p reaches at most 80.
        const std::size_t p = static_cast<std::size_t>(base) + r;
        if (std::optional<std::string> area =
                ReadAreaText(root, exam.QuestionSetName[p], exam.QuestionBankNo[p])) {
            column[r] = *area;
            results.AreaText[p] = std::move(*area);
        }
    }
    return column;
}

} // namespace

ResultRows PageRows(const ExamTables& exam, const ResultTables& results, int base) {
    ResultRows rows;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::size_t p = static_cast<std::size_t>(base) + r;
        // A position with no verdict leaves an unmarked row with every cell empty, so positions
        // past the paper show as blank rows.
        if (results.QuestionResult[p].empty()) {
            continue;
        }
        rows[r] = {true, std::to_string(p + 1), exam.QuestionSetName[p], results.QuestionResult[p],
                   std::to_string(exam.QuestionBankNo[p])};
    }
    return rows;
}

PagingButton FirstPagePaging(const ResultTables& results) {
    // Page 2 exists only beyond 27 questions: a count of 28 offers Next Page, while 27 offers no
    // paging button.
    return results.QuestionCount > kRowsPerPage ? PagingButton::NextPage : PagingButton::None;
}

ShownPage NextResultPage(ResultTables& results) {
    ++results.ResultPage;
    // The flag set by the previous press sends this one to page 3, which offers First Page.
    if (results.ThirdPagePending == 1) {
        results.ThirdPagePending = 0;
        return {kThirdPageBase, PagingButton::FirstPage};
    }
    // A QuestionCount above 54 means a third page exists, so page 2 offers Next Page and sets the
    // flag. With 40 questions, page 2 offers First Page instead.
    if (results.QuestionCount > kThirdPageBase) {
        results.ThirdPagePending = 1;
        return {kSecondPageBase, PagingButton::NextPage};
    }
    return {kSecondPageBase, PagingButton::FirstPage};
}

void ReturnToFirstPage(ResultTables& results) {
    // Clearing the flag keeps a later Next Page from going straight to page 3.
    results.ResultPage = 0;
    results.ThirdPagePending = 0;
}

AreaColumn LoadAreasFirstPage(const ExamTables& exam, ResultTables& results, const DataRoot& root) {
    return LoadAreas(exam, results, root, 0);
}

AreaColumn LoadAreasNextPage(const ExamTables& exam, ResultTables& results, const DataRoot& root,
                             const ShownPage& page) {
    return LoadAreas(exam, results, root, page.base);
}

} // namespace corvane
