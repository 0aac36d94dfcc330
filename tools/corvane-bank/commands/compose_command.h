#pragma once

#include "tools/corvane-bank/commands/tool_output.h"

#include <QStringList>

namespace corvane::tool {

// corvane-bank compose ROOT AREA TEST [--seed S] [--runs K]
int ComposeCommand(const QStringList& arguments, ToolOutput& output);

} // namespace corvane::tool
