#pragma once

namespace corvane {

struct ExamTables;
class RandomSource;

// Chooses, once per examination, the answer box in which each question shows its correct
// answer (ShownCorrectLetter): uniformly among a to d for a four-answer question, among a to c
// when AnswerTextD is empty. Stops at the first empty CorrectLetter. The draws come from the
// program's one engine, which is never re-seeded here: seeding from the clock per question
// would give questions drawn in the same clock tick the same box.
void DrawAnswerOrder(ExamTables& exam, RandomSource& random);

} // namespace corvane
