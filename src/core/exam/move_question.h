#pragma once

namespace corvane {

struct ExamTables;

// "<< Previous Question": false, and nothing changes, on the first question.
bool MoveToPreviousQuestion(ExamTables& exam);
// "Next Question >>": false, and nothing changes, on the last question of the paper.
bool MoveToNextQuestion(ExamTables& exam);

} // namespace corvane
