#include "clickable_label.h"

#include "geometry.h"
#include "palette.h"

#include <QCursor>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <qdrawutil.h>
#include <utility>

namespace corvane {

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setCursor(ProjectCursor());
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
        QPixmap pixmap(32, 32);
        pixmap.fill(Qt::transparent);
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
        return QCursor(pixmap, 9, 1);
    }();
    return cursor;
}

} // namespace corvane
