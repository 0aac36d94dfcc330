#include "core/program_state.h"
#include "core/selection/question_pools.h"
#include "tests/support/selection_fixture.h"
#include "tests/support/temp_bank.h"
#include "tools/corvane-bank/check/composition_survey.h"

#include <gtest/gtest.h>
#include <memory>

namespace corvane::test {
namespace {

// The survey's note names what the composer can never draw: no more, no less.
TEST(NeverDrawn, CountsWhatTheComposerCanNeverDraw) {
    TempBank bank;
    // One High question (a level's first pick draws it), three Medium (the last never), three
    // Low (neither the first nor the last).
    WriteLinks(bank.writer(), "Met", "Winds",
               Join(Join(Links("Met", 1, 1, "High", "1"), Links("Met", 2, 3, "Medium", "1")),
                    Links("Met", 5, 3, "Low", "1")));
    auto state = std::make_unique<ProgramState>();
    BuildPools(state->composer, bank.root(), "Met", "Winds");

    const tool::NeverDrawn count = tool::CountNeverDrawn(*state);

    EXPECT_EQ(count.linkedQuestions, 7);
    EXPECT_EQ(count.lastPoolEntry, 2);
    EXPECT_EQ(count.firstLowEntry, 1);
    EXPECT_EQ(count.neverDrawn, 3);
}

} // namespace
} // namespace corvane::test
