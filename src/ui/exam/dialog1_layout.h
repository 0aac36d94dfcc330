/*
 * Holds Dialog1's window size and control rows as compile-time data in twips. ConfirmationWindow
 * builds the window from these rows through Row, which is consteval and so takes only names known
 * while compiling.
 */
#pragma once

#include "dialog_looks.h"
#include "ui/common/layout_table.h"

// Dialog1, Finish with time left, as designed (twips).
namespace corvane::dialog1_layout {

inline constexpr WindowRow kWindow{
    .name = "Dialog1", .caption = "Dialog Caption", .width = 3720, .height = 2505};

// Each control takes its look from dialog_looks. Text1 has no caption here, because its text comes
// from ShowMessage.
inline constexpr std::array kControls = std::to_array<ControlRow>({
    Styled(dialog_looks::kQuestion, "Label1", {120, 120, 3375, 495}, "Are you sure?"),
    Styled(dialog_looks::kMessage, "Text1", {120, 840, 3375, 975}),
    Styled(dialog_looks::kButton, "CancelButton", {120, 2040, 1815, 375}, "Revert to test"),
    Styled(dialog_looks::kButton, "OKButton", {2280, 2040, 1215, 375}, "Get Result"),
});

consteval const ControlRow& Row(std::string_view name) {
    return RowNamed(kControls, name);
}

} // namespace corvane::dialog1_layout
