#pragma once

#include "confirmation_window.h"

namespace corvane {

// Finish while questions are tagged: untag them all or go back to the paper.
class Dialog2 : public ConfirmationWindow {
    Q_OBJECT
public:
    explicit Dialog2(Session& session);

    void OKButton_Click();     // "Cancel all Tags"
    void CancelButton_Click(); // "Revert to test"
};

} // namespace corvane
