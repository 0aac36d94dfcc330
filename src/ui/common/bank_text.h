#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace corvane {

// Bank files are single-byte Windows-1252 text (the table is bank/code_page.h, shared with the
// authoring tool). 0x80-0x9F hold curly quotes, dashes and the euro sign there, not the Latin-1
// control codes; the five undefined bytes map to the code point of the same number so that
// every byte survives a round trip.
QString FromBankText(std::string_view bytes);

// The reverse; a character Windows-1252 cannot hold becomes '?'.
std::string ToBankText(const QString& text);

} // namespace corvane
