/*
 * Builds the Finish confirmation window for one of two cases and handles its two buttons. At
 * compile time, RowsOf picks the case's window row and looks up its four control rows by role. The
 * constructor builds the four controls from those rows. ShowMessage puts the text in the box and
 * brings the window forward. OK acts on the session's ExamWindow according to the case and then
 * hides; Revert only hides.
 */
#include "finish_confirmation.h"

#include "exam_window.h"
#include "finish_confirmation_layout.h"
#include "ui/common/bank_text.h"
#include "ui/common/layout_builders.h"
#include "ui/session.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace corvane {

namespace {

// The rows of a case's layout table, found while compiling.
struct ConfirmationRows {
    // References into the namespace-scope constexpr layout tables, so they stay valid for the
    // whole run.
    const WindowRow& window;
    const ControlRow& areYouSureLabel;
    const ControlRow& messageBox;
    const ControlRow& revertButton;
    const ControlRow& okButton;
};

// consteval: the four lookups by role happen during compilation, so at run time the rows are only
// read through the stored references.
consteval ConfirmationRows RowsOf(const WindowRow& window,
                                  const std::array<ControlRow, 4>& controls) {
    return {window, RowOfRole(controls, "areYouSureLabel"), RowOfRole(controls, "messageBox"),
            RowOfRole(controls, "revertButton"), RowOfRole(controls, "okButton")};
}

// One row set per case, built once as constants; the constructor and RowsOf(FinishCase) only
// choose between them.
constexpr ConfirmationRows kTimeLeftRows = RowsOf(finish_confirmation_layout::kTimeLeftWindow,
                                                  finish_confirmation_layout::kTimeLeftControls);
constexpr ConfirmationRows kTagsRows =
    RowsOf(finish_confirmation_layout::kTagsWindow, finish_confirmation_layout::kTagsControls);

// Any case other than TimeLeft gets the tags rows.
const ConfirmationRows& RowsOf(FinishCase finishCase) {
    return finishCase == FinishCase::TimeLeft ? kTimeLeftRows : kTagsRows;
}

} // namespace

// RowsOf runs in the initialiser because the base needs the window row before the body runs; the
// body looks the rows up again for the controls.
FinishConfirmation::FinishConfirmation(Session& session, FinishCase finishCase)
    : SmallWindow(session, RowsOf(finishCase).window), case_(finishCase) {
    const ConfirmationRows& rows = RowsOf(finishCase);
    areYouSureLabel = MakeLabel(this, rows.areYouSureLabel);
    messageBox = MakeRichTextBox(this, rows.messageBox);
    revertButton = MakeButton(this, rows.revertButton);
    okButton = MakeButton(this, rows.okButton);
    connect(okButton, &QPushButton::clicked, this, &FinishConfirmation::OnOkClicked);
    connect(revertButton, &QPushButton::clicked, this, &FinishConfirmation::OnRevertClicked);
}

// show, raise, then activateWindow: the window becomes visible, goes above the other windows and
// takes the keyboard focus, even if it was already open behind the paper.
void FinishConfirmation::ShowMessage(std::string_view message) {
    messageBox->setPlainText(FromBankText(message));
    show();
    raise();
    activateWindow();
}

void FinishConfirmation::OnOkClicked() {
    // With no ExamWindow in the session, the paper is left as it is and the window still hides.
    if (ExamWindow* exam = session_.Get<ExamWindow>()) {
        switch (case_) {
        case FinishCase::TimeLeft:
            exam->StopCountdownAndMark();
            break;
        case FinishCase::Tagged:
            exam->CancelAllTags();
            break;
        }
    }
    hide();
}

void FinishConfirmation::OnRevertClicked() {
    hide();
}

} // namespace corvane
