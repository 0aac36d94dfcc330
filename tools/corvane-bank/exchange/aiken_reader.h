#pragma once

#include "tools/corvane-bank/exchange/exchange_question.h"

#include <string_view>

namespace corvane::tool {

// An Aiken file (UTF-8 text): a question's text, its answers one a line as "A) text" or
// "A. text", then "ANSWER: A" (any case). Throws ExchangeFormatError when it is no readable
// Aiken: not UTF-8 text, an answer line out of place, a question cut short by the file's end.
ExchangeFile ReadAiken(std::string_view bytes);

} // namespace corvane::tool
