#pragma once

class QColor;
class QWidget;

namespace corvane {

// Asks the window system to fill the top-level `window` with `colour` itself wherever it is
// shown, so that the program keeps no image of it: on X11, the X window's background pixel,
// which the X server paints. True when it does; false where there is no such way (the
// offscreen platform, other systems), and the window then paints itself as any other.
bool SetWindowSystemBackground(QWidget* window, const QColor& colour);

} // namespace corvane
