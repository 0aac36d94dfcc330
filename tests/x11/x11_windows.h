#pragma once

#include <QPoint>
#include <QWidget>
#include <optional>
#include <vector>

// What the X server and its window manager say about the program's windows, read with the
// standard tools (xprop, xdotool) as any other client would see it.
namespace corvane::test {

// The managed windows in the window manager's stacking order, bottom first
// (_NET_CLIENT_LIST_STACKING of the root window).
std::vector<WId> ClientStacking();

// The window manager's active window (_NET_ACTIVE_WINDOW); nothing when none is.
std::optional<WId> ActiveWindow();

// A real click of the left button at a point of the screen, through the X server (XTEST), so
// that the window manager sees it as it sees a candidate's click.
bool ClickOnScreen(QPoint at);

} // namespace corvane::test
