/*
 * Paints a keyboard-focus frame over whichever control of a window has focus, by filtering the
 * controls' paint events. The filter re-sends the paint event so the control draws itself first,
 * then draws the frame on top.
 */
#include "focus_frame.h"

#include "geometry.h"
#include "palette.h"
#include "window_keys.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace corvane {

namespace {

constexpr int kFrameWidth = 2;

class FocusFramePainter : public QObject {
public:
    explicit FocusFramePainter(QWidget* window) : QObject(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) {
            return false;
        }
        auto* control = static_cast<QWidget*>(watched);
        // painting_ lets the re-sent event through untouched, which stops infinite recursion.
        // Controls without focus, and windows, paint normally.
        if (control == painting_ || !control->hasFocus() || control->isWindow()) {
            return false;
        }
        // The control paints itself first (the event comes back here once, and goes on to
        // it); the frame goes over it.
        painting_ = control;
        QCoreApplication::sendEvent(control, event);
        painting_ = nullptr;
        QPainter painter(control);
        // The right and bottom edges are pulled in by 1 because a 1-pixel pen's drawRect covers
        // one pixel beyond the rectangle.
        const QRect edge = control->rect().adjusted(0, 0, -1, -1);
        // kFrameWidth nested rectangles, each one pixel further in, give a 2-pixel frame. Each is
        // drawn solid in the ground colour, then dotted over it, so the dots show on any
        // background.
        for (int inset = 0; inset < kFrameWidth; ++inset) {
            const QRect line = edge.adjusted(inset, inset, -inset, -inset);
            painter.setPen(QPen(VbColor(kFocusGround), 1));
            painter.drawRect(line);
            painter.setPen(QPen(VbColor(kFocusDots), 1, Qt::DotLine));
            painter.drawRect(line);
        }
        // Returning true stops Qt delivering the already-handled paint event a second time.
        return true;
    }

private:
    QWidget* painting_ = nullptr;
};

} // namespace

void ShowFocusFrame(QWidget* window) {
    WatchControls(window, new FocusFramePainter(window));
}

} // namespace corvane
