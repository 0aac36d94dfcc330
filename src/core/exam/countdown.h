#pragma once

#include <cstdint>
#include <string>

namespace corvane {

struct ExamTables;

inline constexpr int kCountdownIntervalMs = 7500;
inline constexpr int kFlashIntervalMs = 300;
inline constexpr double kWarningMinutes = 5;

// What one countdown tick decided; the exam window only paints it.
struct CountdownTick {
    bool timeOver = false;
    // When time is left: the remaining minutes R and the share of the time used in percent.
    double remainingMinutes = 0;
    float progress = 0;
    // True at the first tick with R at or below five minutes.
    bool showWarning = false;
};

// Two minutes a point.
double AllottedMinutes(int32_t totalPoints);
// The minutes one 7.5-second tick uses up: 0.125 for every paper with points.
double TickMinutes(int32_t totalPoints);
// Allotted minus elapsed minutes, rounded to one decimal with halves to the even digit.
double RemainingMinutes(const ExamTables& exam);
// Minutes as the window shows them: 59.9, 59, 5.
std::string MinutesText(double minutes);

// Adds one tick to ElapsedMinutes and sets TimeOver and WarningShown as the tick decides.
CountdownTick AdvanceCountdown(ExamTables& exam);

} // namespace corvane
