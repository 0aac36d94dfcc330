/*
 * Gives the application's device pixel ratio, or 1 without a GUI application, and makes
 * transparent pixmaps with that many device pixels per logical pixel.
 */
#include "screen_pixels.h"

#include <QGuiApplication>
#include <cmath>

namespace corvane {

double ScreenPixelRatio() {
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

QPixmap ScreenPixmap(int width, int height) {
    const double ratio = ScreenPixelRatio();
    // Example: 101 by 50 at ratio 1.5 becomes 152 by 75 device pixels.
    QPixmap pixmap(static_cast<int>(std::ceil(width * ratio)),
                   static_cast<int>(std::ceil(height * ratio)));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace corvane
