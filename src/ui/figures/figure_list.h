#pragma once

#include "core/figures/figure_index.h"

#include <string_view>

class QComboBox;

namespace corvane {

// A figure list after its index file was read: the items Fig.n of the listing, none selected,
// and the list's caption as its text, or an empty text when the file could not be read whole.
void ShowFigureListing(QComboBox& list, const FigureListing& listing, std::string_view caption);

// The figure entry of the list's chosen item; nothing when no item is chosen.
std::optional<int> ChosenFigureEntry(const QComboBox& list);

} // namespace corvane
