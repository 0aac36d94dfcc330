#pragma once

#include "tools/corvane-bank/commands/tool_output.h"

#include <QStringList>

namespace corvane::tool {

// corvane-bank extract ROOT SOURCE
int ExtractCommand(const QStringList& arguments, ToolOutput& output);

} // namespace corvane::tool
