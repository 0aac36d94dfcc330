/*
 * Fills the examination tables with a seated paper built from a string of answer kinds;
 * UnansweredPaper and Answers are shorthands built on SeatPaper.
 */
#include "paper_fixture.h"

#include "core/bank/number_text.h"
#include "core/exam/exam_tables.h"

namespace corvane::test {

void SeatPaper(ExamTables& exam, std::string_view answers, std::string_view points) {
    int32_t total = 0;
    // Characters past kPaperCapacity are ignored, so a long answer string seats only the first
    // kPaperCapacity questions.
    for (std::size_t i = 0; i < answers.size() && i < kPaperCapacity; ++i) {
        exam.QuestionLevel[i] = "Medium";
        exam.QuestionPoints[i] = std::string(points);
        exam.QuestionSetName[i] = "Set" + std::to_string(i / 10);
        exam.QuestionBankNo[i] = static_cast<int16_t>(i + 1);
        exam.QuestionText[i] = "Question " + std::to_string(i + 1);
        exam.CorrectLetter[i] = "a";
        exam.ShownCorrectLetter[i] = "a";
        // Any character other than 'r' or 'w' leaves the answer empty, as '-' does.
        exam.CandidateAnswer[i] = answers[i] == 'r' ? "a" : answers[i] == 'w' ? "b" : "";
        // The same LeadingNumber(points) is added once per seated question, so the total grows
        // with the number of questions seated, whatever their answers.
        total += static_cast<int32_t>(LeadingNumber(points));
    }
    exam.TotalPoints = total;
}

std::unique_ptr<ExamTables> UnansweredPaper(std::size_t count) {
    auto exam = std::make_unique<ExamTables>();
    SeatPaper(*exam, std::string(count, '-'));
    return exam;
}

std::string Answers(int n, char kind) {
    return std::string(static_cast<std::size_t>(n), kind);
}

} // namespace corvane::test
