/*
 * Checks DescrambleText, which changes a string in place by XOR with kScrambleKey, restarting the
 * key every 13 characters. Running it twice gives back the input, and every byte is treated alike.
 */
#include "core/bank/descramble_text.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(DescrambleText, RoundTripsEveryByteValue) {
    std::string text;
    for (int value = 0; value < 256; ++value) {
        text.push_back(static_cast<char>(value));
    }
    std::string scrambled = text;
    DescrambleText(scrambled);
    // The first pass must change the text; otherwise a function that did nothing would pass the
    // round trip.
    EXPECT_NE(scrambled, text);
    DescrambleText(scrambled);
    EXPECT_EQ(scrambled, text);
}

TEST(DescrambleText, KeyRestartsAfterThirteenCharacters) {
    // 27 zero bytes: XOR with zero gives the key itself. So bytes 0 to 12 and 13 to 25 each show
    // the whole key, and byte 26 starts it a third time.
    std::string text(27, '\0');
    DescrambleText(text);
    // Zero bytes come out as the key itself: positions 13 and 26 take key character 1 again.
    EXPECT_EQ(text.substr(0, 13), kScrambleKey);
    EXPECT_EQ(text.substr(13, 13), kScrambleKey);
    EXPECT_EQ(text[26], 'n');
}

TEST(DescrambleText, ACharacterEqualToItsKeyCharacterBecomesAZeroThatStays) {
    std::string text = "nix";
    // A character XOR its equal key character gives 0. That NUL stays in the string and does not
    // end it, so the size is still 3.
    DescrambleText(text);
    ASSERT_EQ(text.size(), 3u);
    EXPECT_EQ(text[0], '\0');
    EXPECT_EQ(text[1], '\0');
    EXPECT_EQ(text[2], static_cast<char>('x' ^ 'v'));
}

TEST(DescrambleText, LineBreaksAreOrdinaryBytesAndEmptyStaysEmpty) {
    std::string empty;
    // Nothing to change, and the call must not fail on an empty string.
    DescrambleText(empty);
    EXPECT_TRUE(empty.empty());
    std::string text = "\r\n";
    DescrambleText(text);
    EXPECT_EQ(text, std::string({static_cast<char>('\r' ^ 'n'), static_cast<char>('\n' ^ 'i')}));
}

} // namespace
} // namespace corvane
