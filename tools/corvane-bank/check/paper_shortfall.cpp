#include "tools/corvane-bank/check/paper_shortfall.h"

#include "core/bank/number_text.h"
#include "core/program_state.h"
#include "core/selection/draw_rule.h"
#include "core/selection/share_budget.h"
#include "tools/corvane-bank/common/tool_text.h"

namespace corvane::tool {

namespace {

std::string Points(double points) {
    return DecimalText(points) + (points == 1 ? " point" : " points");
}

// What a level's pool can give its draw: the entries a draw can ever take, and of their
// points those that only a first pick can take (entry 0 of a larger High or Medium pool).
struct PoolOffer {
    int questions = 0;
    double points = 0;
    double firstPickOnly = 0;
    double Sure() const { return points - firstPickOnly; }
};

PoolOffer Offer(const QuestionPool& pool, Level level) {
    PoolOffer offer;
    for (int i = 0; i < pool.count; ++i) {
        if (!CanEverBeDrawn(level, i, pool.count)) {
            continue;
        }
        // A points text that is no number fails the draw that meets it; it adds nothing here.
        const double points =
            WholeNumber(pool.entries[static_cast<std::size_t>(i)].Points).value_or(0);
        ++offer.questions;
        offer.points += points;
        if (!CanAlwaysBeDrawn(level, i, pool.count)) {
            offer.firstPickOnly += points;
        }
    }
    return offer;
}

std::string Name(Level level) {
    return std::string(LevelName(level));
}

// How the level's linked points could not hold what the paper asks of it.
std::string CapClause(Level level, const LevelShare& share, double available) {
    std::string clause = ", its linked questions are worth " + DecimalText(available) + " and " +
                         DecimalText(kReservedPoints) + " of those stay in reserve: ";
    if (level == Level::Low) {
        return clause + "they would have to be worth " +
               DecimalText(share.own + share.movedIn + kReservedPoints);
    }
    return clause + DecimalText(share.movedOut) + " move to " +
           Name(level == Level::High ? Level::Medium : Level::Low);
}

// What the level's draw meets, when it cannot be sure of its target; empty when it can.
std::string DrawClause(Level level, const LevelShare& share, const QuestionPool& pool) {
    if (share.target == 0 || (level == Level::Low && share.capped)) {
        return {}; // not drawn
    }
    const std::string poolName = "the " + Name(level) + " pool";
    if (pool.count == 0) {
        return share.target < 0
                   ? "one " + Name(level) + " question is drawn all the same, from an empty pool"
                   : poolName + " is empty";
    }
    const PoolOffer offer = Offer(pool, level);
    if (share.target < 0 || offer.Sure() >= share.target) {
        return {};
    }
    std::string clause =
        share.capped ? "for the " + DecimalText(share.target) + " left, " + poolName + " can give "
                     : poolName + " can give ";
    if (offer.questions == 0) {
        return clause + "no question";
    }
    clause += Count(static_cast<std::size_t>(offer.questions), "question", "questions") +
              " worth " + Points(offer.points);
    if (offer.points >= share.target) {
        clause += ", but its first question (" + Points(offer.firstPickOnly) +
                  ") only as the first one drawn";
    }
    return clause;
}

} // namespace

std::vector<std::string> PaperShortfalls(const ProgramState& state, const std::string& definition) {
    const ComposerTables& c = state.composer;
    const BudgetShares shares = ShareBudget(state.test, c, definition);
    std::vector<std::string> shortfalls;
    for (const Level level : kLevels) {
        const LevelShare& share = shares.of(level);
        const double available = OfLevel(level, c.HighAvailable, c.MediumAvailable, c.LowAvailable);
        const std::string drawClause = DrawClause(level, share, PoolOf(c, level));
        if (!share.capped && drawClause.empty()) {
            continue;
        }
        std::string text = Name(level) + ": a paper needs " + Points(share.own + share.movedIn);
        if (share.movedIn != 0) {
            text += " (" + DecimalText(share.own) + " its own, " + DecimalText(share.movedIn) +
                    " moved down)";
        }
        if (share.capped) {
            text += CapClause(level, share, available);
        }
        if (!drawClause.empty()) {
            text += (share.capped ? ", and " : ", ") + drawClause;
        }
        shortfalls.push_back(std::move(text));
    }
    return shortfalls;
}

} // namespace corvane::tool
