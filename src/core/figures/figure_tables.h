#pragma once

#include "core/bank/bank_rules.h"

#include <array>
#include <cstdint>
#include <string>

namespace corvane {

inline constexpr std::size_t kFigureTableCapacity = 501;

struct FigureTables {
    std::array<std::string, kFigureTableCapacity> QuestionFigures{};
    std::array<std::string, kFigureTableCapacity> AnswerFigures{};
    std::string ChosenFigure;
    int16_t ChosenFigureKind = 0; // 1: from QuestionFigures, anything else: AnswerFigures
};

} // namespace corvane
