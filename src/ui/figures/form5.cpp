/*
 * Makes a frameless window with a styled background in its layout's back colour; a left-button
 * release inside it lowers it behind the program's other windows.
 */
#include "form5.h"

#include "form5_layout.h"
#include "ui/common/geometry.h"
#include "ui/common/layout_builders.h"
#include "ui/session.h"

#include <QMouseEvent>

namespace corvane {

Form5::Form5(Session& session)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), session_(session) {
    NameWindow(this, form5_layout::kWindow);
    setAttribute(Qt::WA_StyledBackground);
    SetBackColor(this, *form5_layout::kWindow.back);
}

void Form5::Form_Click() {
    lower();
}

void Form5::mouseReleaseEvent(QMouseEvent* event) {
    // Only a release that ends inside the window counts, so a press dragged off it does not lower
    // it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        Form_Click();
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace corvane
