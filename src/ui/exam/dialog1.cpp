#include "dialog1.h"

#include "form1.h"
#include "ui/session.h"

#include <QPushButton>

namespace corvane {

Dialog1::Dialog1(Session& session)
    : ConfirmationWindow(session, {3720, 2505, 120, 1815, 2280, 1215, "Get Result"}) {
    connect(OKButton, &QPushButton::clicked, this, &Dialog1::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &Dialog1::CancelButton_Click);
}

void Dialog1::OKButton_Click() {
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
