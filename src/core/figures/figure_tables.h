#pragma once

#include "core/bank/bank_rules.h"

#include <array>
#include <cstdint>
#include <string>

namespace corvane {

inline constexpr std::size_t kFigureTableCapacity = 501;

// ChosenFigureKind of the lists that show QuestionFigures, and of the answer-figure list.
inline constexpr int16_t kQuestionFigureKind = 1;
inline constexpr int16_t kAnswerFigureKind = 0;

struct FigureTables {
    std::array<std::string, kFigureTableCapacity> QuestionFigures{};
    std::array<std::string, kFigureTableCapacity> AnswerFigures{};
    std::string ChosenFigure;
    int16_t ChosenFigureKind = 0; // kQuestionFigureKind: QuestionFigures, other: AnswerFigures
};

} // namespace corvane
