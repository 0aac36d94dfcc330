/*
 * Checks conversion between UTF-8 and the bank's single-byte Windows-1252 text. Utf8ToBankText
 * returns a BankTextConversion whose problem is empty on success, and BankTextToUtf8 goes the
 * other way. The tests cover mapping into Windows-1252 rather than Latin-1, a lossless round trip
 * of all 256 byte values, and the messages for characters outside the code page and for broken
 * UTF-8.
 */
#include "core/bank/code_page.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(CodePage, Utf8ConvertsToWindows1252NotLatin1) {
    const BankTextConversion converted =
        Utf8ToBankText("15 \xC2\xB0"
                       "C \xE2\x80\x93 \xE2\x82\xAC 3, \xE2\x80\x9Cquoted\xE2\x80\x9D");
    EXPECT_EQ(converted.problem, "");
    EXPECT_EQ(converted.text, "15 \xB0"
                              "C \x96 \x80 3, \x93quoted\x94");
}

TEST(CodePage, EveryByteSurvivesTheRoundTripThroughUtf8) {
    std::string bytes;
    // All 256 byte values, NUL included; push_back keeps the NUL inside the string, so every byte
    // must survive the trip to UTF-8 and back.
    for (int value = 0; value < 256; ++value) {
        bytes.push_back(static_cast<char>(value));
    }
    const BankTextConversion back = Utf8ToBankText(BankTextToUtf8(bytes));
    EXPECT_EQ(back.problem, "");
    EXPECT_EQ(back.text, bytes);
}

TEST(CodePage, CharactersOutsideTheCodePageAndBrokenUtf8AreProblems) {
    struct Case {
        const char* utf8;
        const char* problem;
    };
    for (const Case& c : {
             Case{"heading \xE2\x86\x92", "character \xE2\x86\x92 (U+2192) is not in Windows-1252"},
             Case{"\xCE\xB1", "character \xCE\xB1 (U+03B1) is not in Windows-1252"},
             Case{"ok \xF0\x9F\x98\x80", "(U+1F600) is not in Windows-1252"},
             Case{"cut \xC2", "invalid UTF-8 at byte 4"},
             Case{"latin-1 \xB0", "invalid UTF-8 at byte 8"},
             Case{"overlong \xC0\xAF", "invalid UTF-8 at byte 9"},
             Case{"surrogate \xED\xA0\x80", "invalid UTF-8 at byte 10"},
         }) {
        const BankTextConversion converted = Utf8ToBankText(c.utf8);
        // Only part of the message is matched, with find. Byte positions count from 0: in "cut
        // \xC2" the lone lead byte follows four characters, so it sits at byte 4, and in "latin-1
        // \xB0" the stray byte sits at byte 8.
        EXPECT_NE(converted.problem.find(c.problem), std::string::npos)
            << c.utf8 << " gave " << converted.problem;
    }
}

} // namespace
} // namespace corvane
