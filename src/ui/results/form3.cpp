/*
 * Builds the references window for one reviewed question from the form3_layout rows and wires up
 * its two figure lists, its Close button and its window keys. The constructor only creates, names
 * and places the controls. Form_Load then clears the two answer lines and fills both figure lists
 * from the session's program state and the reviewed bank number. Choosing a list entry raises the
 * figure window and shows that figure. Close, Escape, C and the title bar's close button all end
 * in Session::UnloadForm3.
 */
#include "form3.h"

#include "core/bank/bank_rules.h"
#include "core/figures/fill_figure_list.h"
#include "core/program_state.h"
#include "form3_layout.h"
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

using namespace form3_layout;

Form3::Form3(Session& session, std::string reviewedBankNo)
    : session_(session), reviewedBankNo_(std::move(reviewedBankNo)) {
    // Every control is made from the layout row of the same name, so the strings passed to Row
    // must match the names in form3_layout.
    NameWindow(this, kWindow);
    Label3 = MakeLabel(this, Row("Label3"));
    RichTextBox3 = MakeRichTextBox(this, Row("RichTextBox3"));
    Combo1 = MakeComboBox(this, Row("Combo1"));
    Label5 = MakeLabel(this, Row("Label5"));
    Label6 = MakeLabel(this, Row("Label6"));
    Label7 = MakeLabel(this, Row("Label7"));
    Label8 = MakeLabel(this, Row("Label8"));
    RichTextBox4 = MakeRichTextBox(this, Row("RichTextBox4"));
    RichTextBox5 = MakeRichTextBox(this, Row("RichTextBox5"));
    RichTextBox6 = MakeRichTextBox(this, Row("RichTextBox6"));
    RichTextBox7 = MakeRichTextBox(this, Row("RichTextBox7"));
    Label2 = MakeLabel(this, Row("Label2"));
    RichTextBox2 = MakeRichTextBox(this, Row("RichTextBox2"));
    Label1 = MakeLabel(this, Row("Label1"));
    Text1 = MakeLineEdit(this, Row("Text1"));
    Text2 = MakeLineEdit(this, Row("Text2"));
    Command1 = MakeButton(this, Row("Command1"));
    Combo2 = MakeComboBox(this, Row("Combo2"));

    // activated fires only on a user's choice, not when Form_Load fills a list from code, so
    // filling the lists shows no figure.
    connect(Combo1, &QComboBox::activated, this, &Form3::Combo1_Click);
    connect(Combo2, &QComboBox::activated, this, &Form3::Combo2_Click);
    connect(Command1, &QPushButton::clicked, this, &Form3::Command1_Click);

    Command1->setToolTip(QStringLiteral("Close (Escape, C)"));
    Combo1->setToolTip(QStringLiteral("Question Graphics (Q, Alt+Down)"));
    Combo2->setToolTip(QStringLiteral("Answer Graphics (A, Alt+Down)"));
    RichTextBox3->setAccessibleName(QStringLiteral("Question"));
    RichTextBox2->setAccessibleName(QStringLiteral("Background information"));
    // Each answer box gets its screen reader name from the first character of AnswerLetter: box 0
    // gets "Answer " followed by that letter.
    const std::array<QPlainTextEdit*, 4> answers = {RichTextBox4, RichTextBox5, RichTextBox6,
                                                    RichTextBox7};
    for (std::size_t box = 0; box < answers.size(); ++box) {
        answers[box]->setAccessibleName(QStringLiteral("Answer ") +
                                        QString::fromLatin1(AnswerLetter(box).data(), 1));
    }
    Text1->setAccessibleName(QStringLiteral("Your answer"));
    Text2->setAccessibleName(QStringLiteral("The correct answer"));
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

// The constructor leaves both lists empty, so this must run after it. Both lists are filled from
// the exam, results and figure tables, the program root and the reviewed bank number.
void Form3::Form_Load() {
    Text1->clear();
    Text2->clear();
    ProgramState& state = session_.state();
    ShowFigureListing(*Combo2,
                      FillAnswerFigureList(state.exam, state.results, state.figures,
                                           session_.root(), reviewedBankNo_),
                      kAnswerGraphicsCaption);
    ShowFigureListing(*Combo1,
                      FillQuestionFigureList(state.exam, state.results, state.figures,
                                             session_.root(), reviewedBankNo_),
                      kQuestionGraphicsCaption);
}

// The figure window is raised even when the list has no chosen entry. Only an entry that
// ChosenFigureEntry reports is shown, and kind tells question figures from answer figures.
void Form3::ShowChosenFigure(const QComboBox& list, int16_t kind) {
    session_.BringFigureToFront();
    if (const std::optional<int> entry = ChosenFigureEntry(list)) {
        ShowFigure(session_, *entry, kind);
    }
}

void Form3::Combo1_Click() {
    ShowChosenFigure(*Combo1, kQuestionFigureKind);
}

void Form3::Combo2_Click() {
    ShowChosenFigure(*Combo2, kAnswerFigureKind);
}

// Close hands the window to Session::UnloadForm3 instead of closing itself.
void Form3::Command1_Click() {
    session_.UnloadForm3();
}

// Only events that IsPlainKey accepts are looked at. Escape and C press Close, and Q and A go to
// the question and answer lists.
bool Form3::KeyPressed(const QKeyEvent& event) {
    return IsPlainKey(event) && PressControlOfKey(event.key(), {{Qt::Key_Escape, Command1},
                                                                {Qt::Key_C, Command1},
                                                                {Qt::Key_Q, Combo1},
                                                                {Qt::Key_A, Combo2}});
}

// The base handler runs first and accepts the close; Command1_Click then unloads the window
// through the session.
void Form3::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    Command1_Click();
}

} // namespace corvane
