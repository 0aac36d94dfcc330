#pragma once

#include "figure_tables.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

class DataRoot;

using FigureNames = std::array<std::string, kFigureTableCapacity>;

// What a figure list shows after reading an index file.
struct FigureListing {
    // Entries whose field held a figure name, in order: the list's items Fig.(entry + 1).
    std::vector<int> entries;
    // False when the file was missing or ended before its eleventh field: the list then keeps
    // the items read so far and its edit text is emptied.
    bool complete = false;
};

// Reads the eleven fields of a figure index file (FigArray.txt, AnsFigArray.txt) into entries
// 0 to 10 of `names`. Entries a failed read did not reach keep their values. Nothing is
// reported: a failure only shows in the listing.
FigureListing ReadFigureIndex(const DataRoot& root, const std::string& indexPath,
                              FigureNames& names);

// "Fig." followed by entry + 1.
std::string FigureItemLabel(int entry);
// The entry an item label stands for: Fig.n is entry n - 1.
std::optional<int> FigureEntryOfLabel(std::string_view label);

} // namespace corvane
