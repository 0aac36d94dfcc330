#include "tools/corvane-bank/exchange/exchange_question.h"

namespace corvane::tool {

std::string Described(const std::string& file, const ExchangePlace& place) {
    std::string text =
        file + ":" + std::to_string(place.line) + ": question " + std::to_string(place.number);
    if (!place.name.isEmpty()) {
        text += " (" + place.name.toStdString() + ")";
    }
    return text;
}

ExchangeFormatError::ExchangeFormatError(int line, const std::string& message)
    : std::runtime_error(message), line_(line) {}

} // namespace corvane::tool
