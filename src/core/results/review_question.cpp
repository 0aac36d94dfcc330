/*
 * Supplies the review of one result row. ChooseReviewedQuestion turns the grid row into a paper
 * position. The loaders then read that question's comments, question text and four answer texts
 * from the bank into ResultTables. ReviewedAnswerBoxes and ReviewAnswerLines build what the review
 * shows from those texts. ChooseReviewedQuestion must run first, with ResultPage already set,
 * because the other calls read ReviewedQuestion.
 */
#include "review_question.h"

#include "core/bank/bank_error.h"
#include "core/bank/bank_paths.h"
#include "core/bank/field_reader.h"
#include "core/bank/number_text.h"
#include "core/bank/read_question_text.h"
#include "core/exam/exam_tables.h"
#include "result_pages.h"
#include "result_tables.h"

namespace corvane {

void ChooseReviewedQuestion(ResultTables& results, int row) {
    results.ReviewedRow = static_cast<int16_t>(row);
    // Row 4 on ResultPage 2 gives position 4 + 27 * 2 = 58.
    results.ReviewedQuestion = static_cast<int16_t>(row + kRowsPerPage * results.ResultPage);
}

void LoadReferenceComments(const ExamTables& exam, ResultTables& results, const DataRoot& root,
                           std::string_view bankNoCell) {
    const auto position = static_cast<std::size_t>(results.ReviewedQuestion);
    // An empty row names no reference folder: no other question's file may stand in for it.
    if (results.ReviewedQuestion < 0 || results.ReviewedQuestion >= results.QuestionCount ||
        exam.QuestionSetName[position].empty() || bankNoCell.empty()) {
        throw BankError("the row shows no question of the paper");
    }
    FieldReader reader = FieldReader::Open(
        root, bank_paths::RefsFile(exam.QuestionSetName[position], bankNoCell, "Comments.txt"));
    // An empty Comments.txt is refused, so ReferenceComments keeps its earlier text rather than
    // being cleared.
    if (reader.AtEnd()) {
        throw BankError("empty file", reader.path());
    }
    results.ReferenceComments = reader.ReadText();
}

AnswerBoxes ReviewedAnswerBoxes(const ExamTables& exam, const ResultTables& results) {
    const auto position = static_cast<std::size_t>(results.ReviewedQuestion);
    // A negative ReviewedQuestion wraps to a large size_t and yields empty boxes.
    if (position >= kPaperCapacity) {
        return {};
    }
    return ShownAnswers({results.ReviewAnswerTextA, results.ReviewAnswerTextB,
                         results.ReviewAnswerTextC, results.ReviewAnswerTextD},
                        exam.CorrectLetter[position], exam.ShownCorrectLetter[position]);
}

AnswerLines ReviewAnswerLines(const ResultTables& results, std::string_view numberCell) {
    // The number cell is the 1-based position shown in the grid, so "3" reads position 2. Values
    // outside 1 to QuestionCount are refused before any indexing.
    const std::optional<double> number = WholeNumber(numberCell);
    if (!number || *number < 1 || *number > results.QuestionCount) {
        throw BankError("the row's number \"" + std::string(numberCell) +
                        "\" names no question of the paper");
    }
    const auto position = static_cast<std::size_t>(*number - 1);
    const std::string& answer = results.MarkedAnswer[position];
    return {answer.empty() ? "You did not answer this question."
                           : "Your answer was: (" + answer + ")",
            "The correct answer is: (" + results.MarkedCorrectLetter[position] + ")"};
}

void LoadReviewTexts(ResultTables& results, const DataRoot& root, std::string_view setName,
                     std::string_view bankNoText) {
    const auto bankNo = WholeNumber(bankNoText);
    if (!bankNo) {
        throw BankError("bank number \"" + std::string(bankNoText) + "\" is not a number");
    }
    using bank_paths::QuestionFile;
    // Question files are numbered from 0, so bank number 12 reads file number 11.
    const std::string fileNumber = DecimalText(*bankNo - 1);
    // All five texts are read before any is stored. A BankError from one of them therefore leaves
    // the earlier review texts whole.
    std::string question = ReadQuestionText(root, QuestionFile::Question, setName, fileNumber);
    std::string a = ReadQuestionText(root, QuestionFile::AnswerA, setName, fileNumber);
    std::string b = ReadQuestionText(root, QuestionFile::AnswerB, setName, fileNumber);
    std::string c = ReadQuestionText(root, QuestionFile::AnswerC, setName, fileNumber);
    std::string d = ReadQuestionText(root, QuestionFile::AnswerD, setName, fileNumber);
    results.ReviewQuestionText = std::move(question);
    results.ReviewAnswerTextA = std::move(a);
    results.ReviewAnswerTextB = std::move(b);
    results.ReviewAnswerTextC = std::move(c);
    results.ReviewAnswerTextD = std::move(d);
}

} // namespace corvane
