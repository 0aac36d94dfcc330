#include "clickable_label.h"

#include "accessibility.h"
#include "geometry.h"
#include "palette.h"
#include "screen_pixels.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>
#include <qdrawutil.h>
#include <utility>

namespace corvane {

// The text is set here, not by QLabel's constructor: with a screen reader running, setting it
// makes Qt look up the label's accessible interface, and inside QLabel's constructor it would
// find a plain label's and keep it.
ClickableLabel::ClickableLabel(const QString& text, QWidget* parent) : QLabel(parent) {
    InstallAccessibility();
    setText(text);
    setCursor(ProjectCursor());
}

void ClickableLabel::click() {
    if (isEnabled()) {
        emit clicked();
    }
}

void ClickableLabel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (button_ && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        click();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ClickableLabel::setFrameColour(const QColor& colour) {
    frameColour_ = colour;
    update();
}

void ClickableLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (frameColour_.isValid() && frameShape() == QFrame::Box && frameShadow() == QFrame::Plain) {
        // Over the frame QLabel drew, line for line as QFrame draws a plain box.
        QPainter painter(this);
        qDrawPlainRect(&painter, frameRect(), frameColour_, lineWidth());
    }
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool secondOfDouble = std::exchange(inDoubleClick_, false);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        !secondOfDouble) {
        emit clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

void ClickableLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton &&
        isSignalConnected(QMetaMethod::fromSignal(&ClickableLabel::doubleClicked))) {
        inDoubleClick_ = true;
        emit doubleClicked();
        return;
    }
    QLabel::mouseDoubleClickEvent(event);
}

const QCursor& ProjectCursor() {
    static const QCursor cursor = [] {
        QPixmap pixmap = ScreenPixmap(32, 32);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // A raised index finger over a closed hand, the tip at (9, 1).
        QPainterPath hand;
        hand.addRoundedRect(QRectF(6.5, 1, 5, 15), 2.5, 2.5);
        hand.addRoundedRect(QRectF(6.5, 11, 17, 14), 4, 4);
        painter.setPen(QPen(VbColor(kBlack), 1.4));
        painter.setBrush(VbColor(kPointerHand));
        painter.drawPath(hand.simplified());
        painter.drawLine(QPointF(12, 14), QPointF(12, 18));
        painter.drawLine(QPointF(16.5, 13), QPointF(16.5, 18));
        painter.drawLine(QPointF(20.5, 13), QPointF(20.5, 18));
        painter.end();
        // X11 takes the hot spot in the picture's device pixels.
        const double ratio = pixmap.devicePixelRatio();
        return QCursor(pixmap, static_cast<int>(std::lround(9 * ratio)),
                       static_cast<int>(std::lround(1 * ratio)));
    }();
    return cursor;
}

} // namespace corvane
