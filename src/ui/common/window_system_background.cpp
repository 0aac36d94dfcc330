/*
 * Sets a top-level window's background in the X server, so the server paints it, when the program
 * is built with xcb and runs on X11; in any other build the function only returns false.
 * SetWindowSystemBackground needs a live X11 connection and a top-level widget. It asks PixelOf
 * for the colour's pixel in that window's colour map, writes it as the background pixel, clears
 * the window so a shown window is repainted, and flushes the requests.
 */
#include "window_system_background.h"

#include <QColor>
#include <QGuiApplication>
#include <QWidget>

#ifdef CORVANE_HAVE_XCB
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <xcb/xcb.h>
#endif

namespace corvane {

#if defined(CORVANE_HAVE_XCB) && QT_CONFIG(xcb)

namespace {

// The pixel value of `colour` in the window's colour map (for the usual true-colour visual,
// the colour's bits put where the visual wants them).
std::optional<uint32_t> PixelOf(xcb_connection_t* connection, xcb_window_t window,
                                const QColor& colour) {
    // The attributes are read only to learn the colour map. A failed request gives a null reply,
    // because no error pointer is passed, and the function then returns nullopt.
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, window), nullptr);
    if (!attributes) {
        return std::nullopt;
    }
    const xcb_colormap_t colourMap = attributes->colormap;
    std::free(attributes);
    const QColor rgb = colour.toRgb();
    // X colour channels are 16 bits wide, and multiplying an 8-bit value by 257 spreads it over
    // that range: 255 gives 65535 and 128 gives 32896.
    xcb_alloc_color_reply_t* allocated = xcb_alloc_color_reply(
        connection,
        xcb_alloc_color(connection, colourMap, static_cast<uint16_t>(rgb.red() * 257),
                        static_cast<uint16_t>(rgb.green() * 257),
                        static_cast<uint16_t>(rgb.blue() * 257)),
        nullptr);
    if (!allocated) {
        return std::nullopt;
    }
    // The pixel is copied out before the malloc'd reply is freed.
    const uint32_t pixel = allocated->pixel;
    std::free(allocated);
    return pixel;
}

} // namespace

bool SetWindowSystemBackground(QWidget* window, const QColor& colour) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !window->isWindow()) {
        return false;
    }
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window->winId());
    const std::optional<uint32_t> pixel = PixelOf(connection, id, colour);
    if (!pixel) {
        return false;
    }
    xcb_change_window_attributes(connection, id, XCB_CW_BACK_PIXEL, &*pixel);
    // A window already shown is filled again at once.
    xcb_clear_area(connection, 0, id, 0, 0, 0, 0);
    // Without the flush the requests could wait in xcb's output buffer.
    xcb_flush(connection);
    return true;
}

#else

// Without xcb support the window always paints its own background.
bool SetWindowSystemBackground(QWidget* /*window*/, const QColor& /*colour*/) {
    return false;
}

#endif

} // namespace corvane
