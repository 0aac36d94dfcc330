/*
 * Converts between single-byte bank text and UTF-8. Bytes below 0x80 and from 0xA0 up map to the
 * code point of the same number, and bytes 0x80-0x9F go through kHighControls in both directions,
 * so decoding a byte and then encoding it gives the same byte back. Utf8ToBankText decodes one
 * code point at a time with NextCodePoint, maps each with UnicodeToBankChar, and stops at the
 * first failure with a message. BankTextToUtf8 needs no failure path, because every byte has a
 * code point below 0x10000.
 */
#include "code_page.h"

#include <array>
#include <cstdio>

namespace corvane {

namespace {

// Code points of bytes 0x80-0x9F.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Takes only code points below 0x10000, which covers all that BankCharToUnicode yields, so one to
// three bytes suffice; for example 0xE9 becomes 0xC3 (0xC0 | 0xE9 >> 6) and then 0xA9 (0x80 |
// 0x29).
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Decodes the character at pos and advances pos; nothing for a malformed, overlong or
// surrogate sequence.
std::optional<char32_t> NextCodePoint(std::string_view utf8, std::size_t& pos) {
    // Callers must keep pos below utf8.size(). pos moves only on success, so after a failure it
    // still marks the first byte of the bad sequence.
    const auto lead = static_cast<unsigned char>(utf8[pos]);
    int length = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
    } else {
        // A lone continuation byte (0x80-0xBF) or a lead byte from 0xF8 up starts no sequence.
        return std::nullopt;
    }
    if (pos + static_cast<std::size_t>(length) > utf8.size()) {
        return std::nullopt;
    }
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(utf8[pos + static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    // Indexed by length: a value below the smallest one that needs that many bytes is overlong,
    // e.g. C0 80 decodes to 0 and is refused.
    constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kShortest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return std::nullopt;
    }
    pos += static_cast<std::size_t>(length);
    return cp;
}

} // namespace

char16_t BankCharToUnicode(unsigned char byte) {
    return (byte >= 0x80 && byte <= 0x9F) ? kHighControls[byte - 0x80] : byte;
}

std::optional<unsigned char> UnicodeToBankChar(char32_t codePoint) {
    // The identity range is ASCII and 0xA0-0xFF, e.g. U+00E9 becomes byte 0xE9; code points
    // 0x80-0x9F pass only if the table lists them.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<unsigned char>(codePoint);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == codePoint) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return std::nullopt;
}

std::string BankTextToUtf8(std::string_view bytes) {
    std::string utf8;
    utf8.reserve(bytes.size());
    for (const char byte : bytes) {
        AppendUtf8(utf8, BankCharToUnicode(static_cast<unsigned char>(byte)));
    }
    return utf8;
}

BankTextConversion Utf8ToBankText(std::string_view utf8) {
    BankTextConversion result;
    result.text.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t start = pos;
        const auto cp = NextCodePoint(utf8, pos);
        if (!cp) {
            // text keeps only what was converted before the failure; start is the offset of the
            // failing sequence's first byte.
            result.problem = "invalid UTF-8 at byte " + std::to_string(start);
            return result;
        }
        const auto byte = UnicodeToBankChar(*cp);
        if (!byte) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*cp));
            result.problem = "character " + std::string(utf8.substr(start, pos - start)) + " (" +
                             code + ") is not in Windows-1252";
            return result;
        }
        result.text.push_back(static_cast<char>(*byte));
    }
    return result;
}

std::string AsciiLower(std::string_view text) {
    // Only ASCII letters change, so bytes from 0x80 up, including UTF-8 sequences, pass through,
    // and the result does not depend on the locale.
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

} // namespace corvane
