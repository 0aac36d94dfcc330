/*
 * Holds Dialog4's size and its two controls in twips. The label row is written out in full, with a
 * bold 9.75-point font, centred and wrapped text, while the button takes the shared button look.
 */
#pragma once

#include "dialog_looks.h"
#include "ui/common/layout_table.h"

// Dialog4, the five-minute warning, as designed (twips).
namespace corvane::dialog4_layout {

inline constexpr WindowRow kWindow{
    .name = "Dialog4", .caption = "Dialog Caption", .width = 3405, .height = 1590};

inline constexpr std::array kControls = std::to_array<ControlRow>({
    {.name = "Label1",
     .rect = {240, 240, 2895, 615},
     .caption = "You have 5 minutes of your allotted time left!",
     .font = {9.75, true},
     .align = Qt::AlignCenter,
     .wordWrap = true},
    Styled(dialog_looks::kButton, "Command1", {1080, 960, 1215, 375}, "OK"),
});

// Row is consteval, so it is called only with names known while compiling.
consteval const ControlRow& Row(std::string_view name) {
    return RowNamed(kControls, name);
}

} // namespace corvane::dialog4_layout
