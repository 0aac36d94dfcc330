/*
 * Wires Dialog1's two buttons. Get Result stops the countdown and has the paper marked through the
 * exam window, then hides the dialog; Revert to test only hides it, so the candidate goes back to
 * the paper.
 */
#include "dialog1.h"

#include "dialog1_layout.h"
#include "form1.h"
#include "ui/session.h"

#include <QPushButton>

namespace corvane {

Dialog1::Dialog1(Session& session)
    : ConfirmationWindow(session,
                         {dialog1_layout::kWindow, dialog1_layout::Row("Label1"),
                          dialog1_layout::Row("Text1"), dialog1_layout::Row("CancelButton"),
                          dialog1_layout::Row("OKButton")}) {
    connect(OKButton, &QPushButton::clicked, this, &Dialog1::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &Dialog1::CancelButton_Click);
}

void Dialog1::OKButton_Click() {
    // With no exam window there is nothing to mark, and the dialog only closes.
    if (Form1* exam = session_.form1()) {
        exam->StopCountdownAndMark();
    }
    hide();
}

// The countdown has kept running all along.
void Dialog1::CancelButton_Click() {
    hide();
}

} // namespace corvane
