/*
 * Holds the test selection's design as compile-time tables. Each control row carries two names:
 * the role, which names the TestSelection field, and the designed name. TestSelection reads window
 * size, palette, captions and fonts from here through Row.
 */
#pragma once

#include "ui/common/layout_table.h"
#include "ui/common/palette.h"

// The test selection as designed (twips).
namespace corvane::test_selection_layout {

// Positional fields, so their order matters. TestSelection dereferences back (*kWindow.back) for
// its palette.
inline constexpr WindowRow kWindow{"TestSelection", "Dialog", "Test Selection", 5610, 8535,
                                   kDialogGrey};

// Load shows areaList's caption as the combo box's edit text until an area is picked. Because
// titleBox takes no focus, Tab skips it.
inline constexpr std::array kControls = std::to_array<ControlRow>({
    {.role = "banner", .designed = "Image1", .rect = {240, 120, 5115, 3975}},
    {.role = "titleBox",
     .designed = "Text3",
     .rect = {240, 4680, 5115, 375},
     .caption = "Corvane",
     .font = {15.75, true},
     .back = kDialogGrey,
     .align = Qt::AlignCenter,
     .focus = Qt::NoFocus},
    {.role = "areaList",
     .designed = "Combo1",
     .rect = {840, 5640, 3975, 360},
     .caption = "Select a Category",
     .font = {9.75}},
    {.role = "testList", .designed = "List1", .rect = {840, 6120, 3975, 1710}, .font = {9.75}},
    {.role = "endButton",
     .designed = "CancelButton",
     .rect = {840, 7920, 1095, 375},
     .caption = "End"},
    {.role = "okButton", .designed = "OKButton", .rect = {3000, 7920, 1815, 375}, .caption = "OK"},
});

// The lookup is by role rather than designed name, and consteval means it runs while compiling.
consteval const ControlRow& Row(std::string_view role) {
    return RowOfRole(kControls, role);
}

} // namespace corvane::test_selection_layout
