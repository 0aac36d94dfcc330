#pragma once

#include "core/bank/bank_rules.h"

#include <string>

namespace corvane {

struct ComposerTables;
struct TestParameters;

// A paper takes from a level at most the points of the level's linked questions less these.
inline constexpr double kReservedPoints = 3;

// What a paper asks of one level before any draw.
struct LevelShare {
    double own = 0;      // the level's percentage of the budget; Low's holds the rounding remainder
    double movedIn = 0;  // points the level above could not take
    double target = 0;   // the points drawn at this level (a capped Low's: what it was asked)
    double movedOut = 0; // points this level could not take, moved to the level below
    bool capped = false; // asked for more than its available points less the reserve
};

struct BudgetShares {
    LevelShare high;
    LevelShare medium;
    LevelShare low;
    // Low was capped: no level is left below it, so the composition ends in a shortage.
    bool lowOverflows() const { return low.capped; }
    const LevelShare& of(Level level) const { return OfLevel(level, high, medium, low); }
};

// Shares the test's point budget among the levels: each level's percentage of it, rounded
// down, the remainder to Low; then, from High down, a level asked for more than its available
// points (ComposerTables' HighAvailable ...) less the reserve takes only those, and the rest
// moves one level down. A level asked for exactly 0 points keeps 0 whatever is available.
// Throws BankError naming definition when a percentage is not a number, or when the points
// moved down leave the 16-bit range.
BudgetShares ShareBudget(const TestParameters& test, const ComposerTables& composer,
                         const std::string& definition);

} // namespace corvane
