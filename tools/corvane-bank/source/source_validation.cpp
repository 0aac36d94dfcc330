/*
 * Checks the values a bank source gives and phrases a message for any it rejects. Each Problem
 * function returns an empty text when the value passes, or otherwise a message that quotes the
 * value and names the accepted choices or range. WholeInRange is the shared strict number parser
 * that DurationProblem relies on.
 */
#include "tools/corvane-bank/source/source_validation.h"

#include "core/bank/bank_rules.h"
#include "core/bank/number_text.h"
#include "tools/corvane-bank/common/rule_wording.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace corvane::tool {

namespace {

// Adds quotes only and escapes nothing, so a value holding '"' shows its own quote marks inside
// the message.
std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

} // namespace

std::optional<int> WholeInRange(const std::string& text, int lowest, int highest) {
    int value = 0;
    const char* end = text.data() + text.size();
    // from_chars reads an optional leading '-' and digits but no '+' or blanks. Requiring ptr ==
    // end rejects trailing text such as "12a", and empty text fails with an error code.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < lowest || value > highest) {
        return std::nullopt;
    }
    return value;
}

std::string NotWholeInRange(const std::string& text, int lowest, int highest) {
    return Quoted(text) + " is not a whole number from " + Range(lowest, highest);
}

std::string NameProblem(const std::string& name) {
    // Stricter than the program, which needs only a plain name: a source's names must also
    // make files on every system.
    for (const char c : name) {
        // Runs before the plain-name rule so the message can name the exact character, e.g. ':'.
        if (std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos) {
            return std::string("a name cannot hold the character ") + c;
        }
    }
    if (!IsPlainName(name) || name == ".") {
        return "a name must be " + PlainNameRule();
    }
    if (name.front() == ' ' || name.back() == ' ' || name.back() == '.') {
        return "a name cannot begin or end with a blank, nor end with a dot";
    }
    return {};
}

std::string LevelProblem(const std::string& level) {
    return LevelNamed(level) ? "" : Quoted(level) + " is not exactly " + LevelChoices();
}

std::string CorrectLetterProblem(const std::string& letter) {
    return AnswerBoxIndex(letter) >= 0
               ? ""
               : Quoted(letter) + " is not one of the letters " + AnswerLetterChoices();
}

std::string DurationProblem(const std::string& code) {
    // The one-character limit rejects forms that still parse to a known code, such as "06" giving
    // 6.
    const bool known =
        code.size() == 1 && WholeInRange(code, kFirstDurationCode, kLastDurationCode);
    return known ? ""
                 : Quoted(code) + " is not one of the codes " +
                       Range(kFirstDurationCode, kLastDurationCode);
}

std::string PercentageProblem(const std::string& text) {
    const auto value = WholeNumber(text);
    const bool wrong = !value || *value < 0 || *value > kPercentTotal;
    return wrong ? Quoted(text) + " is not a number from " + Range(0, kPercentTotal) : "";
}

std::string PercentTotalProblem(double sum) {
    // The 1e-9 tolerance absorbs floating rounding, so 33.3 + 33.3 + 33.4 still counts as 100.
    return std::abs(sum - kPercentTotal) > 1e-9
               ? "the three percentages add up to " + DecimalText(sum) + ", not " +
                     std::to_string(kPercentTotal)
               : "";
}

} // namespace corvane::tool
