#pragma once

#include <functional>

class QWidget;

namespace corvane {

// Runs `handler` when the left button is released over `widget`: a click handler for widgets
// that have no click signal (text panes, progress bars). Scroll areas are watched on their
// viewport, which is where their mouse events land.
void OnClick(QWidget* widget, std::function<void()> handler);

} // namespace corvane
