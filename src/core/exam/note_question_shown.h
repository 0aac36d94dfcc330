#pragma once

namespace corvane {

struct ExamTables;

// The question display has drawn the question at CurrentQuestion: LastShownQuestion follows
// it, so that the next move knows which number box it leaves.
void NoteQuestionShown(ExamTables& exam);

} // namespace corvane
