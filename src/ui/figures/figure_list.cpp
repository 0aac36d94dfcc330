#include "figure_list.h"

#include "ui/common/bank_text.h"

#include <QComboBox>

namespace corvane {

void ShowFigureListing(QComboBox& list, const FigureListing& listing, std::string_view caption) {
    list.clear();
    for (int entry : listing.entries) {
        list.addItem(FromBankText(FigureItemLabel(entry)));
    }
    // Adding the first item selects it; the list shows its caption until a figure is chosen.
    list.setCurrentIndex(-1);
    list.setEditText(listing.complete ? FromBankText(caption) : QString());
}

std::optional<int> ChosenFigureEntry(const QComboBox& list) {
    const int index = list.currentIndex();
    if (index < 0) {
        return std::nullopt;
    }
    return FigureEntryOfLabel(ToBankText(list.itemText(index)));
}

} // namespace corvane
