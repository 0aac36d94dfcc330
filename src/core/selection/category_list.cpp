/*
 * Fills a fixed-size category list from a field file, and gives the part of a list that is shown.
 */
#include "category_list.h"

#include "core/bank/bank_error.h"
#include "core/bank/field_reader.h"

namespace corvane {

void ReadCategoryFile(std::array<std::string, kCategoryCapacity>& list, const DataRoot& root,
                      const std::string& windowsPath) {
    FieldReader reader = FieldReader::Open(root, windowsPath);
    for (std::size_t i = 0; !reader.AtEnd(); ++i) {
        // The check runs only while another field remains, so a file with exactly as many fields
        // as entries is accepted.
        if (i >= list.size()) {
            throw BankError("more than " + std::to_string(list.size()) + " fields", windowsPath);
        }
        list[i] = reader.ReadText();
    }
}

std::vector<std::string> ShownEntries(const std::array<std::string, kCategoryCapacity>& list) {
    std::vector<std::string> shown;
    for (const std::string& entry : list) {
        if (entry.empty()) {
            break;
        }
        shown.push_back(entry);
    }
    return shown;
}

} // namespace corvane
