#include "bank_rules.h"

#include "code_page.h"

#include <cmath>

namespace corvane {

std::string_view LevelName(Level level) {
    switch (level) {
    case Level::High:
        return "High";
    case Level::Medium:
        return "Medium";
    case Level::Low:
        return "Low";
    }
    return {};
}

std::optional<Level> LevelNamed(std::string_view text) {
    for (const Level level : kLevels) {
        if (text == LevelName(level)) {
            return level;
        }
    }
    return std::nullopt;
}

std::string LowerCaseLevelName(Level level) {
    return AsciiLower(LevelName(level));
}

int AnswerBoxIndex(std::string_view letter) {
    for (std::size_t box = 0; box < kAnswerBoxCount; ++box) {
        if (letter == kAnswerLetters[box]) {
            return static_cast<int>(box);
        }
    }
    return -1;
}

std::string_view AnswerLetter(std::size_t box) {
    return kAnswerLetters.at(box);
}

bool IsCorrectablePoints(double points) {
    return points == std::floor(points) && points >= kFewestPoints && points <= kMostPoints;
}

} // namespace corvane
