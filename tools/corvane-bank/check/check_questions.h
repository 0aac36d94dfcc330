#pragma once

#include "tools/corvane-bank/check/check_context.h"

#include <string>

namespace corvane::tool {

// Checks a linked question once: its level and points, its texts and its reference files with
// the figures they name. True when the level and points files read, which is all the composer
// asks of a question.
bool CheckQuestion(CheckContext& check, const std::string& set, int bankNo);

} // namespace corvane::tool
