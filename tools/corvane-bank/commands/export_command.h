#pragma once

#include "tools/corvane-bank/commands/tool_output.h"

#include <QStringList>

namespace corvane::tool {

// corvane-bank export FORMAT SOURCE OUT [--set NAME]
int ExportCommand(const QStringList& arguments, ToolOutput& output);

} // namespace corvane::tool
