#include "test_selection.h"

#include "banner.h"
#include "core/bank/bank_error.h"
#include "core/bank/bank_paths.h"
#include "core/platform/platform.h"
#include "core/program_state.h"
#include "core/selection/category_list.h"
#include "core/selection/choose_test.h"
#include "core/selection/compose_test.h"
#include "core/selection/test_definition.h"
#include "test_selection_layout.h"
#include "ui/common/bank_text.h"
#include "ui/common/geometry.h"
#include "ui/common/layout_builders.h"
#include "ui/common/screen_pixels.h"
#include "ui/figures/backdrop.h"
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

using namespace test_selection_layout;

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

// The hourglass over the window while a test is read and composed.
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

TestSelection::TestSelection(Session& session) : session_(session) {
    NameWindow(this, kWindow);
    setFixedSize(ClientSize(kWindow));
    // The palette rather than a style sheet: a sheet would colour the list and buttons too.
    QPalette grey = palette();
    grey.setColor(QPalette::Window, VbColor(*kWindow.back));
    setPalette(grey);
    setAutoFillBackground(true);

    banner = MakeImage(this, Row("banner"));
    banner->setScaledContents(true);
    // Drawn at build time for a screen of ratio 1: drawing it at every start would cost more
    // than the rest of the window; a scaled screen gets it drawn at its own ratio.
    const double ratio = ScreenPixelRatio();
    banner->setPixmap(QPixmap::fromImage(ratio == 1.0 ? StoredBanner() : DrawBanner(ratio)));
    titleBox = MakeLineEdit(this, Row("titleBox"));
    areaList = MakeComboBox(this, Row("areaList"));
    testList = MakeListBox(this, Row("testList"));
    // A double click anywhere in the list confirms, on a test or not.
    testList->viewport()->installEventFilter(this);
    endButton = MakeButton(this, Row("endButton"));
    okButton = MakeButton(this, Row("okButton"));

    setTabOrder(okButton, endButton);
    setTabOrder(endButton, areaList);
    setTabOrder(areaList, testList);
    okButton->setFocus();

    connect(areaList, &QComboBox::activated, this, [this] { OnAreaChosen(); });
    connect(okButton, &QPushButton::clicked, this, [this] { OnOkClicked(); });
    connect(endButton, &QPushButton::clicked, this, [this] { OnEndClicked(); });
}

void TestSelection::Load() {
    Backdrop& backdrop = PlaceBackdrop();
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
        areaList->addItem(FromBankText(area));
    }
    areaList->setCurrentIndex(-1);
    areaList->setEditText(FromBankText(Row("areaList").caption));

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->geometry().center() - rect().center());
    }
    show();
    ShowBackdrop(backdrop);
}

// The backdrop is made (and on X11 its window created) before the test selection's window, and
// shown after it: filling the whole screen does not hold up the window the candidate works in.
Backdrop& TestSelection::PlaceBackdrop() {
    Backdrop& backdrop = session_.Load<Backdrop>();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        backdrop.setGeometry(screen->geometry());
    }
    return backdrop;
}

void TestSelection::ShowBackdrop(Backdrop& backdrop) {
    backdrop.show();
    backdrop.lower();
}

void TestSelection::OnAreaChosen() {
    const std::string area = ToBankText(areaList->currentText());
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
    testList->clear();
    for (const std::string& test : ShownEntries(selection.TestList)) {
        testList->addItem(FromBankText(test));
    }
}

void TestSelection::OnOkClicked() {
    if (SelectedTest().empty()) {
        session_.platform().Message(std::string(kClickATest));
        return;
    }
    ConfirmTest();
}

void TestSelection::OnTestDoubleClicked() {
    ConfirmTest();
}

void TestSelection::OnEndClicked() {
    session_.platform().Quit();
}

void TestSelection::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    OnEndClicked();
}

bool TestSelection::eventFilter(QObject* watched, QEvent* event) {
    if (watched == testList->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        // The press that began the double click has already selected the test under it.
        OnTestDoubleClicked();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

std::string TestSelection::SelectedTest() const {
    const QList<QListWidgetItem*> selected = testList->selectedItems();
    return selected.isEmpty() ? std::string() : ToBankText(selected.front()->text());
}

void TestSelection::ConfirmTest() {
    Platform& platform = session_.platform();
    ProgramState& state = session_.state();
    const std::string area = ToBankText(areaList->currentText());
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
