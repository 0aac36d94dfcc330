#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace corvane {

inline constexpr std::size_t kFigureTableCapacity = 501;
inline constexpr int kFigureIndexFields = 11; // entries 0..10, listed as Fig.1 .. Fig.11

struct FigureTables {
    std::array<std::string, kFigureTableCapacity> QuestionFigures{};
    std::array<std::string, kFigureTableCapacity> AnswerFigures{};
    std::string ChosenFigure;
    int16_t ChosenFigureKind = 0; // 1: from QuestionFigures, anything else: AnswerFigures
};

} // namespace corvane
