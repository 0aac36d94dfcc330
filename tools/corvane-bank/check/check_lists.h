#pragma once

#include "tools/corvane-bank/check/check_context.h"

#include <string>
#include <vector>

namespace corvane::tool {

// The entries of Primary.txt or of an area's category file as far as the program lists them
// (up to the first empty field); reports a list the program cannot read, an empty field that
// hides entries behind it, a list of nothing, and an entry that is not one plain name (left out
// of the list: the program finds no file of it). entry names them in messages ("test").
std::vector<std::string> CheckedList(CheckContext& check, const std::string& path,
                                     const std::string& entry);

} // namespace corvane::tool
