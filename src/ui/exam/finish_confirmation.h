#pragma once

#include "finish_case.h"
#include "small_window.h"

#include <string_view>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace corvane {

// A question Finish asks: "Are you sure?", a message and two buttons, laid out from the table
// of its case (finish_confirmation_layout.h).
class FinishConfirmation : public SmallWindow {
    Q_OBJECT
public:
    FinishConfirmation(Session& session, FinishCase finishCase);

    // Puts the message (bank text) into the message box and shows the window in front.
    void ShowMessage(std::string_view message);

    // "Get Result" with time left: the paper is marked. "Cancel all Tags" with tagged
    // questions: every tag goes, and the candidate clicks Finish again.
    void OnOkClicked();
    // "Revert to test": back to the paper, whose countdown has kept running all along.
    void OnRevertClicked();

    QLabel* areYouSureLabel = nullptr;
    QPlainTextEdit* messageBox = nullptr;
    QPushButton* revertButton = nullptr;
    QPushButton* okButton = nullptr;

private:
    FinishCase case_;
};

// The confirmation of one case, a type of its own so that the session keeps a window of each.
template <FinishCase Case> class FinishConfirmationOf final : public FinishConfirmation {
public:
    explicit FinishConfirmationOf(Session& session) : FinishConfirmation(session, Case) {}
};

} // namespace corvane
