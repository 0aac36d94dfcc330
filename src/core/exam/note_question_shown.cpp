/*
 * Copies CurrentQuestion into LastShownQuestion once the display has drawn it.
 */
#include "note_question_shown.h"

#include "exam_tables.h"

namespace corvane {

void NoteQuestionShown(ExamTables& exam) {
    exam.LastShownQuestion = exam.CurrentQuestion;
}

} // namespace corvane
