#pragma once

#include "ui/common/layout_table.h"

// The figure window as designed (twips).
namespace corvane::figure_window_layout {

inline constexpr WindowRow kWindow{"FigureWindow", "Form4", "Figure", 5520, 3975, {}};

// The picture stands in the top left corner at its natural size.
inline constexpr std::array kControls = std::to_array<ControlRow>({
    {.role = "picture", .designed = "Image1", .rect = {0, 0, 0, 0}},
});

// Around a picture, the window's outer size (frame included) adds this much.
inline constexpr int kExtraWidth = 20;
inline constexpr int kExtraHeight = 500;

consteval const ControlRow& Row(std::string_view role) {
    return RowOfRole(kControls, role);
}

} // namespace corvane::figure_window_layout
