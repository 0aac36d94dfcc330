#pragma once

#include <array>
#include <string_view>

// The exam window's keys, named in the tooltips of the controls they press (the README lists
// the same keys). ExamWindow::KeyPressed maps them.
namespace corvane::exam_window_keys {

struct Hint {
    std::string_view control; // role
    std::string_view tooltip;
};

inline constexpr std::array kHints = std::to_array<Hint>({
    {"answerButtonA", "Answer a (A)"},
    {"answerButtonB", "Answer b (B)"},
    {"answerButtonC", "Answer c (C)"},
    {"answerButtonD", "Answer d (D)"},
    {"figureList", "Graphic Figures (G, Alt+Down)"},
    {"startButton", "Start (S)"},
    {"startLowerPart", "Start (S)"},
    {"finishButton", "Finish (F)"},
    {"finishLowerPart", "Finish (F)"},
    {"finishFlag", "Finish (F)"},
    {"previousButton", "Previous Question (Left arrow, Page Up)"},
    {"nextButton", "Next Question (Right arrow, Page Down)"},
    {"tagButton", "Tag / Clear (T)"},
    {"cancelButton", "Cancel: ends the program at once (no key)"},
});

// Every question-number box.
inline constexpr std::string_view kNumberBoxHint =
    "Go to this question (type its number, then Enter)";

// The longest number typed to go to a question: the boxes end at 96.
inline constexpr int kNumberDigits = 2;

} // namespace corvane::exam_window_keys
