/*
 * Records a choice in a figure list. The entry goes into ChosenFigure as decimal text and the
 * list's kind into ChosenFigureKind.
 */
#include "choose_figure.h"

#include "figure_tables.h"

#include <string>

namespace corvane {

void ChooseFigure(FigureTables& figures, int entry, int16_t kind) {
    figures.ChosenFigure = std::to_string(entry);
    figures.ChosenFigureKind = kind;
}

} // namespace corvane
