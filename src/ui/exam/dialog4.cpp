/*
 * Builds the five-minute warning from its layout table: a label and an OK button that only hides
 * the window. showEvent centres the window on the exam window each time it is shown.
 */
#include "dialog4.h"

#include "dialog4_layout.h"
#include "form1.h"
#include "ui/common/layout_builders.h"
#include "ui/session.h"

#include <QLabel>
#include <QPushButton>

namespace corvane {

using dialog4_layout::Row;

// It has no parent and the Qt::Dialog flag, so it is a window of its own beside the exam window.
Dialog4::Dialog4(Session& session) : QWidget(nullptr, Qt::Dialog), session_(session) {
    NameWindow(this, dialog4_layout::kWindow);
    setFixedSize(ClientSize(dialog4_layout::kWindow));
    Label1 = MakeLabel(this, Row("Label1"));
    Command1 = MakeButton(this, Row("Command1"));
    connect(Command1, &QPushButton::clicked, this, &Dialog4::Command1_Click);
}

void Dialog4::showEvent(QShowEvent* event) {
    CentreWindow(this, session_.form1());
    QWidget::showEvent(event);
}

void Dialog4::Command1_Click() {
    hide();
}

} // namespace corvane
