#include "core/bank/bank_paths.h"
#include "core/bank/data_root.h"
#include "core/bank/field_reader.h"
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

// Every list of the bank up to its first empty entry, as the dialog shows it.
std::vector<std::string> Listed(const DataRoot& root, const std::string& path) {
    FieldReader reader = FieldReader::Open(root, path);
    std::vector<std::string> entries;
    while (!reader.AtEnd()) {
        std::string entry = reader.ReadText();
        if (entry.empty()) {
            break;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Candidates confirm a test again and again: every test of the bundled bank must give a paper
// every time, never a shortage or a failure.
TEST(SampleBank, EveryTestComposesAThousandTimesOverWithoutShortage) {
#ifndef CORVANE_SAMPLE_BANK
    GTEST_SKIP() << "this build has no sample bank";
#else
    const DataRoot root{std::filesystem::path(CORVANE_SAMPLE_BANK)};
    int tests = 0;
    for (const std::string& area : Listed(root, bank_paths::PrimaryList())) {
        for (const std::string& test : Listed(root, bank_paths::CategoryFile(area))) {
            const tool::CompositionSurvey survey =
                tool::SurveyCompositions(root, area, test, 1000, 2026);
            EXPECT_EQ(survey.papers, 1000) << area << " / " << test;
            EXPECT_TRUE(survey.shortages.empty()) << area << " / " << test;
            EXPECT_TRUE(survey.failures.empty()) << area << " / " << test;
            ++tests;
        }
    }
    EXPECT_GE(tests, 6);
#endif
}

} // namespace
} // namespace corvane::test
