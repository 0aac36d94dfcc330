#pragma once

#include <optional>
#include <string>
#include <string_view>

// Bank text is single-byte Windows-1252. 0x80-0x9F hold curly quotes, dashes and the euro sign
// there, not the Latin-1 control codes; the five bytes the code page leaves undefined map to the
// code point of the same number, so that every byte survives a round trip.
namespace corvane {

char16_t BankCharToUnicode(unsigned char byte);
// Nothing when the code page cannot hold the character.
std::optional<unsigned char> UnicodeToBankChar(char32_t codePoint);

// Every byte becomes one character; the result is always valid UTF-8.
std::string BankTextToUtf8(std::string_view bytes);

struct BankTextConversion {
    std::string text;    // the bank bytes; complete only when problem is empty
    std::string problem; // empty, or why the text cannot be bank text
};

// Strict: invalid UTF-8 or a character outside the code page is a problem, never a '?'.
BankTextConversion Utf8ToBankText(std::string_view utf8);

// The letters A to Z in lower case, every other byte as it is.
std::string AsciiLower(std::string_view text);

} // namespace corvane
