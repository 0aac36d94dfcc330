#include "form5.h"

#include "ui/common/geometry.h"
#include "ui/session.h"

#include <QMouseEvent>

namespace corvane {

namespace {

constexpr uint32_t kBlue = 0x00FF0000; // RGB (0, 0, 255)

} // namespace

Form5::Form5(Session& session)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), session_(session) {
    setAttribute(Qt::WA_StyledBackground);
    SetBackColor(this, kBlue);
}

void Form5::Form_Click() {
    lower();
}

void Form5::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        Form_Click();
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace corvane
