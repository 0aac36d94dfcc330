/*
 * Converts between bank-file bytes and QString one character per byte, through the shared
 * code-page table.
 */
#include "bank_text.h"

#include "core/bank/code_page.h"

namespace corvane {

QString FromBankText(std::string_view bytes) {
    QString text;
    // Each byte becomes exactly one QChar, so the text has the same length as the bytes.
    text.resize(static_cast<qsizetype>(bytes.size()));
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        text[static_cast<qsizetype>(i)] =
            QChar(BankCharToUnicode(static_cast<unsigned char>(bytes[i])));
    }
    return text;
}

std::string ToBankText(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar ch : text) {
        const auto byte = UnicodeToBankChar(ch.unicode());
        // A character with no byte in the table is written as '?', so that conversion cannot be
        // undone.
        bytes.push_back(byte ? static_cast<char>(*byte) : '?');
    }
    return bytes;
}

} // namespace corvane
