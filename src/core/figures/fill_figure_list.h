#pragma once

#include "figure_index.h"

namespace corvane {

class DataRoot;
struct ExamTables;
struct FigureTables;
struct ResultTables;

inline constexpr std::string_view kExamFigureCaption = "Graphic Figures";
inline constexpr std::string_view kQuestionGraphicsCaption = "Question Graphics";
inline constexpr std::string_view kAnswerGraphicsCaption = "Answer Graphics";

// The exam window's figure list for the question at CurrentQuestion: its FigArray.txt read
// into QuestionFigures.
FigureListing FillFigureList(const ExamTables& exam, FigureTables& figures, const DataRoot& root);

// The references window's lists for the question under review: its FigArray.txt read into
// QuestionFigures, its AnsFigArray.txt into AnswerFigures. The folder is that of the reviewed
// question's set name and of the bank number its result row shows; a row without them reads
// nothing and gives an incomplete listing.
FigureListing FillQuestionFigureList(const ExamTables& exam, const ResultTables& results,
                                     FigureTables& figures, const DataRoot& root,
                                     std::string_view bankNoCell);
FigureListing FillAnswerFigureList(const ExamTables& exam, const ResultTables& results,
                                   FigureTables& figures, const DataRoot& root,
                                   std::string_view bankNoCell);

} // namespace corvane
