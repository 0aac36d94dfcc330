#pragma once

#include "tools/corvane-bank/commands/tool_output.h"

#include <QStringList>

namespace corvane::tool {

// The whole tool: arguments as main() gets them (the program first), output to the two streams,
// the exit code returned. Building figures needs a QGuiApplication.
int RunCorvaneBank(const QStringList& arguments, ToolOutput& output);

} // namespace corvane::tool
