/*
 * Checks the flashing start prompt. NextStartFlash alternates between Bright and Steady by
 * flipping StartFlashOn while the paper is unstarted. Once StartPaper has set TestStarted, every
 * call gives Steady and leaves the phase alone.
 */
#include "core/exam/exam_tables.h"
#include "core/exam/start_flash.h"
#include "core/exam/start_paper.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>
#include <memory>

namespace corvane {
namespace {

// flashOn is the phase before the call and flashOnAfter the phase expected after it.
struct FlashCase {
    const char* name;
    int16_t testStarted;
    int16_t flashOn;
    StartFlash shown;
    int16_t flashOnAfter;
};

class StartFlashTest : public ::testing::TestWithParam<FlashCase> {};

TEST_P(StartFlashTest, TurnsThePhaseOverOnlyBeforeStart) {
    const FlashCase& c = GetParam();
    auto exam = std::make_unique<ExamTables>();
    exam->TestStarted = c.testStarted;
    exam->StartFlashOn = c.flashOn;
    // Before start, phase 0 gives Bright and becomes 1, and phase 1 gives Steady and becomes 0.
    // After start, either phase gives Steady and stays put.
    EXPECT_EQ(NextStartFlash(*exam), c.shown);
    EXPECT_EQ(exam->StartFlashOn, c.flashOnAfter);
    EXPECT_EQ(exam->TestStarted, c.testStarted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartFlashTest,
    ::testing::Values(FlashCase{"ReadyPhaseOff", 0, 0, StartFlash::Bright, 1},
                      FlashCase{"ReadyPhaseOn", 0, 1, StartFlash::Steady, 0},
                      FlashCase{"StartedPhaseOff", 1, 0, StartFlash::Steady, 0},
                      FlashCase{"StartedPhaseOn", 1, 1, StartFlash::Steady, 1}),
    test::CaseName{});

TEST(StartFlash, AlternatesUntilStartThenStaysSteady) {
    auto exam = std::make_unique<ExamTables>();
    EXPECT_EQ(NextStartFlash(*exam), StartFlash::Bright);
    EXPECT_EQ(NextStartFlash(*exam), StartFlash::Steady);
    EXPECT_EQ(NextStartFlash(*exam), StartFlash::Bright);
    // Starting after a Bright call still leaves every later call Steady.
    ASSERT_EQ(StartPaper(*exam), StartOutcome::Started);
    EXPECT_EQ(NextStartFlash(*exam), StartFlash::Steady);
    EXPECT_EQ(NextStartFlash(*exam), StartFlash::Steady);
}

} // namespace
} // namespace corvane
