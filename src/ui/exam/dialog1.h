#pragma once

#include "confirmation_window.h"

namespace corvane {

// Finish with time left: "Get Result" or back to the paper.
class Dialog1 : public ConfirmationWindow {
    Q_OBJECT
public:
    explicit Dialog1(Session& session);

    void OKButton_Click();     // "Get Result"
    void CancelButton_Click(); // "Revert to test"
};

} // namespace corvane
