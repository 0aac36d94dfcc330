#pragma once

#include "ui/common/layout_table.h"
#include "ui/common/palette.h"

// The backdrop as designed: a blue window without controls; the test-selection dialog gives
// it the whole screen.
namespace corvane::form5_layout {

inline constexpr WindowRow kWindow{.name = "Form5", .caption = {}, .back = kBlue};

inline constexpr std::array<ControlRow, 0> kControls{};

} // namespace corvane::form5_layout
