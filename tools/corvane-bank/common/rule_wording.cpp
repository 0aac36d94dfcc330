/*
 * Builds the words that messages use for the bank's rules: the allowed levels and answer letters
 * joined into English lists, the plain-name rule, number ranges and ordinals.
 */
#include "tools/corvane-bank/common/rule_wording.h"

#include "core/bank/bank_rules.h"

namespace corvane::tool {

std::string LevelChoices() {
    std::string choices;
    for (std::size_t i = 0; i < kLevels.size(); ++i) {
        if (i > 0) {
            // Only the last separator is " or ", so three levels give "High, Medium or Low", two
            // give "High or Low", and one gives no separator.
            choices += i + 1 == kLevels.size() ? " or " : ", ";
        }
        choices += LevelName(kLevels[i]);
    }
    return choices;
}

std::string AnswerLetterChoices() {
    std::string choices;
    for (const std::string_view letter : kAnswerLetters) {
        choices += (choices.empty() ? "" : ", ") + std::string(letter);
    }
    return choices;
}

std::string PlainNameRule() {
    return "one plain name (not empty; no \"/\", \"\\\", \":\", \"..\" or control character)";
}

std::string Range(int lowest, int highest) {
    return std::to_string(lowest) + " to " + std::to_string(highest);
}

std::string Ordinal(std::size_t number) {
    const std::size_t lastTwo = number % 100;
    const std::size_t last = number % 10;
    const char* suffix = "th";
    // Endings 11, 12 and 13 always take "th". Otherwise the last digit decides: 501 has lastTwo 1
    // and gives "501st"; 512 has lastTwo 12 and gives "512th".
    if (lastTwo < 11 || lastTwo > 13) {
        suffix = last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
    }
    return std::to_string(number) + suffix;
}

} // namespace corvane::tool
