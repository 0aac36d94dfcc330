/*
 * Implements the bank's lookup rules: level names both ways, answer letters and their box indexes,
 * the plain-name test for names that enter paths, and the points range the overshoot correction
 * can take out.
 */
#include "bank_rules.h"

#include "code_page.h"

#include <algorithm>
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
    // A value outside the enum gives an empty name.
    return {};
}

std::optional<Level> LevelNamed(std::string_view text) {
    // The comparison is exact, so "high" and "High " give nothing.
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
        // Exact match only: "A" gives -1.
        if (letter == kAnswerLetters[box]) {
            return static_cast<int>(box);
        }
    }
    return -1;
}

std::string_view AnswerLetter(std::size_t box) {
    // at throws std::out_of_range for a box above 3.
    return kAnswerLetters.at(box);
}

bool IsPlainName(std::string_view name) {
    const auto isControl = [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    };
    // "Air Law" passes. "a..b" fails, since any "..", not only a whole ".." name, is refused, and
    // so does an empty name.
    return !name.empty() && name.find_first_of("/\\:") == std::string_view::npos &&
           name.find("..") == std::string_view::npos &&
           std::none_of(name.begin(), name.end(), isControl);
}

bool IsCorrectablePoints(double points) {
    // 3.0 passes; 2.5 fails as not whole, and 0 and 6 fail as out of range.
    return points == std::floor(points) && points >= kFewestPoints && points <= kMostPoints;
}

} // namespace corvane
