#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace corvane {

struct ExamTables;

// The sum of QuestionPoints over the paper (until the first empty QuestionLevel), kept whole
// after every addition with halves to even. The time allowed is twice this in minutes, so a
// points text that is not a number, a total of 0 or a total beyond 32 bits refuses the paper
// (PaperRefused) instead of giving a countdown without length.
int32_t ComputeTotalPoints(const ExamTables& exam);

// What "Points for this Question:" shows for the question at `position`: its points as a plain
// decimal number (" 2 " and "2.0" show 2); a text that is no number, which the start-up has
// refused already, as it is stored.
std::string QuestionPointsText(const ExamTables& exam, std::size_t position);

} // namespace corvane
