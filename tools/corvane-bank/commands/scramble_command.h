#pragma once

#include "tools/corvane-bank/commands/tool_output.h"

#include <QStringList>

namespace corvane::tool {

// corvane-bank scramble FILE [--in-place] [--raw]
int ScrambleCommand(const QStringList& arguments, ToolOutput& output);
// corvane-bank unscramble FILE [--in-place] [--raw]
int UnscrambleCommand(const QStringList& arguments, ToolOutput& output);

} // namespace corvane::tool
