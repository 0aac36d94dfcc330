#pragma once

#include "core/bank/bank_rules.h"

#include <array>
#include <string>
#include <string_view>

namespace corvane {

struct ExamTables;

// The texts of the answer boxes a to d, or the bank's answers a to d.
using AnswerBoxes = std::array<std::string, kAnswerBoxCount>;

// The swap rule: the bank answers at the correct letter and at the shown correct letter trade
// boxes, every other answer stays in its own box; equal letters show the bank order. A text
// that is no answer letter swaps nothing.
AnswerBoxes ShownAnswers(const AnswerBoxes& bankAnswers, std::string_view correctLetter,
                         std::string_view shownCorrectLetter);

// The same for the question at a paper position.
AnswerBoxes ShownAnswersAt(const ExamTables& exam, std::size_t position);

} // namespace corvane
