/*
 * Reads a figure index file field by field into a names table and lists the entries that hold a
 * name. It also converts between entries and their Fig.n list labels, where label n stands for
 * entry n - 1.
 */
#include "figure_index.h"

#include "core/bank/bank_error.h"
#include "core/bank/field_reader.h"

#include <charconv>

namespace corvane {

namespace {

constexpr std::string_view kItemPrefix = "Fig.";

} // namespace

FigureListing ReadFigureIndex(const DataRoot& root, const std::string& indexPath,
                              FigureNames& names) {
    FigureListing listing;
    // A BankError from the open or from any read ends the loop. Names and entries read before it
    // are kept, and complete stays false.
    try {
        FieldReader reader = FieldReader::Open(root, indexPath);
        for (int k = 0; k < kFigureIndexFields; ++k) {
            auto& name = names[static_cast<std::size_t>(k)];
            name = reader.ReadText();
            if (!name.empty()) {
                listing.entries.push_back(k);
            }
        }
        listing.complete = true;
    } catch (const BankError&) {
        listing.complete = false;
    }
    return listing;
}

std::string FigureItemLabel(int entry) {
    return std::string(kItemPrefix) + std::to_string(entry + 1);
}

std::optional<int> FigureEntryOfLabel(std::string_view label) {
    // The prefix test is case-sensitive, so fig.3 is not a label.
    if (label.substr(0, kItemPrefix.size()) != kItemPrefix) {
        return std::nullopt;
    }
    const std::string_view digits = label.substr(kItemPrefix.size());
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The rest of the label must be digits only, giving a number from 1 to kFigureIndexFields.
    // Fig.3 and Fig.03 give entry 2. Fig.3x, Fig., Fig.0 and Fig.-1 give nothing.
    if (error != std::errc() || end != digits.data() + digits.size() || number < 1 ||
        number > kFigureIndexFields) {
        return std::nullopt;
    }
    return number - 1;
}

} // namespace corvane
