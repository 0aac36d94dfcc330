#include "tools/corvane-bank/check/test_checks.h"

#include "core/bank/bank_error.h"
#include "core/bank/bank_paths.h"
#include "core/bank/bank_rules.h"
#include "core/program_state.h"
#include "core/selection/question_pools.h"
#include "core/selection/test_definition.h"
#include "tools/corvane-bank/check/composition_survey.h"
#include "tools/corvane-bank/check/paper_shortfall.h"
#include "tools/corvane-bank/common/rule_wording.h"

#include <memory>
#include <vector>

namespace corvane::tool {

namespace {

// Enough seeded compositions to meet a shortage that strikes one time in a few dozen.
constexpr int kSurveyRuns = 200;
constexpr uint64_t kSurveySeed = 1;

// What the test's levels lack, when its files read.
std::vector<std::string> Shortfalls(const DataRoot& root, const ReadableTest& test) {
    auto state = std::make_unique<ProgramState>();
    const std::string definition = bank_paths::TestDataFile(test.area, test.test);
    try {
        BuildPools(state->composer, root, test.area, test.test);
        ReadTestDefinition(state->test, root, test.area, test.test);
        return PaperShortfalls(*state, definition);
    } catch (const BankError&) {
        return {}; // the failure itself is reported
    }
}

// Can the percentages be met by the pools? Composes the test as the program does, many times
// with one seeded engine, and reports any run that ends in a shortage or a failure; then, each
// on a line of its own, what the levels that fall short lack.
void CheckComposition(const DataRoot& root, const ReadableTest& test, Problems& problems) {
    const CompositionSurvey survey =
        SurveyCompositions(root, test.area, test.test, kSurveyRuns, kSurveySeed);
    if (survey.papers == survey.runs) {
        return;
    }
    std::string what = "composes a paper in " + std::to_string(survey.papers) + " of " +
                       std::to_string(survey.runs) + " seeded runs";
    for (const auto& [message, count] : survey.shortages) {
        what += "; " + std::to_string(count) + " end in \"" + message + "\"";
    }
    for (const auto& [detail, count] : survey.failures) {
        what += "; " + std::to_string(count) + " fail: " + detail;
    }
    const std::string definition = bank_paths::TestDataFile(test.area, test.test);
    problems.Add(definition, what);
    for (const std::string& shortfall : Shortfalls(root, test)) {
        problems.Add(definition, shortfall);
    }
}

void NoteNeverDrawn(const DataRoot& root, const ReadableTest& test, Problems& problems) {
    auto state = std::make_unique<ProgramState>();
    try {
        BuildPools(state->composer, root, test.area, test.test);
    } catch (const BankError&) {
        return; // the composition check reports it
    }
    const NeverDrawn count = CountNeverDrawn(*state);
    if (count.neverDrawn == 0) {
        return;
    }
    std::string why;
    const auto reason = [&why](int n, const std::string& text) {
        if (n > 0) {
            why += (why.empty() ? "" : ", ") + std::to_string(n) + " " + text;
        }
    };
    reason(count.lastPoolEntry, "last of their pool");
    reason(count.firstLowEntry, "first of the " + std::string(LevelName(Level::Low)) + " pool");
    reason(count.disabled, "disabled");
    reason(count.otherLevel, "of no pool's level");
    reason(count.beyondPoolBound, "linked after the " + Ordinal(kPooledLinks) + " link");
    problems.Note(bank_paths::QuestionLinkFile(test.area, test.test),
                  std::to_string(count.neverDrawn) + " of " +
                      std::to_string(count.linkedQuestions) +
                      " linked questions can never be drawn (" + why + ")");
}

} // namespace

std::span<const TestCheck> TestChecks() {
    static const std::vector<TestCheck> checks = {&CheckComposition, &NoteNeverDrawn};
    return checks;
}

} // namespace corvane::tool
