#pragma once

#include <string>
#include <string_view>

namespace corvane {

class DataRoot;
struct SelectionTables;

// Choosing an area: TestList is emptied and the area's category file read into it. Throws
// BankError like ReadCategoryFile; the entries read before the failure stay.
void ReadTestList(SelectionTables& selection, const DataRoot& root, std::string_view area);

// Confirming a test: the area it was chosen from is remembered in SelectedArea, which the
// composer reads.
const std::string& RememberArea(SelectionTables& selection, std::string_view area);

} // namespace corvane
