#pragma once

#include "small_window_looks.h"
#include "ui/common/layout_table.h"

// The two windows of FinishConfirmation as designed (twips): FinishWithTimeLeft (Finish with
// time left) and FinishWithTags (Finish while questions are tagged). Both have the same four
// controls; they differ in their margin, their buttons' rectangles and the OK button's caption.
namespace corvane::finish_confirmation_layout {

constexpr std::array<ControlRow, 4> Controls(int left, DesignedRect revert, DesignedRect ok,
                                             std::string_view okCaption) {
    using namespace small_window_looks;
    return {Styled(kQuestion, "areYouSureLabel", "Label1", {left, 120, 3375, 495}, "Are you sure?"),
            Styled(kMessage, "messageBox", "Text1", {left, 840, 3375, 975}),
            Styled(kButton, "revertButton", "CancelButton", revert, "Revert to test"),
            Styled(kButton, "okButton", "OKButton", ok, okCaption)};
}

inline constexpr WindowRow kTimeLeftWindow{
    "FinishWithTimeLeft", "Dialog1", "Dialog Caption", 3720, 2505, {}};
inline constexpr std::array kTimeLeftControls =
    Controls(120, {120, 2040, 1815, 375}, {2280, 2040, 1215, 375}, "Get Result");

inline constexpr WindowRow kTagsWindow{
    "FinishWithTags", "Dialog2", "Dialog Caption", 3960, 2595, {}};
inline constexpr std::array kTagsControls =
    Controls(240, {240, 2040, 1695, 375}, {2160, 2040, 1575, 375}, "Cancel all Tags");

} // namespace corvane::finish_confirmation_layout
