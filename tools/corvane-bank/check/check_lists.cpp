/*
 * Reads every field of a list file, applies the program's capacity and its cut-off at the first
 * empty field, and returns the plain names the program would list. Each problem is reported on the
 * way. The result is empty when the file does not open or holds too many fields.
 */
#include "tools/corvane-bank/check/check_lists.h"

#include "core/bank/bank_rules.h"

#include <algorithm>

namespace corvane::tool {

std::vector<std::string> CheckedList(CheckContext& check, const std::string& path,
                                     const std::string& entry) {
    // The plural just adds "s", so "area" gives "areas".
    const std::string entries = entry + "s";
    auto reader = check.OpenFields(path);
    if (!reader) {
        return {};
    }
    std::vector<std::string> fields;
    // lines[i] is the line of fields[i]; the erase below trims only the tail, so the pairing still
    // holds.
    std::vector<std::size_t> lines;
    while (!reader->AtEnd()) {
        lines.push_back(reader->Line());
        fields.push_back(reader->ReadText());
    }
    check.ReportUnclosedQuote(*reader);
    // Over capacity nothing is returned, so no name is checked.
    if (fields.size() > kCategoryCapacity) {
        check.Add(path, "holds " + std::to_string(fields.size()) +
                            " fields, the program reads at most " +
                            std::to_string(kCategoryCapacity));
        return {};
    }
    // With fields A, "", B, C, the first empty field is field 2 and the message names 2 hidden
    // entries; only A remains. Trailing empty fields alone, as in A, B, "", hide nothing and give
    // no message.
    const auto firstEmpty = std::find(fields.begin(), fields.end(), std::string());
    const auto hidden = std::count_if(firstEmpty, fields.end(),
                                      [](const std::string& field) { return !field.empty(); });
    if (hidden > 0) {
        check.Add(path, "field " + std::to_string(firstEmpty - fields.begin() + 1) +
                            " is empty: the program does not list the " + std::to_string(hidden) +
                            " " + entries + " after it");
    }
    fields.erase(firstEmpty, fields.end());
    // This also fires when the very first field is empty.
    if (fields.empty()) {
        check.Add(path, "lists no " + entries);
    }
    std::vector<std::string> plain;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // Names that are not plain are dropped from the result, while the rest are still returned.
        if (check.CheckPlainName(path, lines[i], entry + " name", fields[i])) {
            plain.push_back(fields[i]);
        }
    }
    return plain;
}

} // namespace corvane::tool
