#pragma once

#include "tools/corvane-bank/check/check_context.h"

namespace corvane::tool {

// History\Disabled.txt, when there is one: its records, the questions they name, and the
// records the composer never consults.
void CheckDisabledList(CheckContext& check);

} // namespace corvane::tool
