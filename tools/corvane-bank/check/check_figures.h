#pragma once

#include "tools/corvane-bank/check/check_context.h"

#include <string>

namespace corvane::tool {

// A figure index file (FigArray.txt, AnsFigArray.txt): all its fields, and every figure it
// names, each figure file checked once (masked, a JPEG picture once unmasked).
void CheckFigureIndex(CheckContext& check, const std::string& path);

} // namespace corvane::tool
