#pragma once

namespace corvane {

struct ExamTables;

// "<< Previous Question": false, and nothing changes, on the first question.
bool MoveToPreviousQuestion(ExamTables& exam);
// "Next Question >>": false, and nothing changes, on the last question of the paper.
bool MoveToNextQuestion(ExamTables& exam);
// A click on number box `index`: false, and nothing changes, for a box without a question
// (beyond the paper, or beyond the 96 boxes).
bool JumpToQuestion(ExamTables& exam, int index);

} // namespace corvane
