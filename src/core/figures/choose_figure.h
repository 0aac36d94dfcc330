#pragma once

#include <cstdint>

namespace corvane {

struct FigureTables;

// A figure chosen in a figure list: entry `entry` of QuestionFigures (kind 1) or of
// AnswerFigures (any other kind), which the unmasking reads from ChosenFigure.
void ChooseFigure(FigureTables& figures, int entry, int16_t kind);

} // namespace corvane
