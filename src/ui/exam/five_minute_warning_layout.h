/*
 * Holds the warning window's size and its two control rows. The label row is written out in full;
 * the button takes the shared button style. Row looks up a row by its role at compile time.
 */
#pragma once

#include "small_window_looks.h"
#include "ui/common/layout_table.h"

// FiveMinuteWarning as designed (twips).
namespace corvane::five_minute_warning_layout {

inline constexpr WindowRow kWindow{
    "FiveMinuteWarning", "Dialog4", "Dialog Caption", 3405, 1590, {}};

inline constexpr std::array kControls = std::to_array<ControlRow>({
    {.role = "warningLabel",
     .designed = "Label1",
     .rect = {240, 240, 2895, 615},
     .caption = "You have 5 minutes of your allotted time left!",
     .font = {9.75, true},
     .align = Qt::AlignCenter,
     .wordWrap = true},
    Styled(small_window_looks::kButton, "okButton", "Command1", {1080, 960, 1215, 375}, "OK"),
});

consteval const ControlRow& Row(std::string_view role) {
    return RowOfRole(kControls, role);
}

} // namespace corvane::five_minute_warning_layout
