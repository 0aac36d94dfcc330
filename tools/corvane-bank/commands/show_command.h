#pragma once

#include "tools/corvane-bank/commands/tool_output.h"

#include <QStringList>

namespace corvane::tool {

// corvane-bank show ROOT SET N
int ShowCommand(const QStringList& arguments, ToolOutput& output);

} // namespace corvane::tool
