/*
 * Moves CurrentQuestion for the navigation buttons and the number boxes. It changes only when the
 * target position holds a question. The return value says whether it moved.
 */
#include "move_question.h"

#include "exam_tables.h"

namespace corvane {

bool MoveToPreviousQuestion(ExamTables& exam) {
    if (exam.CurrentQuestion <= 0) {
        return false;
    }
    --exam.CurrentQuestion;
    return true;
}

bool MoveToNextQuestion(ExamTables& exam) {
    const auto next = static_cast<std::size_t>(exam.CurrentQuestion) + 1;
    // A position holds a question when its QuestionText is not empty. The capacity test comes
    // first, so position 101 is never read.
    if (next >= kPaperCapacity || exam.QuestionText[next].empty()) {
        return false;
    }
    ++exam.CurrentQuestion;
    return true;
}

bool JumpToQuestion(ExamTables& exam, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= kNumberBoxCount ||
        exam.QuestionText[static_cast<std::size_t>(index)].empty()) {
        return false;
    }
    exam.CurrentQuestion = static_cast<int16_t>(index);
    return true;
}

} // namespace corvane
