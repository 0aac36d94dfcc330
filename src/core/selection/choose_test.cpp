/*
 * Updates the selection tables with the chosen area's list of tests and with the area of a
 * confirmed test.
 */
#include "choose_test.h"

#include "category_list.h"
#include "core/bank/bank_paths.h"
#include "selection_tables.h"

namespace corvane {

void ReadTestList(SelectionTables& selection, const DataRoot& root, std::string_view area) {
    // Emptied first; otherwise a shorter file would leave the previous area's tests behind its
    // own.
    selection.TestList.fill(std::string());
    ReadCategoryFile(selection.TestList, root, bank_paths::CategoryFile(area));
}

const std::string& RememberArea(SelectionTables& selection, std::string_view area) {
    selection.SelectedArea = std::string(area);
    return selection.SelectedArea;
}

} // namespace corvane
