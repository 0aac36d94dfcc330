/*
 * Tests the conversion between bank bytes and QString. It checks that bytes 0x80 to 0x9F decode as
 * Windows-1252 rather than Latin-1, that line breaks are left alone and that all 256 byte values
 * survive a round trip. It also checks that a character outside the code page becomes "?" and that
 * every defined byte agrees with Qt's windows-1252 decoder.
 */
#include "ui/common/bank_text.h"

#include <QStringDecoder>
#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(BankTextTest, WindowsCodePageNotLatin1) {
    // In Windows-1252 these bytes are curly quotes, an en dash and the euro sign; Latin-1 would
    // turn them into control characters.
    EXPECT_EQ(FromBankText("\x93quoted\x94 \x96 \x80"), QString::fromUtf8("“quoted” – €"));
    // The literal is split so that "\xB0" and "C" do not merge into one hex escape.
    EXPECT_EQ(FromBankText("15 \xB0"
                           "C, caf\xE9"),
              QString::fromUtf8("15 °C, café"));
}

TEST(BankTextTest, LineBreaksStay) {
    EXPECT_EQ(FromBankText("one\r\ntwo\nthree"), QStringLiteral("one\r\ntwo\nthree"));
}

TEST(BankTextTest, EveryByteSurvivesTheRoundTrip) {
    std::string bytes;
    for (int value = 0; value < 256; ++value) {
        bytes.push_back(static_cast<char>(value));
    }
    // All 256 values are included, the five undefined bytes among them, so even those must come
    // back unchanged.
    EXPECT_EQ(ToBankText(FromBankText(bytes)), bytes);
    EXPECT_EQ(ToBankText(QString::fromUtf8("α")), "?");
}

TEST(BankTextTest, AgreesWithTheSystemConverterOnEveryDefinedByte) {
    QStringDecoder decoder("windows-1252");
    if (!decoder.isValid()) {
        GTEST_SKIP() << "this Qt has no windows-1252 codec";
    }
    for (int value = 0; value < 256; ++value) {
        if (value == 0x81 || value == 0x8D || value == 0x8F || value == 0x90 || value == 0x9D) {
            continue; // left undefined by the code page
        }
        const char byte = static_cast<char>(value);
        // A new decoder is made for each byte, so no state carries over from one byte to the next.
        QStringDecoder fresh("windows-1252");
        const QString expected = fresh.decode(QByteArrayView(&byte, 1));
        EXPECT_EQ(FromBankText(std::string(1, byte)), expected) << value;
    }
}

} // namespace
} // namespace corvane
