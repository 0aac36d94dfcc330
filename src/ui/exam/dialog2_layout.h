/*
 * Holds Dialog2's size and control rows in twips, for ConfirmationWindow to build. Its rows are
 * laid out on their own, wider than Dialog1's, and the OK button carries a longer caption.
 */
#pragma once

#include "dialog_looks.h"
#include "ui/common/layout_table.h"

// Dialog2, Finish while questions are tagged, as designed (twips).
namespace corvane::dialog2_layout {

inline constexpr WindowRow kWindow{
    .name = "Dialog2", .caption = "Dialog Caption", .width = 3960, .height = 2595};

inline constexpr std::array kControls = std::to_array<ControlRow>({
    Styled(dialog_looks::kQuestion, "Label1", {240, 120, 3375, 495}, "Are you sure?"),
    Styled(dialog_looks::kMessage, "Text1", {240, 840, 3375, 975}),
    Styled(dialog_looks::kButton, "CancelButton", {240, 2040, 1695, 375}, "Revert to test"),
    Styled(dialog_looks::kButton, "OKButton", {2160, 2040, 1575, 375}, "Cancel all Tags"),
});

// Being consteval, Row runs only at compile time with a literal name.
consteval const ControlRow& Row(std::string_view name) {
    return RowNamed(kControls, name);
}

} // namespace corvane::dialog2_layout
