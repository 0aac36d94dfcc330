#pragma once

#include "selection_tables.h"

#include <string>
#include <vector>

namespace corvane {

class DataRoot;

// Reads the fields of a category file (Primary.txt or an area's list of tests) into list from
// index 0 on, until the end of the file. Throws BankError when the file is missing or
// unreadable, or holds more fields than the list has entries (after filling all of them).
void ReadCategoryFile(std::array<std::string, kCategoryCapacity>& list, const DataRoot& root,
                      const std::string& windowsPath);

// The entries a list shows: those before the first empty one.
std::vector<std::string> ShownEntries(const std::array<std::string, kCategoryCapacity>& list);

} // namespace corvane
