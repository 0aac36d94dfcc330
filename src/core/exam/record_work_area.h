#pragma once

#include <optional>

namespace corvane {

struct ExamTables;

// Exactly this work-area width in twips (an 800-pixel screen) runs the exam window maximised.
inline constexpr int kMaximisingWorkAreaWidth = 12000;

enum class ExamWindowSize {
    Maximised,
    Designed, // the designed client area, whatever the screen
};

// Keeps the screen's work-area width (0 when it cannot be read) in WorkAreaWidth, where the
// result window reads it too, and says how the exam window is sized on that screen.
ExamWindowSize RecordWorkAreaWidth(ExamTables& exam, std::optional<int> widthTwips);

} // namespace corvane
