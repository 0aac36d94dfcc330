#include "dialog.h"

#include "banner.h"
#include "core/bank/bank_error.h"
#include "core/bank/bank_paths.h"
#include "core/platform/platform.h"
#include "core/program_state.h"
#include "core/selection/category_list.h"
#include "core/selection/choose_test.h"
#include "core/selection/compose_test.h"
#include "core/selection/test_definition.h"
#include "dialog_layout.h"
#include "ui/common/bank_text.h"
#include "ui/common/geometry.h"
#include "ui/common/layout_builders.h"
#include "ui/common/screen_pixels.h"
#include "ui/figures/form5.h"
#include "ui/session.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

namespace corvane {

using namespace dialog_layout;

namespace {

constexpr std::string_view kNotAnArea = "Select primary area";
constexpr std::string_view kNoTests = "There are no Tests entered for this Phase.";
constexpr std::string_view kClickATest = "Click a test before clicking OK.";

// What went wrong, without the path the error appends to it.
std::string Reason(const BankError& error) {
    std::string text = error.what();
    const std::string suffix = ": " + error.path();
    if (!error.path().empty() && text.size() >= suffix.size() &&
        text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0) {
        text.resize(text.size() - suffix.size());
    }
    return text;
}

// The hourglass over the dialog while a test is read and composed.
class BusyPointer {
public:
    explicit BusyPointer(QWidget* widget) : widget_(widget) { widget_->setCursor(Qt::WaitCursor); }
    ~BusyPointer() { widget_->unsetCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    QWidget* widget_;
};

} // namespace

Dialog::Dialog(Session& session) : session_(session) {
    NameWindow(this, kWindow);
    setFixedSize(ClientSize(kWindow));
    // The palette rather than a style sheet: a sheet would colour the list and buttons too.
    QPalette grey = palette();
    grey.setColor(QPalette::Window, VbColor(*kWindow.back));
    setPalette(grey);
    setAutoFillBackground(true);

    Image1 = MakeImage(this, Row("Image1"));
    Image1->setScaledContents(true);
    // Drawn at build time for a screen of ratio 1: drawing it at every start would cost more
    // than the rest of the dialog; a scaled screen gets it drawn at its own ratio.
    const double ratio = ScreenPixelRatio();
    Image1->setPixmap(QPixmap::fromImage(ratio == 1.0 ? StoredBanner() : DrawBanner(ratio)));
    Text3 = MakeLineEdit(this, Row("Text3"));
    Combo1 = MakeComboBox(this, Row("Combo1"));
    List1 = MakeListBox(this, Row("List1"));
    // A double click anywhere in the list confirms, on a test or not.
    List1->viewport()->installEventFilter(this);
    CancelButton = MakeButton(this, Row("CancelButton"));
    OKButton = MakeButton(this, Row("OKButton"));

    setTabOrder(OKButton, CancelButton);
    setTabOrder(CancelButton, Combo1);
    setTabOrder(Combo1, List1);
    OKButton->setFocus();

    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
}

void Dialog::Form_Load() {
    Form5& backdrop = PlaceBackdrop();
    ProgramState& state = session_.state();
    const std::string primary = bank_paths::PrimaryList();
    try {
        ReadCategoryFile(state.selection.AreaList, session_.root(), primary);
    } catch (const BankError& error) {
        ShowBackdrop(backdrop);
        session_.platform().Message("Corvane cannot start: the list of subject areas " +
                                    session_.root().Native(primary).string() +
                                    " could not be read (" + Reason(error) + ").");
        session_.platform().Quit();
        return;
    }
    for (const std::string& area : ShownEntries(state.selection.AreaList)) {
        Combo1->addItem(FromBankText(area));
    }
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(FromBankText(Row("Combo1").caption));

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->geometry().center() - rect().center());
    }
    show();
    ShowBackdrop(backdrop);
}

// The backdrop is made (and on X11 its window created) before the dialog's window, and shown
// after it: filling the whole screen does not hold up the window the candidate works in.
Form5& Dialog::PlaceBackdrop() {
    Form5& backdrop = session_.LoadForm5();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        backdrop.setGeometry(screen->geometry());
    }
    return backdrop;
}

void Dialog::ShowBackdrop(Form5& backdrop) {
    backdrop.show();
    backdrop.lower();
}

void Dialog::Combo1_Click() {
    const std::string area = ToBankText(Combo1->currentText());
    if (area == kNotAnArea) {
        return;
    }
    SelectionTables& selection = session_.state().selection;
    try {
        ReadTestList(selection, session_.root(), area);
    } catch (const BankError&) {
        // The list keeps the tests it showed: it is cleared only after a complete reading.
        session_.platform().Message(std::string(kNoTests));
        return;
    }
    List1->clear();
    for (const std::string& test : ShownEntries(selection.TestList)) {
        List1->addItem(FromBankText(test));
    }
}

void Dialog::OKButton_Click() {
    if (SelectedTest().empty()) {
        session_.platform().Message(std::string(kClickATest));
        return;
    }
    ConfirmTest();
}

void Dialog::List1_DblClick() {
    ConfirmTest();
}

void Dialog::CancelButton_Click() {
    session_.platform().Quit();
}

void Dialog::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    CancelButton_Click();
}

bool Dialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == List1->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        // The press that began the double click has already selected the test under it.
        List1_DblClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

std::string Dialog::SelectedTest() const {
    const QList<QListWidgetItem*> selected = List1->selectedItems();
    return selected.isEmpty() ? std::string() : ToBankText(selected.front()->text());
}

void Dialog::ConfirmTest() {
    Platform& platform = session_.platform();
    ProgramState& state = session_.state();
    const std::string area = ToBankText(Combo1->currentText());
    const std::string test = SelectedTest();
    BusyPointer busy(this);

    ComposeOutcome outcome;
    outcome.message = kTestSetNotPrepared;
    try {
        ReadTestDefinition(state.test, session_.root(), area, test);
        outcome = ComposeTest({state.test, state.composer, state.exam}, session_.root(),
                              platform.Random(), RememberArea(state.selection, area), test);
    } catch (const std::exception& error) {
        outcome.detail = error.what();
    }

    switch (outcome.kind) {
    case ComposeOutcome::Kind::Paper:
        session_.OpenExamWindow(test);
        break;
    case ComposeOutcome::Kind::Shortage:
        platform.Message(outcome.message);
        platform.Quit();
        break;
    case ComposeOutcome::Kind::Failure:
        platform.Message(outcome.message);
        break;
    }
}

} // namespace corvane
