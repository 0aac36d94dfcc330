/*
 * Parses and prints the bank's decimal numbers without regard to the locale. NumberLength finds
 * where a number ends, ParseNumber converts that span with from_chars, and WholeNumber and
 * LeadingNumber differ only in whether text may follow the number. ToInt16 and DecimalText turn
 * the results back into fields and text.
 */
#include "number_text.h"

#include <charconv>
#include <cmath>

namespace corvane {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Length of the decimal number at the start of text (sign, digits, fraction, exponent), 0 if
// there is none.
std::size_t NumberLength(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        std::size_t j = i + 1;
        std::size_t fraction = 0;
        while (j < text.size() && IsDigit(text[j])) {
            ++j;
            ++fraction;
        }
        // A point counts only next to at least one digit: "5." and ".5" are numbers, but "." alone
        // is not.
        if (digits + fraction > 0) {
            i = j;
            digits += fraction;
        }
    }
    if (digits == 0) {
        return 0;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            ++j;
        }
        const std::size_t exponentStart = j;
        while (j < text.size() && IsDigit(text[j])) {
            ++j;
        }
        // An exponent without digits is left out: "1e" and "1e+" both have length 1.
        if (j > exponentStart) {
            i = j;
        }
    }
    return i;
}

// A number beyond a double's range is an infinity of its sign (no conversion can use it); one
// too small to tell from 0 is 0.
double ParseNumber(std::string_view number) {
    // from_chars takes no leading '+', so it is dropped here after NumberLength has accepted it.
    if (!number.empty() && number.front() == '+') {
        number.remove_prefix(1);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        const std::size_t exponent = number.find_first_of("eE");
        // A negative exponent means underflow: "1e-400" gives 0, while "-1e400" gives minus
        // infinity.
        const bool tiny = exponent != std::string_view::npos && exponent + 1 < number.size() &&
                          number[exponent + 1] == '-';
        const double huge = number.front() == '-' ? -HUGE_VAL : HUGE_VAL;
        return tiny ? 0.0 : huge;
    }
    return value;
}

std::string_view SkipBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    return text;
}

} // namespace

std::optional<double> WholeNumber(std::string_view text) {
    text = SkipBlanks(text);
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    const std::size_t length = NumberLength(text);
    if (length == 0 || length != text.size()) {
        return std::nullopt;
    }
    const double value = ParseNumber(text);
    // Overflow reaches this point as an infinity and is refused, so "1e400" gives nothing.
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

double LeadingNumber(std::string_view text) {
    text = SkipBlanks(text);
    const std::size_t length = NumberLength(text);
    // Text after the number is ignored: "12abc" gives 12 and "abc" gives 0.
    return length == 0 ? 0.0 : ParseNumber(text.substr(0, length));
}

double RoundHalfEven(double value) {
    // nearbyint rounds halves to even only in the default floating-point rounding mode.
    return std::nearbyint(value);
}

std::optional<int16_t> ToInt16(double value) {
    const double rounded = RoundHalfEven(value);
    // The negated test also refuses NaN. 32767.5 rounds to 32768 and is refused, while -32768.5
    // rounds to -32768 and is kept.
    if (!(rounded >= -32768.0 && rounded <= 32767.0)) {
        return std::nullopt;
    }
    return static_cast<int16_t>(rounded);
}

std::string DecimalText(double value) {
    // Whole values below 1e15 print exactly through long long, so 59.0 gives "59"; the rest use 15
    // significant digits, so 1e20 gives "1e+20".
    if (value == std::trunc(value) && std::fabs(value) < 1e15) {
        return std::to_string(static_cast<long long>(value));
    }
    // to_chars writes '.' whatever the locale (a program's locale may use a decimal comma).
    char buffer[32];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return std::string(buffer, written.ptr);
}

} // namespace corvane
