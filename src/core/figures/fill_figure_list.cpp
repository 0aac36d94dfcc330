#include "fill_figure_list.h"

#include "core/bank/bank_paths.h"
#include "core/exam/exam_tables.h"
#include "core/results/result_tables.h"
#include "figure_tables.h"

namespace corvane {

namespace {

FigureListing FillReviewedList(const ExamTables& exam, const ResultTables& results,
                               FigureNames& names, const DataRoot& root,
                               std::string_view bankNoCell, std::string_view indexFile) {
    const auto i = static_cast<std::size_t>(results.ReviewedQuestion);
    if (i >= kPaperCapacity || exam.QuestionSetName[i].empty() || bankNoCell.empty()) {
        return {};
    }
    return ReadFigureIndex(
        root, bank_paths::RefsFile(exam.QuestionSetName[i], bankNoCell, indexFile), names);
}

} // namespace

FigureListing FillFigureList(const ExamTables& exam, FigureTables& figures, const DataRoot& root) {
    const auto i = static_cast<std::size_t>(exam.CurrentQuestion);
    if (i >= kPaperCapacity) {
        return {};
    }
    const std::string path =
        bank_paths::RefsFile(exam.QuestionSetName[i], exam.QuestionBankNo[i], "FigArray.txt");
    return ReadFigureIndex(root, path, figures.QuestionFigures);
}

FigureListing FillQuestionFigureList(const ExamTables& exam, const ResultTables& results,
                                     FigureTables& figures, const DataRoot& root,
                                     std::string_view bankNoCell) {
    return FillReviewedList(exam, results, figures.QuestionFigures, root, bankNoCell,
                            "FigArray.txt");
}

FigureListing FillAnswerFigureList(const ExamTables& exam, const ResultTables& results,
                                   FigureTables& figures, const DataRoot& root,
                                   std::string_view bankNoCell) {
    return FillReviewedList(exam, results, figures.AnswerFigures, root, bankNoCell,
                            "AnsFigArray.txt");
}

} // namespace corvane
