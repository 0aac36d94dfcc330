#pragma once

#include "ui/common/layout_table.h"
#include "ui/common/palette.h"

// The looks the exam window's small windows (FinishWithTimeLeft, FinishWithTags,
// FiveMinuteWarning) share.
namespace corvane::small_window_looks {

// "Are you sure?"
inline constexpr ControlRow kQuestion{
    .font = {14, true}, .fore = kDarkRed, .align = Qt::AlignLeft | Qt::AlignVCenter};
inline constexpr ControlRow kMessage{.font = {8}, .fore = kBrown};
inline constexpr ControlRow kButton{.font = {9, true}};

} // namespace corvane::small_window_looks
