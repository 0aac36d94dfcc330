#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <stdexcept>

namespace corvane::test {

// A key pressed on a shown window the way the window system delivers it: the window is made
// the active one, as it is when someone types in it, and the key goes to its control that has
// the focus (or to the window), or to an open popup list.
inline void PressKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget& top = *window.window();
    QWindow* handle = top.windowHandle();
    if (!handle || !top.isVisible()) {
        throw std::runtime_error("a key for a window that is not shown");
    }
    if (!top.windowFlags().testFlag(Qt::Popup) && !top.isActiveWindow()) {
        top.activateWindow();
        if (!QTest::qWaitForWindowActive(&top)) {
            throw std::runtime_error("the window could not be made active");
        }
    }
    QTest::keyClick(handle, key, modifiers);
}

// The digits of a number, one key each.
inline void TypeNumber(QWidget& window, int number) {
    for (const QChar digit : QString::number(number)) {
        PressKey(window, static_cast<Qt::Key>(Qt::Key_0 + digit.digitValue()));
    }
}

// The control of `window` that has the focus, the window itself when none has.
inline QWidget* FocusedControl(QWidget& window) {
    QWidget* focus = window.focusWidget();
    return focus ? focus : &window;
}

} // namespace corvane::test
