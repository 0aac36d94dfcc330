/*
 * Applies a click on an answer button to the current question. An existing answer is cleared
 * whatever the box. Otherwise the box letter is stored and any tag on the question is removed.
 */
#include "record_answer.h"

#include "exam_tables.h"
#include "tag_questions.h"

#include <string>

namespace corvane {

AnswerOutcome RecordAnswer(ExamTables& exam, std::string_view letter) {
    const auto i = static_cast<std::size_t>(exam.CurrentQuestion);
    if (!exam.CandidateAnswer[i].empty()) {
        exam.CandidateAnswer[i].clear();
        return AnswerOutcome::Cleared;
    }
    exam.CandidateAnswer[i] = std::string(letter);
    if (IsTagged(exam, i)) {
        exam.TagState[i] = kUntagged;
        return AnswerOutcome::RecordedAndUntagged;
    }
    return AnswerOutcome::Recorded;
}

} // namespace corvane
