#pragma once

#include <cstdint>

namespace corvane {

struct ExamTables;

// The sum of QuestionPoints over the paper (until the first empty QuestionLevel), kept whole
// after every addition with halves to even. The time allowed is twice this in minutes, so a
// points text that is not a number, a total of 0 or a total beyond 32 bits refuses the paper
// (PaperRefused) instead of giving a countdown without length.
int32_t ComputeTotalPoints(const ExamTables& exam);

} // namespace corvane
