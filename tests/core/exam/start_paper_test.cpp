/*
 * Checks StartPaper on ready and already started papers: the outcome it reports, TestStarted and
 * WarningShown afterwards, and that the current question and elapsed time stay as they were.
 */
#include "core/exam/exam_tables.h"
#include "core/exam/start_paper.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>
#include <memory>

namespace corvane {
namespace {

struct StartCase {
    const char* name;
    int16_t testStarted;
    int16_t warningShown;
    StartOutcome outcome;
    int16_t warningAfter;
};

class StartPaperTest : public ::testing::TestWithParam<StartCase> {};

// TestStarted ends 1 in every case. A fresh start clears a leftover WarningShown, while a repeated
// start leaves it as it was.
TEST_P(StartPaperTest, StartsOnceAndReArmsTheWarning) {
    const StartCase& c = GetParam();
    auto exam = std::make_unique<ExamTables>();
    exam->TestStarted = c.testStarted;
    exam->WarningShown = c.warningShown;
    exam->CurrentQuestion = 4;
    // Non-default question and time values let the test see that start does not reset them.
    exam->ElapsedMinutes = 1.5;

    EXPECT_EQ(StartPaper(*exam), c.outcome);
    EXPECT_EQ(exam->TestStarted, 1);
    EXPECT_EQ(exam->WarningShown, c.warningAfter);
    // Start leaves the question and the countdown where they are.
    EXPECT_EQ(exam->CurrentQuestion, 4);
    EXPECT_EQ(exam->ElapsedMinutes, 1.5);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartPaperTest,
    ::testing::Values(StartCase{"Ready", 0, 0, StartOutcome::Started, 0},
                      StartCase{"ReadyWithAWarningLeftOver", 0, 1, StartOutcome::Started, 0},
                      StartCase{"AlreadyStarted", 1, 0, StartOutcome::AlreadyStarted, 0},
                      StartCase{"AlreadyWarned", 1, 1, StartOutcome::AlreadyStarted, 1}),
    test::CaseName{});

} // namespace
} // namespace corvane
