/*
 * Reads a question's figure index into one of the figure lists. Every public entry point turns a
 * paper position and a bank number into a reference folder, then passes the index file name and
 * the target list to ReadFigureIndex through ReadIndexOf. The exam window uses CurrentQuestion and
 * the bank number kept in ExamTables. The references window uses ReviewedQuestion and the bank
 * number cell its result row shows. A position past the paper, or a folder that RefsFile refuses,
 * yields a default FigureListing and reads nothing.
 */
#include "fill_figure_list.h"

#include "core/bank/bank_error.h"
#include "core/bank/bank_paths.h"
#include "core/exam/exam_tables.h"
#include "core/results/result_tables.h"
#include "figure_tables.h"

namespace corvane {

namespace {

// A set name that names no folder lists nothing, as a missing index file does.
FigureListing ReadIndexOf(const DataRoot& root, std::string_view setName, std::string_view bankNo,
                          std::string_view indexFile, FigureNames& names) {
    // RefsFile throws BankError for a set name that names no folder. It is caught here, so the
    // caller gets an empty listing rather than an error.
    std::string path;
    try {
        path = bank_paths::RefsFile(setName, bankNo, indexFile);
    } catch (const BankError&) {
        return {};
    }
    return ReadFigureIndex(root, path, names);
}

FigureListing FillReviewedList(const ExamTables& exam, const ResultTables& results,
                               FigureNames& names, const DataRoot& root,
                               std::string_view bankNoCell, std::string_view indexFile) {
    // ReviewedQuestion is int16_t, so a negative value casts to a huge size_t and fails the
    // capacity check rather than indexing before the arrays.
    const auto i = static_cast<std::size_t>(results.ReviewedQuestion);
    if (i >= kPaperCapacity || exam.QuestionSetName[i].empty() || bankNoCell.empty()) {
        return {};
    }
    return ReadIndexOf(root, exam.QuestionSetName[i], bankNoCell, indexFile, names);
}

} // namespace

FigureListing FillFigureList(const ExamTables& exam, FigureTables& figures, const DataRoot& root) {
    // A negative CurrentQuestion wraps to a large size_t and is refused by this bound check.
    const auto i = static_cast<std::size_t>(exam.CurrentQuestion);
    if (i >= kPaperCapacity) {
        return {};
    }
    // Unlike the review lists, the bank number here is QuestionBankNo turned into decimal text,
    // and an empty set name is left for RefsFile to refuse.
    return ReadIndexOf(root, exam.QuestionSetName[i], std::to_string(exam.QuestionBankNo[i]),
                       "FigArray.txt", figures.QuestionFigures);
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
