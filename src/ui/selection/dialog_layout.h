/*
 * Holds the test-selection dialog's design as compile-time tables: one window row with its name,
 * caption, size and background, and one row per control with its rectangle, caption, font and
 * settings. Window code reads the design from here through Row, by control name.
 */
#pragma once

#include "ui/common/layout_table.h"
#include "ui/common/palette.h"

// The test-selection dialog as designed (twips).
namespace corvane::dialog_layout {

// Sizes are in twips, like every rectangle below. The window takes the same grey as Text3's
// background, so the title box blends into it.
inline constexpr WindowRow kWindow{.name = "Dialog",
                                   .caption = "Test Selection",
                                   .width = 5610,
                                   .height = 8535,
                                   .back = kDialogGrey};

// std::to_array deduces the count from the list, so a row can be added without changing a size.
// Each row keeps the name of the Dialog field it describes.
inline constexpr std::array kControls = std::to_array<ControlRow>({
    {.name = "Image1", .rect = {240, 120, 5115, 3975}},
    {.name = "Text3",
     .rect = {240, 4680, 5115, 375},
     .caption = "Corvane",
     .font = {15.75, true},
     .back = kDialogGrey,
     .align = Qt::AlignCenter,
     .focus = Qt::NoFocus},
    {.name = "Combo1",
     .rect = {840, 5640, 3975, 360},
     .caption = "Select a Category",
     .font = {9.75}},
    {.name = "List1", .rect = {840, 6120, 3975, 1710}, .font = {9.75}},
    {.name = "CancelButton", .rect = {840, 7920, 1095, 375}, .caption = "End"},
    {.name = "OKButton", .rect = {3000, 7920, 1815, 375}, .caption = "OK"},
});

// consteval forces every lookup to be evaluated while compiling, so its argument must be a
// constant name.
consteval const ControlRow& Row(std::string_view name) {
    return RowNamed(kControls, name);
}

} // namespace corvane::dialog_layout
