#pragma once

#include "tools/corvane-bank/commands/tool_output.h"

#include <QStringList>

namespace corvane::tool {

// corvane-bank import FORMAT FILE SOURCE --set NAME [--level L] [--points P] [--area TEXT]
//                     [--comment TEXT] [--skip-refused]
int ImportCommand(const QStringList& arguments, ToolOutput& output);

} // namespace corvane::tool
