/*
 * Builds the confirmation window shared by Dialog1 and Dialog2 from the layout rows it is given.
 * The constructor makes the four controls, showEvent centres the window on the exam window each
 * time it opens, and ShowMessage fills the text box and then brings the window forward.
 */
#include "confirmation_window.h"

#include "form1.h"
#include "ui/common/bank_text.h"
#include "ui/common/layout_builders.h"
#include "ui/session.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace corvane {

ConfirmationWindow::ConfirmationWindow(Session& session, const Layout& layout)
    : QWidget(nullptr, Qt::Dialog), session_(session) {
    NameWindow(this, layout.window);
    setFixedSize(ClientSize(layout.window));
    Label1 = MakeLabel(this, layout.Label1);
    Text1 = MakeRichTextBox(this, layout.Text1);
    CancelButton = MakeButton(this, layout.CancelButton);
    OKButton = MakeButton(this, layout.OKButton);
}

void ConfirmationWindow::showEvent(QShowEvent* event) {
    CentreWindow(this, session_.form1());
    QWidget::showEvent(event);
}

void ConfirmationWindow::ShowMessage(std::string_view message) {
    Text1->setPlainText(FromBankText(message));
    show();
    // raise and activateWindow bring a window that is already open to the front and give it the
    // focus.
    raise();
    activateWindow();
}

} // namespace corvane
