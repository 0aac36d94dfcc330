#pragma once

#include "check_problems.h"
#include "core/bank/data_root.h"
#include "tool_output.h"

#include <QStringList>

namespace corvane::tool {

// corvane-bank check ROOT
int CheckCommand(const QStringList& arguments, ToolOutput& output);

struct CheckCounts {
    std::size_t areas = 0;
    std::size_t tests = 0;
    std::size_t questions = 0; // distinct linked questions
    std::size_t figures = 0;   // distinct figure files found
};

// Follows every path the program follows from Primary.txt and records every problem found.
CheckCounts CheckBank(const DataRoot& root, Problems& problems);

} // namespace corvane::tool
