#pragma once

#include "core/bank/data_root.h"
#include "tools/corvane-bank/check/check_problems.h"

#include <span>
#include <string>

namespace corvane::tool {

// A test whose files all read: its TestData.txt has six good fields, its QuestionLink.txt reads
// to the end, and the level and points files of every linked question read.
struct ReadableTest {
    std::string area;
    std::string test;
};

// A check of one whole test, run by `check` after the files it reads have passed: whether its
// percentages can be met by its pools, and how many of its links can never be drawn.
using TestCheck = void (*)(const DataRoot& root, const ReadableTest& test, Problems& problems);

// The checks run on every readable test, in this order.
std::span<const TestCheck> TestChecks();

} // namespace corvane::tool
