#pragma once

#include "ui/common/layout_table.h"
#include "ui/common/palette.h"

// The backdrop as designed: a blue window without controls; the test selection gives
// it the whole screen.
namespace corvane::backdrop_layout {

inline constexpr WindowRow kWindow{"Backdrop", "Form5", {}, 0, 0, kBlue};

inline constexpr std::array<ControlRow, 0> kControls{};

} // namespace corvane::backdrop_layout
