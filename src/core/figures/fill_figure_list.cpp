#include "fill_figure_list.h"

#include "core/bank/bank_paths.h"
#include "core/exam/exam_tables.h"
#include "figure_tables.h"

namespace corvane {

FigureListing FillFigureList(const ExamTables& exam, FigureTables& figures, const DataRoot& root) {
    const auto i = static_cast<std::size_t>(exam.CurrentQuestion);
    if (i >= kPaperCapacity) {
        return {};
    }
    const std::string path =
        bank_paths::RefsFile(exam.QuestionSetName[i], exam.QuestionBankNo[i], "FigArray.txt");
    return ReadFigureIndex(root, path, figures.QuestionFigures);
}

} // namespace corvane
