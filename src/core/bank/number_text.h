#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers held as text in the bank are converted where they are used, in one of two ways,
// always with '.' as the decimal point whatever the machine's locale.
namespace corvane {

// Whole-text conversion: the text, blanks around it allowed, must be one decimal number
// (optional sign, digits, optional fraction and exponent). Empty or other text gives nothing.
std::optional<double> WholeNumber(std::string_view text);

// Leading-number conversion: the longest number at the start of the text (after blanks),
// 0 when the text does not start with one.
double LeadingNumber(std::string_view text);

// Rounds to the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double value);

// A whole number that fits a 16-bit field, rounded half to even; nothing when it overflows.
std::optional<int16_t> ToInt16(double value);

// Plain decimal text of a number: no blanks, no leading zeros, no trailing ".0"
// (59.9 -> "59.9", 59.0 -> "59"), with '.' whatever the locale.
std::string DecimalText(double value);

} // namespace corvane
