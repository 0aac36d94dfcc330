/*
 * Attaches an event filter that runs a callback on left-button releases inside a widget, for
 * widgets without a click signal.
 */
#include "click_filter.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>

namespace corvane {

namespace {

class ClickFilter : public QObject {
public:
    // The filter is parented to the watched widget, so Qt deletes it along with the widget.
    ClickFilter(QWidget* watched, std::function<void()> handler)
        : QObject(watched), watched_(watched), handler_(std::move(handler)) {}

    bool eventFilter(QObject* object, QEvent* event) override {
        if (object == watched_ && event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton &&
                watched_->rect().contains(mouse->position().toPoint())) {
                handler_();
            }
        }
        // The event always goes on to the widget, so its own mouse handling is unchanged.
        return false;
    }

private:
    QWidget* watched_;
    std::function<void()> handler_;
};

} // namespace

void OnClick(QWidget* widget, std::function<void()> handler) {
    QWidget* target = widget;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
        // A scroll area's mouse events arrive at its viewport, so the filter is installed there.
        target = area->viewport();
    }
    target->installEventFilter(new ClickFilter(target, std::move(handler)));
}

} // namespace corvane
