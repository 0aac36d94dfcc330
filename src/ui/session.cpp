#include "session.h"

#include "core/exam/paper_refused.h"
#include "core/platform/platform.h"
#include "core/reset_tables.h"
#include "ui/exam/dialog1.h"
#include "ui/exam/dialog2.h"
#include "ui/exam/dialog4.h"
#include "ui/exam/form1.h"
#include "ui/figures/form4.h"
#include "ui/figures/form5.h"
#include "ui/results/form2.h"
#include "ui/results/form3.h"
#include "ui/selection/dialog.h"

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

Session::~Session() = default;

Dialog& Session::LoadDialog() {
    return dialog_.Load(*this);
}
Dialog* Session::dialog() const {
    return dialog_.get();
}
void Session::UnloadDialog() {
    dialog_.Unload();
}

Form1& Session::LoadForm1(const std::string& testName) {
    return form1_.Load(*this, testName);
}
Form1* Session::form1() const {
    return form1_.get();
}
void Session::UnloadForm1() {
    form1_.Unload();
}

Form2& Session::LoadForm2() {
    return form2_.Load(*this);
}
Form2* Session::form2() const {
    return form2_.get();
}
void Session::UnloadForm2() {
    form2_.Unload();
}

Form3& Session::LoadForm3(const std::string& reviewedBankNo) {
    return form3_.Load(*this, reviewedBankNo);
}
Form3* Session::form3() const {
    return form3_.get();
}
void Session::UnloadForm3() {
    form3_.Unload();
}

Form4& Session::LoadForm4() {
    return form4_.Load(*this);
}
Form4* Session::form4() const {
    return form4_.get();
}
void Session::UnloadForm4() {
    form4_.Unload();
}

Form5& Session::LoadForm5() {
    return form5_.Load(*this);
}
Form5* Session::form5() const {
    return form5_.get();
}

Dialog1& Session::LoadDialog1() {
    return dialog1_.Load(*this);
}
Dialog1* Session::dialog1() const {
    return dialog1_.get();
}
Dialog2& Session::LoadDialog2() {
    return dialog2_.Load(*this);
}
Dialog2* Session::dialog2() const {
    return dialog2_.get();
}
Dialog4& Session::LoadDialog4() {
    return dialog4_.Load(*this);
}
Dialog4* Session::dialog4() const {
    return dialog4_.get();
}

void Session::OpenExamWindow(const std::string& testName) {
    try {
        LoadForm1(testName).show();
    } catch (const PaperRefused& refusal) {
        platform_.Message(refusal.what());
        return;
    }
    UnloadDialog();
}

void Session::PaperFinished() {
    try {
        LoadForm2().MarkPaper();
    } catch (const PaperRefused& refusal) {
        platform_.Message(refusal.what());
    }
}

void Session::EndExamination() {
    corvane::EndExamination(state_);
    UnloadForm1();
    UnloadForm2();
    UnloadDialog();
    LoadDialog();
}

void Session::BringFigureToFront() {
    RaiseIfShown(form4());
}

void Session::BringFiguresAndConfirmationToFront() {
    RaiseIfShown(form4());
    RaiseIfShown(dialog1());
}

} // namespace corvane
