/*
 * Builds the references window for one reviewed question from the references_window_layout rows,
 * found by role, and wires up its two figure lists, its Close button and its window keys. The
 * constructor only creates, names and places the controls. Load then clears the two answer lines
 * and fills both figure lists from the session's program state and the reviewed bank number.
 * Choosing a list entry raises the figure window and shows that figure. Close, Escape, C and the
 * title bar's close button all end in Session::Unload<ReferencesWindow>.
 */
#include "references_window.h"

#include "core/bank/bank_rules.h"
#include "core/figures/fill_figure_list.h"
#include "core/program_state.h"
#include "references_window_layout.h"
#include "ui/common/focus_frame.h"
#include "ui/common/layout_builders.h"
#include "ui/common/window_keys.h"
#include "ui/figures/figure_list.h"
#include "ui/figures/show_figure.h"
#include "ui/session.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace corvane {

using namespace references_window_layout;

ReferencesWindow::ReferencesWindow(Session& session, std::string reviewedBankNo)
    : session_(session), reviewedBankNo_(std::move(reviewedBankNo)) {
    // Each control is made from the layout row of its role, so the strings passed to Row must
    // match the roles in references_window_layout.
    NameWindow(this, kWindow);
    questionHeading = MakeLabel(this, Row("questionHeading"));
    questionPane = MakeRichTextBox(this, Row("questionPane"));
    questionFigureList = MakeComboBox(this, Row("questionFigureList"));
    // Letters and panes are made in a) to d) order, so index box of answerLetters and answerPanes
    // is the answer named by AnswerLetter(box).
    answerLetters = {MakeLabel(this, Row("answerLetterA")), MakeLabel(this, Row("answerLetterB")),
                     MakeLabel(this, Row("answerLetterC")), MakeLabel(this, Row("answerLetterD"))};
    answerPanes = {
        MakeRichTextBox(this, Row("answerPaneA")), MakeRichTextBox(this, Row("answerPaneB")),
        MakeRichTextBox(this, Row("answerPaneC")), MakeRichTextBox(this, Row("answerPaneD"))};
    backgroundHeading = MakeLabel(this, Row("backgroundHeading"));
    backgroundPane = MakeRichTextBox(this, Row("backgroundPane"));
    referencesHeading = MakeLabel(this, Row("referencesHeading"));
    yourAnswerBox = MakeLineEdit(this, Row("yourAnswerBox"));
    correctAnswerBox = MakeLineEdit(this, Row("correctAnswerBox"));
    closeButton = MakeButton(this, Row("closeButton"));
    answerFigureList = MakeComboBox(this, Row("answerFigureList"));

    // activated fires only on a user's choice, not when Load fills a list from code, so filling
    // the lists shows no figure.
    connect(questionFigureList, &QComboBox::activated, this,
            &ReferencesWindow::OnQuestionFigureChosen);
    connect(answerFigureList, &QComboBox::activated, this, &ReferencesWindow::OnAnswerFigureChosen);
    connect(closeButton, &QPushButton::clicked, this, &ReferencesWindow::OnCloseClicked);

    closeButton->setToolTip(QStringLiteral("Close (Escape, C)"));
    questionFigureList->setToolTip(QStringLiteral("Question Graphics (Q, Alt+Down)"));
    answerFigureList->setToolTip(QStringLiteral("Answer Graphics (A, Alt+Down)"));
    questionPane->setAccessibleName(QStringLiteral("Question"));
    backgroundPane->setAccessibleName(QStringLiteral("Background information"));
    // Each pane gets its screen reader name from the first character of AnswerLetter: box 0 gets
    // "Answer " followed by that letter.
    for (std::size_t box = 0; box < answerPanes.size(); ++box) {
        answerPanes[box]->setAccessibleName(QStringLiteral("Answer ") +
                                            QString::fromLatin1(AnswerLetter(box).data(), 1));
    }
    yourAnswerBox->setAccessibleName(QStringLiteral("Your answer"));
    correctAnswerBox->setAccessibleName(QStringLiteral("The correct answer"));
    InstallWindowKeys(this, [this](const QKeyEvent& event) { return KeyPressed(event); });
    ShowFocusFrame(this);
    setFocus();

    // The size is set before centring because the frame rectangle is taken from size(). With no
    // primary screen the window keeps its default position.
    resize(ClientSize(kWindow));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

// The constructor leaves both lists empty, so this must run after it. The answer list is filled
// before the question list, each from the exam, results and figure tables, the program root and
// the reviewed bank number.
void ReferencesWindow::Load() {
    yourAnswerBox->clear();
    correctAnswerBox->clear();
    ProgramState& state = session_.state();
    ShowFigureListing(*answerFigureList,
                      FillAnswerFigureList(state.exam, state.results, state.figures,
                                           session_.root(), reviewedBankNo_),
                      kAnswerGraphicsCaption);
    ShowFigureListing(*questionFigureList,
                      FillQuestionFigureList(state.exam, state.results, state.figures,
                                             session_.root(), reviewedBankNo_),
                      kQuestionGraphicsCaption);
}

// The figure window is raised even when the list has no chosen entry. Only an entry that
// ChosenFigureEntry reports is shown, and kind tells question figures from answer figures.
void ReferencesWindow::ShowChosenFigure(const QComboBox& list, int16_t kind) {
    session_.BringFigureToFront();
    if (const std::optional<int> entry = ChosenFigureEntry(list)) {
        ShowFigure(session_, *entry, kind);
    }
}

void ReferencesWindow::OnQuestionFigureChosen() {
    ShowChosenFigure(*questionFigureList, kQuestionFigureKind);
}

void ReferencesWindow::OnAnswerFigureChosen() {
    ShowChosenFigure(*answerFigureList, kAnswerFigureKind);
}

// Close hands the window to the session's Unload for this type instead of closing itself.
void ReferencesWindow::OnCloseClicked() {
    session_.Unload<ReferencesWindow>();
}

// Only events that IsPlainKey accepts are looked at. Escape and C press closeButton, and Q and A
// go to the question and answer lists.
bool ReferencesWindow::KeyPressed(const QKeyEvent& event) {
    return IsPlainKey(event) && PressControlOfKey(event.key(), {{Qt::Key_Escape, closeButton},
                                                                {Qt::Key_C, closeButton},
                                                                {Qt::Key_Q, questionFigureList},
                                                                {Qt::Key_A, answerFigureList}});
}

// The base handler runs first and accepts the close; OnCloseClicked then unloads the window
// through the session.
void ReferencesWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    OnCloseClicked();
}

} // namespace corvane
