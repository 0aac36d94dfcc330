#pragma once

#include <QPixmap>

// Pictures the program draws itself, drawn with the screen's device pixels.
namespace corvane {

// Device pixels a logical pixel of the screens (the highest ratio of any screen): 1 on a plain
// screen, 2 at a 2x scale or on a desktop of 192 DPI.
double ScreenPixelRatio();

// An empty (transparent) picture `width` x `height` logical pixels big, with as many device
// pixels as the screens show for them: what is painted on it in logical pixels stays sharp on
// a scaled screen (2x, 1.5x) instead of being magnified.
QPixmap ScreenPixmap(int width, int height);

} // namespace corvane
