#pragma once

#include "tools/corvane-bank/exchange/exchange_question.h"

#include <string_view>

namespace corvane::tool {

// A GIFT file (UTF-8 text, questions separated by blank lines, // comments, ::title::, answers
// in braces, backslash escapes of ~ = # { } :). Throws ExchangeFormatError when it is no
// readable GIFT: not UTF-8 text, a title or an answer block that is not closed.
ExchangeFile ReadGift(std::string_view bytes);

} // namespace corvane::tool
