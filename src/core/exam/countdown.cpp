/*
 * Keeps the examination clock in ExamTables. The time allowed is two minutes a point, and each
 * timer tick adds a fixed slice to ElapsedMinutes. AdvanceCountdown runs once per tick, updating
 * TimeOver and WarningShown and returning what the window paints.
 */
#include "countdown.h"

#include "core/bank/number_text.h"
#include "exam_tables.h"

namespace corvane {

double AllottedMinutes(int32_t totalPoints) {
    return 2.0 * totalPoints;
}

double TickMinutes(int32_t totalPoints) {
    // ticks is the count of 7.5-second ticks in 120 seconds a point. For 10 points, 1200 / 7.5 =
    // 160 ticks, and 20 minutes / 160 gives 0.125 minutes per tick.
    const double ticks = 120.0 * totalPoints / (kCountdownIntervalMs / 1000.0);
    return AllottedMinutes(totalPoints) / ticks;
}

double RemainingMinutes(const ExamTables& exam) {
    const double remaining = AllottedMinutes(exam.TotalPoints) - exam.ElapsedMinutes;
    return RoundHalfEven(remaining * 10) / 10;
}

std::string MinutesText(double minutes) {
    return DecimalText(minutes);
}

CountdownTick AdvanceCountdown(ExamTables& exam) {
    exam.ElapsedMinutes += TickMinutes(exam.TotalPoints);
    CountdownTick tick;
    if (exam.ElapsedMinutes >= AllottedMinutes(exam.TotalPoints)) {
        exam.TimeOver = 1;
        tick.timeOver = true;
        return tick;
    }
    // This is elapsed over allotted minutes in percent: for 10 points and 5 elapsed minutes, 5 *
    // 100 / 10 / 2 = 25.
    tick.progress = static_cast<float>(exam.ElapsedMinutes * 100 / exam.TotalPoints / 2);
    tick.remainingMinutes = RemainingMinutes(exam);
    exam.TimeOver = 0;
    if (tick.remainingMinutes <= kWarningMinutes && exam.WarningShown == 0) {
        exam.WarningShown = 1;
        tick.showWarning = true;
    }
    return tick;
}

} // namespace corvane
