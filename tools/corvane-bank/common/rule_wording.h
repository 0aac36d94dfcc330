#pragma once

#include <cstddef>
#include <string>

// How the tool's messages name the bank's rules (core/bank/bank_rules.h), so that a message
// always says what the rule it reports is.
namespace corvane::tool {

// "High, Medium or Low".
std::string LevelChoices();
// "a, b, c, d".
std::string AnswerLetterChoices();
// What a name that becomes part of a path must be (IsPlainName).
std::string PlainNameRule();
// "1 to 5".
std::string Range(int lowest, int highest);
// "1st", "2nd", "501st", "512th".
std::string Ordinal(std::size_t number);

} // namespace corvane::tool
