/*
 * Drives the exam countdown one tick at a time on a started paper and checks the remaining
 * minutes, their display text, the five-minute warning, the end of time and the progress
 * percentage. AdvanceCountdown updates ElapsedMinutes, WarningShown and TimeOver in the tables and
 * returns a CountdownTick describing that step. Later ticks therefore depend on what earlier ones
 * stored.
 */
#include "core/exam/countdown.h"
#include "core/exam/exam_tables.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace corvane {
namespace {

// Only TotalPoints and TestStarted are set, so the countdown starts with no time used and no
// warning shown.
std::unique_ptr<ExamTables> Running(int32_t totalPoints) {
    auto exam = std::make_unique<ExamTables>();
    exam->TotalPoints = totalPoints;
    exam->TestStarted = 1;
    return exam;
}

// Every tick is 0.125 minutes whatever the points, and 30 points allow 60 minutes, which is
// sixteen ticks per point.
TEST(Countdown, EveryTickUsesAnEighthOfAMinute) {
    for (int32_t points : {1, 2, 7, 30, 75}) {
        EXPECT_EQ(TickMinutes(points), 0.125) << points;
    }
    EXPECT_EQ(AllottedMinutes(30), 60);
}

TEST(Countdown, ASixtyMinutePaperCountsDownInTenthsRoundedHalfToEven) {
    auto exam = Running(30);
    std::vector<std::string> shown;
    // The remainders run 59.875, 59.75, 59.625 and so on down to 58.875. Exact halves round to the
    // even tenth: 59.75 gives 59.8 and 59.25 gives 59.2. The whole number 59 shows without a
    // decimal.
    for (int tick = 0; tick < 9; ++tick) {
        shown.push_back(MinutesText(AdvanceCountdown(*exam).remainingMinutes));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"59.9", "59.8", "59.6", "59.5", "59.4", "59.2",
                                               "59.1", "59", "58.9"}));
}

TEST(Countdown, RemainingMinutesRoundHalvesToTheEvenDigit) {
    auto exam = Running(1);
    exam->ElapsedMinutes = 0.75; // 1.25 left
    // One point allows two minutes. The halves 1.25 and 1.75 go to the even tenths 1.2 and 1.8,
    // while 1.375 lies above the half and rounds up to 1.4.
    EXPECT_EQ(RemainingMinutes(*exam), 1.2);
    exam->ElapsedMinutes = 0.25; // 1.75 left
    EXPECT_EQ(RemainingMinutes(*exam), 1.8);
    exam->ElapsedMinutes = 0.625; // 1.375 left
    EXPECT_EQ(RemainingMinutes(*exam), 1.4);
}

// Sixty minutes are 480 ticks. Tick 440 leaves exactly 5 minutes and is the only one that warns,
// because WarningShown then stays 1. Tick 479 leaves 0.125, shown as 0.1, and tick 480 reaches
// zero and sets TimeOver.
TEST(Countdown, WarnsOnceAtFiveMinutesAndEndsAfterSixteenTicksAPoint) {
    auto exam = Running(30);
    int warnings = 0;
    CountdownTick tick;
    for (int n = 1; n <= 440; ++n) {
        tick = AdvanceCountdown(*exam);
        warnings += tick.showWarning ? 1 : 0;
        ASSERT_FALSE(tick.timeOver) << n;
        ASSERT_EQ(tick.showWarning, n == 440) << n;
    }
    EXPECT_EQ(MinutesText(tick.remainingMinutes), "5");
    EXPECT_EQ(exam->WarningShown, 1);
    for (int n = 441; n < 480; ++n) {
        tick = AdvanceCountdown(*exam);
        warnings += tick.showWarning ? 1 : 0;
        ASSERT_FALSE(tick.timeOver) << n;
        EXPECT_EQ(exam->TimeOver, 0);
    }
    EXPECT_EQ(MinutesText(tick.remainingMinutes), "0.1");
    tick = AdvanceCountdown(*exam);
    EXPECT_TRUE(tick.timeOver);
    EXPECT_EQ(exam->TimeOver, 1);
    // Every later tick finds the time over again.
    EXPECT_TRUE(AdvanceCountdown(*exam).timeOver);
    EXPECT_EQ(warnings, 1);
}

TEST(Countdown, APaperOfFiveMinutesOrLessWarnsAtTheFirstTickOnly) {
    auto exam = Running(2);
    // Two points allow four minutes, already under five, so the first tick warns and the second
    // does not.
    EXPECT_TRUE(AdvanceCountdown(*exam).showWarning);
    EXPECT_FALSE(AdvanceCountdown(*exam).showWarning);
}

TEST(Countdown, ProgressIsTheShareOfTheTimeUsedInPercent) {
    auto exam = Running(30);
    CountdownTick tick;
    for (int n = 0; n < 240; ++n) {
        tick = AdvanceCountdown(*exam);
    }
    // After 240 of 480 ticks, 30 of 60 minutes are used, which is 50 percent. One more tick makes
    // 30.125 of 60.
    EXPECT_FLOAT_EQ(tick.progress, 50.0f);
    tick = AdvanceCountdown(*exam);
    EXPECT_FLOAT_EQ(tick.progress, 30.125f * 100 / 30 / 2);
}

} // namespace
} // namespace corvane
