#pragma once

#include <array>
#include <string_view>

// The exam window's keys, named in the tooltips of the controls they press (the README lists
// the same keys). Form1::KeyPressed maps them.
namespace corvane::form1_keys {

struct Hint {
    std::string_view control; // designed name
    std::string_view tooltip;
};

inline constexpr std::array kHints = std::to_array<Hint>({
    {"Command1", "Answer a (A)"},
    {"Command2", "Answer b (B)"},
    {"Command3", "Answer c (C)"},
    {"Command4", "Answer d (D)"},
    {"Combo1", "Graphic Figures (G, Alt+Down)"},
    {"Label16", "Start (S)"},
    {"Label18", "Start (S)"},
    {"Label17", "Finish (F)"},
    {"Label19", "Finish (F)"},
    {"Picture9", "Finish (F)"},
    {"Label20", "Previous Question (Left arrow, Page Up)"},
    {"Label21", "Next Question (Right arrow, Page Down)"},
    {"Label22", "Tag / Clear (T)"},
    {"Command5", "Cancel: ends the program at once (no key)"},
});

// Every question-number box.
inline constexpr std::string_view kNumberBoxHint =
    "Go to this question (type its number, then Enter)";

// The longest number typed to go to a question: the boxes end at 96.
inline constexpr int kNumberDigits = 2;

} // namespace corvane::form1_keys
