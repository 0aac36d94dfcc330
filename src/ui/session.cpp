/*
 * Carries out the session's window hand-overs: from test selection to exam window, from a finished
 * paper to its marking, and from an ended examination back to a fresh test selection. Each step
 * uses Load, Unload and Get on the window slots. A PaperRefused thrown while a window starts
 * becomes a message.
 */
#include "session.h"

#include "core/exam/paper_refused.h"
#include "core/platform/platform.h"
#include "core/reset_tables.h"
#include "ui/exam/exam_window.h"
#include "ui/exam/finish_confirmation.h"
#include "ui/exam/five_minute_warning.h"
#include "ui/figures/backdrop.h"
#include "ui/figures/figure_window.h"
#include "ui/results/references_window.h"
#include "ui/results/result_window.h"
#include "ui/selection/test_selection.h"

namespace corvane {

namespace {

void RaiseIfShown(QWidget* window) {
    if (window && window->isVisible()) {
        window->raise();
    }
}

} // namespace

Session::Session(ProgramState& state, Platform& platform, DataRoot root)
    : state_(state), platform_(platform), root_(std::move(root)) {}

// The fold calls Delete on each slot in tuple order, so the backdrop goes last. Delete rather than
// Unload, because deleteLater needs the event loop again.
Session::~Session() {
    std::apply([](auto&... windowSlots) { (windowSlots.Delete(), ...); }, windows_);
}

void Session::OpenExamWindow(const std::string& testName) {
    try {
        Load<ExamWindow>(testName).show();
    } catch (const PaperRefused& refusal) {
        platform_.Message(refusal.what());
        return;
    }
    // This runs only after the exam window has loaded and shown. On refusal the return above keeps
    // the test selection open.
    Unload<TestSelection>();
}

void Session::PaperFinished() {
    try {
        Load<ResultWindow>().MarkPaper();
    } catch (const PaperRefused& refusal) {
        platform_.Message(refusal.what());
    }
}

void Session::EndExamination() {
    corvane::EndExamination(state_);
    Unload<ExamWindow>();
    Unload<ResultWindow>();
    // Unloading and loading again makes Load run on a new window. The old one is only hidden and
    // deleted later.
    Unload<TestSelection>();
    Load<TestSelection>();
}

void Session::BringFigureToFront() {
    RaiseIfShown(Get<FigureWindow>());
}

void Session::BringFiguresAndConfirmationToFront() {
    RaiseIfShown(Get<FigureWindow>());
    RaiseIfShown(Get<FinishWithTimeLeft>());
}

} // namespace corvane
