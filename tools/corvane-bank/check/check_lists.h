#pragma once

#include "tools/corvane-bank/check/check_context.h"

#include <string>
#include <vector>

namespace corvane::tool {

// The entries of Primary.txt or of an area's category file as far as the program lists them
// (up to the first empty field); reports a list the program cannot read, an empty field that
// hides entries behind it and a list of nothing. entries names them in messages ("tests").
std::vector<std::string> CheckedList(CheckContext& check, const std::string& path,
                                     const std::string& entries);

} // namespace corvane::tool
