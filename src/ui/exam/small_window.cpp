/*
 * Builds a fixed-size dialog from its layout row and, each time it is shown, centres it on the
 * exam window before Qt's own show handling.
 */
#include "small_window.h"

#include "exam_window.h"
#include "ui/common/layout_builders.h"
#include "ui/session.h"

namespace corvane {

SmallWindow::SmallWindow(Session& session, const WindowRow& window)
    : QWidget(nullptr, Qt::Dialog), session_(session) {
    NameWindow(this, window);
    setFixedSize(ClientSize(window));
}

void SmallWindow::showEvent(QShowEvent* event) {
    CentreWindow(this, session_.Get<ExamWindow>());
    QWidget::showEvent(event);
}

} // namespace corvane
