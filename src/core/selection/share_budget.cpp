/*
 * Splits a test's point budget across the High, Medium and Low levels before any question is
 * drawn. Each level first gets its percentage of the budget, with the rounding remainder going to
 * Low. Then the levels are capped from High down, and each capped level hands its surplus to the
 * next. The order matters, because a level's movedIn is only known once the level above has been
 * capped.
 */
#include "share_budget.h"

#include "core/bank/bank_error.h"
#include "core/bank/number_text.h"
#include "selection_tables.h"

#include <cmath>
#include <limits>

namespace corvane {

namespace {

// Turns one level's percentage text into a number; text that is not a whole number throws
// BankError, naming the level and the file.
double Percentage(const std::string& text, Level level, const std::string& path) {
    const auto value = WholeNumber(text);
    if (!value) {
        throw BankError("the " + std::string(LevelName(level)) + " percentage \"" + text +
                            "\" is not a number",
                        path);
    }
    return *value;
}

// The points moved down are held in a 16-bit field.
double MovedPoints(double points) {
    const auto value = ToInt16(points);
    if (!value) {
        throw BankError("the points moved to the next level exceed " +
                        std::to_string(std::numeric_limits<int16_t>::max()));
    }
    return *value;
}

// Low has no level below: a capped Low keeps its target and moves nothing.
void Cap(LevelShare& share, double available, bool levelBelow) {
    share.target = share.own + share.movedIn;
    // A level asked for 0 is never capped, even when it has fewer than kReservedPoints available.
    // For example, a target of 22 with 20 available is capped to 17, and 5 move down.
    if (share.target != 0 && share.target > available - kReservedPoints) {
        share.capped = true;
        // Low keeps its uncapped target and sets capped, which BudgetShares::lowOverflows reports.
        if (levelBelow) {
            share.movedOut = MovedPoints(share.target - (available - kReservedPoints));
            share.target = available - kReservedPoints;
        }
    }
}

} // namespace

BudgetShares ShareBudget(const TestParameters& test, const ComposerTables& c,
                         const std::string& definition) {
    const double budget = test.PointBudget;
    BudgetShares shares;
    for (const Level level : kLevels) {
        const std::string& percent =
            OfLevel(level, test.HighPercent, test.MediumPercent, test.LowPercent);
        OfLevel(level, shares.high, shares.medium, shares.low).own =
            std::floor(Percentage(percent, level, definition) * budget / 100);
    }
    // With a budget of 45 and percentages 50/30/20, the floors give 22, 13 and 9, which sum to 44;
    // Low takes the missing 1 and ends at 10.
    shares.low.own += std::floor(budget - (shares.medium.own + shares.high.own + shares.low.own));

    // Each level's movedIn must be set before its own Cap, because Cap adds it to the level's own
    // share.
    Cap(shares.high, c.HighAvailable, true);
    shares.medium.movedIn = shares.high.movedOut;
    Cap(shares.medium, c.MediumAvailable, true);
    shares.low.movedIn = shares.medium.movedOut;
    Cap(shares.low, c.LowAvailable, false);
    return shares;
}

} // namespace corvane
