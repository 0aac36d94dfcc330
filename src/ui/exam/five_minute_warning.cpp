/*
 * Builds the five-minute warning from its layout rows: a label and an OK button. A click on OK
 * only hides the window, so it can be shown again later.
 */
#include "five_minute_warning.h"

#include "five_minute_warning_layout.h"
#include "ui/common/layout_builders.h"

#include <QLabel>
#include <QPushButton>

namespace corvane {

using namespace five_minute_warning_layout;

FiveMinuteWarning::FiveMinuteWarning(Session& session) : SmallWindow(session, kWindow) {
    warningLabel = MakeLabel(this, Row("warningLabel"));
    okButton = MakeButton(this, Row("okButton"));
    connect(okButton, &QPushButton::clicked, this, &FiveMinuteWarning::OnOkClicked);
}

void FiveMinuteWarning::OnOkClicked() {
    hide();
}

} // namespace corvane
