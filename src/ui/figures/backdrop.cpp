#include "backdrop.h"

#include "backdrop_layout.h"
#include "ui/common/geometry.h"
#include "ui/common/layout_builders.h"
#include "ui/common/window_system_background.h"
#include "ui/session.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace corvane {

namespace {

// A window a candidate works in: shown, and not a menu, tooltip or the like.
bool IsWorkWindow(const QWindow* window) {
    if (!window || !window->isVisible()) {
        return false;
    }
    const Qt::WindowType type = window->type();
    return type == Qt::Window || type == Qt::Dialog;
}

} // namespace

Backdrop::Backdrop(Session& session)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint),
      session_(session) {
    NameWindow(this, backdrop_layout::kWindow);
    setAttribute(Qt::WA_StyledBackground);
    // Shown after the test selection at start-up: the window manager leaves the focus where it is.
    setAttribute(Qt::WA_ShowWithoutActivating);
    SetBackColor(this, *backdrop_layout::kWindow.back);
    // Where the window system fills the window with its colour, the backdrop paints nothing:
    // painting would keep an image as large as the screen for one colour.
    if (SetWindowSystemBackground(this, VbColor(*backdrop_layout::kWindow.back))) {
        setUpdatesEnabled(false);
    }
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &Backdrop::NoteActiveWindow);
}

void Backdrop::OnClicked() {
    lower();
    // The activation that the press gave the backdrop may have asked for the window in use
    // before the press itself reached the program; a window manager that prevents focus
    // stealing refuses a request older than the press. The release's request is newer.
    ActivateWindowInUse();
}

void Backdrop::NoteActiveWindow(QWindow* window) {
    if (!window || window == windowHandle()) {
        return;
    }
    std::erase_if(recentlyActive_,
                  [window](const QPointer<QWindow>& seen) { return !seen || seen == window; });
    recentlyActive_.emplace_back(window);
}

QWindow* Backdrop::WindowInUse() const {
    for (auto seen = recentlyActive_.rbegin(); seen != recentlyActive_.rend(); ++seen) {
        if (IsWorkWindow(*seen)) {
            return *seen;
        }
    }
    // None was active yet (the backdrop is shown before the test selection): any shown window.
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window != windowHandle() && IsWorkWindow(window)) {
            return window;
        }
    }
    return nullptr;
}

void Backdrop::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) {
        return;
    }
    if (isActiveWindow()) {
        // Once the window system's pending events are through: an activation that a later one
        // has already overtaken (the backdrop is the first window shown) hands nothing back.
        QTimer::singleShot(0, this, &Backdrop::HandBackFocus);
    } else {
        lower();
    }
}

void Backdrop::HandBackFocus() {
    if (isActiveWindow()) {
        ActivateWindowInUse();
    }
}

void Backdrop::ActivateWindowInUse() {
    if (QWindow* inUse = WindowInUse()) {
        inUse->raise();
        inUse->requestActivate();
    }
}

void Backdrop::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        OnClicked();
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace corvane
