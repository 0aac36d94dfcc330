#pragma once

#include "core/bank/data_root.h"
#include "tools/corvane-bank/check/check_context.h"
#include "tools/corvane-bank/check/check_problems.h"
#include "tools/corvane-bank/commands/tool_output.h"

#include <QStringList>

namespace corvane::tool {

// corvane-bank check ROOT
int CheckCommand(const QStringList& arguments, ToolOutput& output);

// Follows every path the program follows from Primary.txt and records every problem found:
// the lists (check_lists), each test's files (check_test_files) and linked questions
// (check_questions, check_figures), the whole-test checks (test_checks) and the disabled list
// (check_disabled).
CheckCounts CheckBank(const DataRoot& root, Problems& problems);

} // namespace corvane::tool
