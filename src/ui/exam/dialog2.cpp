/*
 * Wires Dialog2's two buttons. Cancel all Tags removes every tag through the exam window and hides
 * the dialog; Revert to test only hides it and leaves the tags as they are.
 */
#include "dialog2.h"

#include "dialog2_layout.h"
#include "form1.h"
#include "ui/session.h"

#include <QPushButton>

namespace corvane {

Dialog2::Dialog2(Session& session)
    : ConfirmationWindow(session,
                         {dialog2_layout::kWindow, dialog2_layout::Row("Label1"),
                          dialog2_layout::Row("Text1"), dialog2_layout::Row("CancelButton"),
                          dialog2_layout::Row("OKButton")}) {
    connect(OKButton, &QPushButton::clicked, this, &Dialog2::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &Dialog2::CancelButton_Click);
}

// The paper is not finished: the candidate clicks Finish again.
void Dialog2::OKButton_Click() {
    // Without an exam window no tags are touched.
    if (Form1* exam = session_.form1()) {
        exam->CancelAllTags();
    }
    hide();
}

void Dialog2::CancelButton_Click() {
    hide();
}

} // namespace corvane
