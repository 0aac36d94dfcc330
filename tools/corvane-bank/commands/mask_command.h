#pragma once

#include "tools/corvane-bank/commands/tool_output.h"

#include <QStringList>

namespace corvane::tool {

// corvane-bank mask ROOT: puts the mask back on every figure of FigFiles found unmasked (a
// JFIF picture as it is), naming each file it changed; every other file stays as it is.
int MaskCommand(const QStringList& arguments, ToolOutput& output);

} // namespace corvane::tool
