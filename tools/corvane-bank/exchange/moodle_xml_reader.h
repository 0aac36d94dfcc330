#pragma once

#include "tools/corvane-bank/exchange/exchange_question.h"

#include <string_view>

namespace corvane::tool {

// A Moodle XML question file (<quiz> of <question> elements), read with QXmlStreamReader.
// Throws ExchangeFormatError when it is no well-formed Moodle XML.
ExchangeFile ReadMoodleXml(std::string_view bytes);

} // namespace corvane::tool
