/*
 * Checks the number text helpers. WholeNumber gives a number only for text that is one number, and
 * LeadingNumber takes the longest leading number or 0. RoundHalfEven sends halves to the even
 * neighbour, ToInt16 checks the range, and DecimalText writes plain decimals. Reading and writing
 * both keep '.' as the decimal mark even while test::CommaLocale sets a locale that uses a comma.
 */
#include "core/bank/number_text.h"
#include "tests/support/comma_locale.h"

#include <cmath>
#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(WholeNumber, ConvertsOnlyATextThatIsOneNumber) {
    // Blanks around the number, a sign, a leading dot and an exponent are all allowed. A value too
    // small for a double comes to 0.
    EXPECT_EQ(WholeNumber("2"), 2.0);
    EXPECT_EQ(WholeNumber(" 40 "), 40.0);
    EXPECT_EQ(WholeNumber("33.5"), 33.5);
    EXPECT_EQ(WholeNumber("-1.25"), -1.25);
    EXPECT_EQ(WholeNumber("+3"), 3.0);
    EXPECT_EQ(WholeNumber(".5"), 0.5);
    EXPECT_EQ(WholeNumber("1e2"), 100.0);
    EXPECT_EQ(WholeNumber("1e-400"), 0.0); // too small to tell from 0
    // Beyond a double's range there is no number to use: "1e400" is not 0 points.
    for (const char* bad :
         {"", "  ", "abc", "2a", "1,5", "--1", ".", "inf", "nan", "0x10", "1e400", "-1e400"}) {
        EXPECT_FALSE(WholeNumber(bad).has_value()) << bad;
    }
}

TEST(LeadingNumber, TakesTheLongestLeadingNumberOrZero) {
    EXPECT_EQ(LeadingNumber("2"), 2.0);
    EXPECT_EQ(LeadingNumber("2.5"), 2.5);
    EXPECT_EQ(LeadingNumber("  3 points"), 3.0);
    EXPECT_EQ(LeadingNumber("4abc"), 4.0);
    EXPECT_EQ(LeadingNumber("-2x"), -2.0);
    EXPECT_EQ(LeadingNumber("abc"), 0.0);
    EXPECT_EQ(LeadingNumber(""), 0.0);
    // "1e" gives only 1, because an exponent needs digits after the e.
    EXPECT_EQ(LeadingNumber("1e"), 1.0);
    EXPECT_EQ(LeadingNumber("1e400 points"), HUGE_VAL); // no 16-bit sum or point value takes it
}

TEST(NumberText, DecimalPointWhateverTheLocale) {
    const test::CommaLocale german;
    // Unless the locale was really set, the checks below could not show that the comma is ignored.
    ASSERT_EQ(german.failure(), "");
    EXPECT_EQ(WholeNumber("2.5"), 2.5);
    EXPECT_EQ(LeadingNumber("2.5"), 2.5);
    EXPECT_EQ(DecimalText(59.9), "59.9");
    EXPECT_EQ(DecimalText(0.125), "0.125");
    EXPECT_EQ(DecimalText(-2.5), "-2.5");
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(RoundHalfEven(2.5), 2.0);
    EXPECT_EQ(RoundHalfEven(3.5), 4.0);
    EXPECT_EQ(RoundHalfEven(4.5), 4.0);
    EXPECT_EQ(RoundHalfEven(-2.5), -2.0);
    EXPECT_EQ(RoundHalfEven(2.6), 3.0);
}

TEST(ToInt16, RangeChecked) {
    EXPECT_EQ(ToInt16(32767.0), 32767);
    EXPECT_EQ(ToInt16(-32768.0), -32768);
    EXPECT_FALSE(ToInt16(32768.0).has_value());
    EXPECT_FALSE(ToInt16(-32769.0).has_value());
    // 32767.4 still fits because it comes to 32767; 32768 does not.
    EXPECT_EQ(ToInt16(32767.4), 32767);
}

TEST(DecimalText, PlainDecimalWithoutTrailingZero) {
    // Whole values are written with no ".0", and zero as plain "0".
    EXPECT_EQ(DecimalText(59.0), "59");
    EXPECT_EQ(DecimalText(59.9), "59.9");
    EXPECT_EQ(DecimalText(0.0), "0");
    EXPECT_EQ(DecimalText(-1.0), "-1");
    EXPECT_EQ(DecimalText(11.0), "11");
}

} // namespace
} // namespace corvane
