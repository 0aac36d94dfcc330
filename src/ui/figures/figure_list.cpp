#include "figure_list.h"

#include "ui/common/bank_text.h"

#include <QComboBox>

namespace corvane {

namespace {

// The list has these items, none chosen, and shows this text.
bool Shows(const QComboBox& list, const QStringList& items, const QString& text) {
    if (list.count() != items.size() || list.currentIndex() != -1 || list.currentText() != text) {
        return false;
    }
    for (int i = 0; i < items.size(); ++i) {
        if (list.itemText(i) != items[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

void ShowFigureListing(QComboBox& list, const FigureListing& listing, std::string_view caption) {
    QStringList items;
    for (int entry : listing.entries) {
        items << FromBankText(FigureItemLabel(entry));
    }
    const QString text = listing.complete ? FromBankText(caption) : QString();
    // A move between questions with the same figures (most have none) leaves the list as it
    // is: filling it anew repaints it, and a list coloured by style sheet is drawn afresh.
    if (Shows(list, items, text)) {
        return;
    }
    list.clear();
    list.addItems(items);
    // Adding the first item selects it; the list shows its caption until a figure is chosen.
    list.setCurrentIndex(-1);
    list.setEditText(text);
}

std::optional<int> ChosenFigureEntry(const QComboBox& list) {
    const int index = list.currentIndex();
    if (index < 0) {
        return std::nullopt;
    }
    return FigureEntryOfLabel(ToBankText(list.itemText(index)));
}

} // namespace corvane
