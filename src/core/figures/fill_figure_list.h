#pragma once

#include "figure_index.h"

namespace corvane {

class DataRoot;
struct ExamTables;
struct FigureTables;

inline constexpr std::string_view kExamFigureCaption = "Graphic Figures";

// The exam window's figure list for the question at CurrentQuestion: its FigArray.txt read
// into QuestionFigures.
FigureListing FillFigureList(const ExamTables& exam, FigureTables& figures, const DataRoot& root);

} // namespace corvane
