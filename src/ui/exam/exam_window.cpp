/*
 * Runs the exam paper window. The constructor builds every control from the layout table, sets up
 * the countdown and Start-flash timers, and installs the accessible descriptions and the window's
 * key map. Load prepares a paper and sets the window to it. OnStartClicked shows the first
 * question and starts the countdown, and each tick then advances the time until Finish, or the
 * time running out, takes over. The handlers for answers, moves, tags and number boxes bring the
 * small windows forward, check that the countdown runs, update the exam tables through the core
 * functions, then repaint from those tables.
 */
#include "exam_window.h"

#include "core/exam/countdown.h"
#include "core/exam/exam_messages.h"
#include "core/exam/finish_paper.h"
#include "core/exam/move_question.h"
#include "core/exam/note_question_shown.h"
#include "core/exam/record_answer.h"
#include "core/exam/record_work_area.h"
#include "core/exam/shown_answers.h"
#include "core/exam/start_flash.h"
#include "core/exam/start_paper.h"
#include "core/exam/tag_questions.h"
#include "core/exam/total_points.h"
#include "core/figures/fill_figure_list.h"
#include "core/platform/platform.h"
#include "core/program_state.h"
#include "core/selection/prepare_paper.h"
#include "exam_window_keys.h"
#include "exam_window_layout.h"
#include "exam_window_pictures.h"
#include "finish_confirmation.h"
#include "five_minute_warning.h"
#include "ui/common/accessibility.h"
#include "ui/common/bank_text.h"
#include "ui/common/click_filter.h"
#include "ui/common/clickable_label.h"
#include "ui/common/focus_frame.h"
#include "ui/common/geometry.h"
#include "ui/common/layout_builders.h"
#include "ui/common/window_keys.h"
#include "ui/figures/figure_list.h"
#include "ui/figures/show_figure.h"
#include "ui/session.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace corvane {

using namespace exam_window_layout;

namespace {

QString Text(std::string_view bytes) {
    return FromBankText(bytes);
}

// Only the first byte of the answer letter is taken, read as Latin-1.
QString Letter(std::size_t box) {
    return QString::fromLatin1(AnswerLetter(box).data(), 1);
}

// Names and descriptions change only when they differ: each change is an event to a reader.
void SetName(QWidget* control, const QString& name) {
    if (control->accessibleName() != name) {
        control->setAccessibleName(name);
    }
}
void SetDescription(QWidget* control, const QString& description) {
    if (control->accessibleDescription() != description) {
        control->setAccessibleDescription(description);
    }
}

// A new text lays the box out and repaints it: an answer shows the same question again, and
// its texts stay as they are; the box shows them from the top, as a new text would.
void ShowText(QPlainTextEdit* box, const QString& text) {
    if (box->toPlainText() != text) {
        box->setPlainText(text);
    } else {
        box->verticalScrollBar()->setValue(0);
    }
}

// Every key hint names a control of the table.
consteval bool HintsNameControls() {
    // Row is consteval, so each hint's control name is looked up at compile time; the
    // static_assert below forces that evaluation.
    for (const exam_window_keys::Hint& hint : exam_window_keys::kHints) {
        (void)Row(hint.control);
    }
    return true;
}
static_assert(HintsNameControls());

} // namespace

ExamWindow::ExamWindow(Session& session, std::string testName)
    : session_(session), testName_(std::move(testName)) {
    NameWindow(this, kWindow);
    BuildDecorations();
    BuildControls();
    BuildNumberList();

    countdownTimer = new QTimer(this);
    countdownTimer->setTimerType(Qt::PreciseTimer);
    // The countdown timer is neither started nor given its interval here: OnStartClicked does
    // both.
    countdownTimer->setInterval(0);
    connect(countdownTimer, &QTimer::timeout, this, &ExamWindow::OnCountdownTick);
    flashTimer = new QTimer(this);
    flashTimer->setInterval(kFlashIntervalMs);
    connect(flashTimer, &QTimer::timeout, this, &ExamWindow::OnFlashTick);

    // DescribeControls looks up controls by object name, so it must come after the Build calls
    // that make them.
    DescribeControls();
    // The map sees a key before the focused control does; KeyPressed returns whether the window
    // keeps it.
    InstallWindowKeys(this, [this](const QKeyEvent& event) { return KeyPressed(event); });
    ShowFocusFrame(this);
    // The window opens with the focus on itself: the keys work at once, and the first Tab
    // shows the focus frame.
    setFocus();
}

void ExamWindow::ConnectClicks(
    std::initializer_list<std::pair<ClickableLabel*, void (ExamWindow::*)()>> handlers) {
    // Each pair is a label and the member to call when it is clicked.
    for (const auto& [label, handler] : handlers) {
        connect(label, &ClickableLabel::clicked, this, handler);
    }
}

// The coloured bars, squares and small pictures; they only answer clicks with the ordering.
void ExamWindow::BuildDecorations() {
    topBar = MakeClickableLabel(this, Row("topBar"));
    countdownRule = MakeClickableLabel(this, Row("countdownRule"));
    testNameSquare = MakeClickableLabel(this, Row("testNameSquare"));
    questionSquare = MakeClickableLabel(this, Row("questionSquare"));
    answersSquare = MakeClickableLabel(this, Row("answersSquare"));
    navigationSquare = MakeClickableLabel(this, Row("navigationSquare"));
    cancelSquare = MakeClickableLabel(this, Row("cancelSquare"));

    // One bullet picture, sized from the answerTipBullet row's width in twips, serves all eight
    // bullets.
    const QPixmap bullet = BulletPicture(Twips(Row("answerTipBullet").rect.width));
    answerTipBullet = MakePicture(this, Row("answerTipBullet"), bullet);
    moveTipBullet = MakePicture(this, Row("moveTipBullet"), bullet);
    figureTipBullet = MakePicture(this, Row("figureTipBullet"), bullet);
    tagTipBullet = MakePicture(this, Row("tagTipBullet"), bullet);
    startTipBullet = MakePicture(this, Row("startTipBullet"), bullet);
    tutorialBullet = MakePicture(this, Row("tutorialBullet"), bullet);
    figureListBullet = MakePicture(this, Row("figureListBullet"), bullet);
    startBullet = MakePicture(this, Row("startBullet"), bullet);
}

void ExamWindow::BuildControls() {
    testNameBox = MakeTextBox(this, Row("testNameBox"));
    testNameBox->setText(Text(testName_));
    questionNumberHeading = MakeClickableLabel(this, Row("questionNumberHeading"));
    questionNumberLabel = MakeClickableLabel(this, Row("questionNumberLabel"));
    pointsHeading = MakeClickableLabel(this, Row("pointsHeading"));
    pointsLabel = MakeClickableLabel(this, Row("pointsLabel"));
    answersHeading = MakeClickableLabel(this, Row("answersHeading"));
    tutorialHeading = MakeClickableLabel(this, Row("tutorialHeading"));
    answerTip = MakeTextBox(this, Row("answerTip"));
    moveTip = MakeTextBox(this, Row("moveTip"));
    figureTip = MakeTextBox(this, Row("figureTip"));
    tagTip = MakeTextBox(this, Row("tagTip"));
    startTip = MakeTextBox(this, Row("startTip"));

    questionPane = MakeAnswerPane(this, Row("questionPane"));
    // The panes and buttons are in order A to D, so index 0 to 3 is the answer box throughout the
    // window.
    answerPanes = {
        MakeAnswerPane(this, Row("answerPaneA")), MakeAnswerPane(this, Row("answerPaneB")),
        MakeAnswerPane(this, Row("answerPaneC")), MakeAnswerPane(this, Row("answerPaneD"))};
    answerButtons = {MakeButton(this, Row("answerButtonA")), MakeButton(this, Row("answerButtonB")),
                     MakeButton(this, Row("answerButtonC")),
                     MakeButton(this, Row("answerButtonD"))};
    figureList = MakeComboBox(this, Row("figureList"));

    startButton = MakeClickableLabel(this, Row("startButton"));
    startLowerPart = MakeClickableLabel(this, Row("startLowerPart"));
    finishButton = MakeClickableLabel(this, Row("finishButton"));
    finishLowerPart = MakeClickableLabel(this, Row("finishLowerPart"));
    finishFlag =
        MakePicture(this, Row("finishFlag"), FlagPicture(Twips(Row("finishFlag").rect.width)));
    previousButton = MakeClickableLabel(this, Row("previousButton"));
    nextButton = MakeClickableLabel(this, Row("nextButton"));
    tagButton = MakeClickableLabel(this, Row("tagButton"));

    countdownBar = MakeProgressBar(this, Row("countdownBar"));
    minutesLabel = MakeClickableLabel(this, Row("minutesLabel"));
    minutesLegend = MakeClickableLabel(this, Row("minutesLegend"));
    cancelButton = MakeButton(this, Row("cancelButton"));

    // Each lambda keeps its own copy of the box index.
    for (std::size_t box = 0; box < answerButtons.size(); ++box) {
        connect(answerButtons[box], &QPushButton::clicked, this,
                [this, box] { OnAnswerClicked(box); });
    }
    connect(cancelButton, &QPushButton::clicked, this, &ExamWindow::OnCancelClicked);
    // activated fires when the user picks an entry, even the one already selected, so the same
    // figure can be opened again.
    connect(figureList, &QComboBox::activated, this, &ExamWindow::OnFigureChosen);
    // Typing in the figure list selects nothing; it only keeps the small windows in front.
    connect(figureList->lineEdit(), &QLineEdit::textEdited, this, &ExamWindow::BringToFront);

    // Start and Finish are each made of more than one clickable part, and every part of a button
    // calls the same handler.
    ConnectClicks({{startButton, &ExamWindow::OnStartClicked},
                   {finishButton, &ExamWindow::OnFinishClicked},
                   {startLowerPart, &ExamWindow::OnStartClicked},
                   {finishLowerPart, &ExamWindow::OnFinishClicked},
                   {previousButton, &ExamWindow::OnPreviousClicked},
                   {nextButton, &ExamWindow::OnNextClicked},
                   {tagButton, &ExamWindow::OnTagClicked},
                   {finishFlag, &ExamWindow::OnFinishClicked}});
    // This comes last, because it looks up among the controls made above.
    ConnectFrontOnlySurfaces();
}

void ExamWindow::ConnectFrontOnlySurfaces() {
    // A clickable label connects its own clicked signal; any other surface gets a click handler
    // through OnClick.
    for (std::string_view role : kFrontOnlySurfaces) {
        auto* surface = findChild<QWidget*>(
            QString::fromLatin1(role.data(), static_cast<qsizetype>(role.size())));
        Q_ASSERT(surface);
        if (auto* label = qobject_cast<ClickableLabel*>(surface)) {
            connect(label, &ClickableLabel::clicked, this, &ExamWindow::BringToFront);
        } else {
            OnClick(surface, [this] { BringToFront(); });
        }
    }
}

void ExamWindow::BuildNumberList() {
    // Keeps the table's count equal to the array size, so that k indexes both.
    static_assert(kNumberBoxes.count == std::tuple_size_v<decltype(numberBoxes)>);
    for (std::size_t k = 0; k < numberBoxes.size(); ++k) {
        ClickableLabel* box = MakeTextBox(this, kNumberBoxes, k);
        // Boxes at or beyond kMaxPaperQuestions start blank.
        if (k < static_cast<std::size_t>(kMaxPaperQuestions)) {
            box->setText(QString::number(k + 1));
        }
        // Only box 0 starts with kFirstNumberBoxBack.
        if (k == 0) {
            SetBackColor(box, kFirstNumberBoxBack);
        }
        // The 0-based box index is handed to JumpToQuestion through OnNumberBoxClicked.
        const int index = static_cast<int>(k);
        connect(box, &ClickableLabel::clicked, this, [this, index] { OnNumberBoxClicked(index); });
        numberBoxes[k] = box;
    }
}

// These are enabled together by Load and disabled together by TimeOverState.
std::array<QWidget*, 5> ExamWindow::StartMoveAndTagControls() const {
    return {previousButton, startButton, startLowerPart, nextButton, tagButton};
}

ExamTables& ExamWindow::exam() {
    return session_.state().exam;
}

// Digits build a question number and Enter goes to it; letters, arrows and page keys press their
// controls. Keys that are not used pass on to the focused control.
bool ExamWindow::KeyPressed(const QKeyEvent& event) {
    const int key = event.key();
    // Alt+Down opens the figure list from anywhere. It is checked before IsPlainKey, which would
    // turn the key away because Alt is held.
    if (key == Qt::Key_Down && (event.modifiers() & Qt::AltModifier)) {
        Press(figureList);
        return true;
    }
    // A lone Shift press passes on before the clear below, so it does not drop a number being
    // typed.
    if (!IsPlainKey(event) || key == Qt::Key_Shift) {
        return false;
    }
    // Digits are collected up to kNumberDigits, and one more digit starts a new number: with two
    // digits, typing 1, 2, 3 leaves "3".
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        if (typedNumber_.size() == exam_window_keys::kNumberDigits) {
            typedNumber_.clear();
        }
        typedNumber_.append(QChar(u'0' + (key - Qt::Key_0)));
        return true;
    }
    // Enter with no typed number falls through to PressControlOfKey, which does not list it, so
    // Enter goes on to the focused control.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !typedNumber_.isEmpty()) {
        return GoToTypedNumber();
    }
    // Any other plain key drops a half-typed number.
    typedNumber_.clear();
    return PressControlOfKey(key, {{Qt::Key_A, answerButtons[0]},
                                   {Qt::Key_B, answerButtons[1]},
                                   {Qt::Key_C, answerButtons[2]},
                                   {Qt::Key_D, answerButtons[3]},
                                   {Qt::Key_Left, previousButton},
                                   {Qt::Key_PageUp, previousButton},
                                   {Qt::Key_Right, nextButton},
                                   {Qt::Key_PageDown, nextButton},
                                   {Qt::Key_T, tagButton},
                                   {Qt::Key_S, startButton},
                                   {Qt::Key_F, finishButton},
                                   {Qt::Key_G, figureList}});
}

// Question n is box n - 1; a number without a box of the paper does nothing, as a blank box
// takes no click.
bool ExamWindow::GoToTypedNumber() {
    // The number is never empty here, because only digits were appended: "07" gives 7, which
    // presses box 6.
    const int number = typedNumber_.toInt();
    typedNumber_.clear();
    if (number >= 1 && number <= static_cast<int>(numberBoxes.size())) {
        // Press does nothing for a disabled box, so a box that Load disabled for having no
        // question is not moved to.
        Press(numberBoxes[static_cast<std::size_t>(number - 1)]);
    }
    // Enter counts as used even when no box matched, so it does not press a focused button.
    return true;
}

void ExamWindow::DescribeControls() {
    // A hint whose control is not found is skipped.
    for (const exam_window_keys::Hint& hint : exam_window_keys::kHints) {
        const QString name =
            QString::fromLatin1(hint.control.data(), static_cast<qsizetype>(hint.control.size()));
        if (auto* control = findChild<QWidget*>(name)) {
            control->setToolTip(Text(hint.tooltip));
        }
    }
    // Every number box shares the same hint.
    for (ClickableLabel* box : numberBoxes) {
        box->setToolTip(Text(exam_window_keys::kNumberBoxHint));
    }
    // Start and Finish are one button each to a reader, the minutes one value named by its
    // legend; the other parts still take clicks.
    startButton->setAccessibleName(QStringLiteral("Start"));
    finishButton->setAccessibleName(QStringLiteral("Finish"));
    for (ClickableLabel* part : {startLowerPart, finishLowerPart, finishFlag, minutesLegend}) {
        HideFromScreenReaders(part);
    }
    previousButton->setAccessibleName(QStringLiteral("Previous Question"));
    nextButton->setAccessibleName(QStringLiteral("Next Question"));
    minutesLabel->setAccessibleName(QStringLiteral("Minutes Remaining"));
    countdownBar->setAccessibleName(QStringLiteral("Time used"));
    // The figure list is named by the same caption the listing uses.
    figureList->setAccessibleName(Text(kExamFigureCaption));
}

// Rebuilds the accessible names from the exam tables. SetName and SetDescription change only what
// differs, so this runs after every action and every tick.
void ExamWindow::DescribeState() {
    const ExamTables& tables = exam();
    const bool started = tables.TestStarted == 1;
    const auto current = static_cast<std::size_t>(tables.CurrentQuestion);
    const QString number = QString::number(current + 1);
    DescribeNumberBoxes();

    // chosen is -1 before the start or past kPaperCapacity, so no answer is then named chosen.
    const int chosen =
        started && current < kPaperCapacity ? AnswerBoxIndex(tables.CandidateAnswer[current]) : -1;
    for (std::size_t box = 0; box < answerPanes.size(); ++box) {
        QString name = QStringLiteral("Answer ") + Letter(box);
        if (static_cast<int>(box) == chosen) {
            name += QStringLiteral(", chosen");
        }
        SetName(answerButtons[box], name);
        SetName(answerPanes[box], name);
        // Each button is described by its pane's text, so a reader hears the answer on the button.
        SetDescription(answerButtons[box], answerPanes[box]->toPlainText());
    }
    SetName(questionPane,
            started ? QStringLiteral("Question ") + number : QStringLiteral("Question"));

    const QString start =
        started ? QStringLiteral("Start, the exam has started") : QStringLiteral("Start");
    SetName(startButton, start);
    QString tag = QStringLiteral("Tag / Clear");
    if (started) {
        tag +=
            QStringLiteral(", question ") + number +
            (IsTagged(tables, current) ? QStringLiteral(" tagged") : QStringLiteral(" not tagged"));
    }
    SetName(tagButton, tag);
    // The description stands in for the tooltip, which names the keys.
    const int figures = figureList->count();
    // For 3 entries this gives "3 figures. " followed by the tooltip; for 1 entry, "1 figure. ".
    SetDescription(figureList, QStringLiteral("%1 figure%2. ")
                                       .arg(figures)
                                       .arg(figures == 1 ? QString() : QStringLiteral("s")) +
                                   figureList->toolTip());

    if (minutesLabel->text() != describedMinutes_) {
        describedMinutes_ = minutesLabel->text();
        QAccessibleValueChangeEvent minutes(minutesLabel, describedMinutes_.toDouble());
        QAccessible::updateAccessibility(&minutes);
    }
}

// "Question 12, current, answered, tagged": what the cyan, the green and the bold dark-red
// 12* show.
void ExamWindow::DescribeNumberBoxes() {
    // describedBoxes_ keeps the last state named for each box, and unchanged boxes are skipped
    // before any string is built.
    const ExamTables& tables = exam();
    for (std::size_t k = 0; k < numberBoxes.size(); ++k) {
        // Every box has question text, but answers exist only below kPaperCapacity, hence that
        // bound. A box is current only once the paper has started.
        const BoxState state{.question = !tables.QuestionText[k].empty(),
                             .current = tables.TestStarted == 1 &&
                                        k == static_cast<std::size_t>(tables.CurrentQuestion),
                             .answered = k < kPaperCapacity && !tables.CandidateAnswer[k].empty(),
                             .tagged = IsTagged(tables, k)};
        if (describedBoxes_[k] == state) {
            continue;
        }
        describedBoxes_[k] = state;
        if (!state.question) {
            SetName(numberBoxes[k], QStringLiteral("No question"));
            continue;
        }
        QString name = QStringLiteral("Question %1").arg(k + 1);
        if (state.current) {
            name += QStringLiteral(", current");
        }
        if (state.answered) {
            name += QStringLiteral(", answered");
        }
        if (state.tagged) {
            name += QStringLiteral(", tagged");
        }
        SetName(numberBoxes[k], name);
    }
}

// Prepares a new paper in the exam tables, then sets the tips, size, test name, minutes and number
// boxes from it. The flash timer starts here and stops itself in OnFlashTick once the paper has
// started.
void ExamWindow::Load() {
    ProgramState& state = session_.state();
    PreparePaper(state.exam, state.composer, session_.root(), session_.platform().Random());

    answerTip->setText(QStringLiteral("Answer by clicking the button on the right of the answer."));
    moveTip->setText(QStringLiteral(
        "Step through the questions by clicking the 'Next' and 'Previous' Question buttons. Go "
        "directly to a question by clicking the question number on the left."));
    figureTip->setText(
        QStringLiteral("Graphic figs can be found in the drop-down list below this tutorial."));
    tagTip->setText(
        QStringLiteral("The 'Tag/Clear' button marks/un-marks a question for later recall."));
    startTip->setText(
        QStringLiteral("Start the test by clicking the flashing green start button. "));

    SizeWindow(this, kWindow,
               RecordWorkAreaWidth(state.exam, session_.platform().WorkAreaWidthTwips()) ==
                   ExamWindowSize::Maximised);

    testNameBox->setText(Text(testName_));
    minutesLabel->setText(Text(MinutesText(AllottedMinutes(state.exam.TotalPoints))));

    // Boxes without a question are blanked and disabled, so clicks and typed numbers skip them;
    // the others are enabled again, for a paper loaded after time over.
    for (std::size_t k = 0; k < numberBoxes.size(); ++k) {
        const bool question = !state.exam.QuestionText[k].empty();
        if (!question) {
            numberBoxes[k]->clear();
        }
        numberBoxes[k]->setEnabled(question);
    }
    for (QWidget* control : StartMoveAndTagControls()) {
        control->setEnabled(true);
    }
    flashTimer->setInterval(kFlashIntervalMs);
    flashTimer->start();
    // The minutes label's value range runs from 0 to the allotted minutes.
    minutesLabel->setValueRange(0, AllottedMinutes(state.exam.TotalPoints));
    DescribeState();
}

// Shows CurrentQuestion: the pane colours, the question and answer texts, the third button and the
// three- or four-answer layout. It then notes the question as shown and sets its number and
// points.
void ExamWindow::ShowQuestion() {
    ExamTables& tables = exam();
    const auto i = static_cast<std::size_t>(tables.CurrentQuestion);
    if (!tables.QuestionText[i].empty()) {
        const int selected = AnswerBoxIndex(tables.CandidateAnswer[i]);
        // Colours change only when the answer is empty or one of the four letters. For answer B,
        // selected is 1, so pane B gets kSelectedAnswer and the others kOtherAnswer; for an empty
        // answer every pane gets kOtherAnswer.
        if (selected >= 0 || tables.CandidateAnswer[i].empty()) {
            for (int box = 0; box < 4; ++box) {
                QPlainTextEdit* pane = answerPanes[static_cast<std::size_t>(box)];
                const PaneColours& colours = box == selected ? kSelectedAnswer : kOtherAnswer;
                SetColors(pane, colours.fore, colours.back);
            }
        }
    }
    ShowText(questionPane, Text(tables.QuestionText[i]));
    const AnswerBoxes shown = ShownAnswersAt(tables, i);
    for (std::size_t box = 0; box < shown.size(); ++box) {
        ShowText(answerPanes[box], Text(shown[box]));
    }
    // Button C is disabled when the question has no third answer.
    answerButtons[2]->setEnabled(!shown[2].empty());
    // A fourth answer picks the four-answer layout; with three answers, pane and button D are
    // hidden.
    ApplyAnswerLayout(!shown[3].empty());
    NoteQuestionShown(tables);
    questionNumberLabel->setText(QString::number(i + 1));
    pointsLabel->setText(Text(QuestionPointsText(tables, i)));
}

void ExamWindow::ApplyAnswerLayout(bool fourAnswers) {
    const AnswerLayout& layout = fourAnswers ? kFourAnswers : kThreeAnswers;
    // The rectangles are in twips and are turned into pixels for each pane and button.
    for (std::size_t k = 0; k < layout.panes.size(); ++k) {
        answerPanes[k]->setGeometry(TwipsRect(layout.panes[k]));
        answerButtons[k]->setGeometry(TwipsRect(layout.buttons[k]));
    }
    answerPanes[3]->setVisible(fourAnswers);
    answerButtons[3]->setVisible(fourAnswers);
}

void ExamWindow::FillFigureList() {
    ProgramState& state = session_.state();
    // The qualified name calls the core function that lists the figures, not this member.
    ShowFigureListing(*figureList,
                      corvane::FillFigureList(state.exam, state.figures, session_.root()),
                      kExamFigureCaption);
}

void ExamWindow::BringToFront() {
    session_.BringFiguresAndConfirmationToFront();
}

// The answer, move, tag and number box handlers check this first; when the countdown is not
// running the candidate is told to start and nothing changes.
bool ExamWindow::Running() {
    if (countdownTimer->isActive()) {
        return true;
    }
    session_.platform().Message(std::string(exam_messages::kPleaseStart));
    return false;
}

void ExamWindow::PaintNumberBox(std::size_t position, uint32_t colour) {
    // Positions past the boxes are ignored.
    if (position < numberBoxes.size()) {
        SetBackColor(numberBoxes[position], colour);
    }
}

// The box of a question being left: green when answered, the window colour otherwise.
void ExamWindow::PaintLeftBox(std::size_t position) {
    // Positions at or past kPaperCapacity have no answer and count as unanswered.
    const bool answered = position < kPaperCapacity && !exam().CandidateAnswer[position].empty();
    PaintNumberBox(position, answered ? kAnsweredBox : kUnansweredBox);
}

void ExamWindow::PaintTag(std::size_t position, bool tagged) {
    if (position >= numberBoxes.size()) {
        return;
    }
    ClickableLabel* box = numberBoxes[position];
    // Colour, weight and text all follow the tag, so untagging restores all three.
    SetForeColor(box, tagged ? kTaggedNumber : kUntaggedNumber);
    QFont font = box->font();
    font.setBold(tagged);
    box->setFont(font);
    box->setText(Text(NumberBoxText(position, tagged)));
}

void ExamWindow::OnAnswerClicked(std::size_t box) {
    BringToFront();
    if (!Running()) {
        return;
    }
    // The position is read before RecordAnswer, so the right box is painted.
    const auto i = static_cast<std::size_t>(exam().CurrentQuestion);
    switch (RecordAnswer(exam(), AnswerLetter(box))) {
    case AnswerOutcome::Cleared:
        PaintNumberBox(i, kUnansweredBox);
        break;
    // An answer that also removes a tag clears the tag's look, then falls through to paint the box
    // answered.
    case AnswerOutcome::RecordedAndUntagged:
        PaintTag(i, false);
        [[fallthrough]];
    case AnswerOutcome::Recorded:
        PaintNumberBox(i, kAnsweredBox);
        break;
    }
    // ShowQuestion repaints the pane colours to match the answer just recorded.
    ShowQuestion();
    DescribeState();
}

void ExamWindow::OnPreviousClicked() {
    BringToFront();
    if (Running() && MoveToPreviousQuestion(exam())) {
        MoveSteps();
    }
}

void ExamWindow::OnNextClicked() {
    BringToFront();
    if (Running() && MoveToNextQuestion(exam())) {
        MoveSteps();
    }
}

void ExamWindow::MoveSteps() {
    FillFigureList();
    // PaintLeftBox reads LastShownQuestion before ShowQuestion calls NoteQuestionShown. The box
    // left behind is painted by its answer, and the new current box is then painted kCurrentBox.
    PaintLeftBox(static_cast<std::size_t>(exam().LastShownQuestion));
    ShowQuestion();
    PaintNumberBox(static_cast<std::size_t>(exam().CurrentQuestion), kCurrentBox);
    DescribeState();
}

void ExamWindow::OnNumberBoxClicked(int index) {
    BringToFront();
    // JumpToQuestion's result decides whether the window is redrawn.
    if (Running() && JumpToQuestion(exam(), index)) {
        MoveSteps();
    }
}

void ExamWindow::OnStartClicked() {
    BringToFront();
    ExamTables& tables = exam();
    // Start does not check Running, because this is what starts the countdown; a second Start only
    // shows a message.
    if (StartPaper(tables) == StartOutcome::AlreadyStarted) {
        session_.platform().Message(std::string(exam_messages::kAlreadyStarted));
        return;
    }
    ShowQuestion();
    minutesLabel->setText(Text(MinutesText(AllottedMinutes(tables.TotalPoints))));
    PaintNumberBox(static_cast<std::size_t>(tables.CurrentQuestion), kCurrentBox);
    FillFigureList();
    // The countdown gets its real interval only now.
    countdownTimer->setInterval(kCountdownIntervalMs);
    countdownTimer->start();
    DescribeState();
}

void ExamWindow::OnFinishClicked() {
    BringToFront();
    ExamTables& tables = exam();
    // DecideFinish picks the step. The window shows a message, the tags dialog or the confirmation
    // with time left, or marks at once.
    switch (DecideFinish(tables)) {
    case FinishStep::NotStarted:
        session_.platform().Message(std::string(exam_messages::kStartBeforeFinish));
        return;
    case FinishStep::ShowTags: {
        session_.Load<FinishWithTags>().ShowMessage(exam_messages::kTaggedQuestions);
        return;
    }
    case FinishStep::MarkNow:
        StopCountdownAndMark();
        return;
    case FinishStep::Confirm: {
        session_.Load<FinishWithTimeLeft>().ShowMessage(FinishConfirmationText(tables));
        return;
    }
    }
}

void ExamWindow::StopCountdownAndMark() {
    // The timer stops before PaperFinished, so no tick follows the marking.
    countdownTimer->stop();
    session_.PaperFinished();
}

void ExamWindow::CancelAllTags() {
    // The core function returns the positions it untagged, and only those boxes are repainted.
    for (std::size_t position : corvane::CancelAllTags(exam())) {
        PaintTag(position, false);
    }
    DescribeState();
}

void ExamWindow::OnTagClicked() {
    BringToFront();
    if (!Running()) {
        return;
    }
    // ToggleTag returns the new state, which the box is painted to.
    const bool tagged = ToggleTag(exam());
    PaintTag(static_cast<std::size_t>(exam().CurrentQuestion), tagged);
    DescribeState();
}

void ExamWindow::OnCountdownTick() {
    // AdvanceCountdown updates the tables and reports the progress, the minutes left, and whether
    // to warn or whether the time is over.
    const CountdownTick tick = AdvanceCountdown(exam());
    if (tick.timeOver) {
        // The timer is not stopped here, so later ticks run TimeOverState again.
        TimeOverState();
        // A tick that comes while the message is still open does not stack a second one; the
        // next tick after it was closed shows it again.
        if (!timeOverMessageOpen_) {
            // The flag stays set until Message returns, so ticks that arrive before then see it
            // set.
            timeOverMessageOpen_ = true;
            session_.platform().Message(std::string(exam_messages::kTimeOver));
            timeOverMessageOpen_ = false;
        }
        return;
    }
    // Whole percent, cut down: the bar is full only when the time is.
    countdownBar->setValue(static_cast<int>(tick.progress));
    minutesLabel->setText(Text(MinutesText(tick.remainingMinutes)));
    if (tick.showWarning) {
        // AnnounceAlert tells a screen reader about the warning that has just been shown.
        FiveMinuteWarning& warning = session_.Load<FiveMinuteWarning>();
        warning.show();
        warning.raise();
        AnnounceAlert(&warning);
    }
    DescribeState();
}

// Answering, moving, tagging and Start are over; Finish, the figure list and Cancel stay.
void ExamWindow::TimeOverState() {
    for (QPushButton* button : answerButtons) {
        button->setEnabled(false);
    }
    for (QWidget* control : StartMoveAndTagControls()) {
        control->setEnabled(false);
    }
    for (ClickableLabel* box : numberBoxes) {
        box->setEnabled(false);
    }
    // Get returns null when the warning was never made, so the warning is hidden only when it
    // exists.
    if (FiveMinuteWarning* warning = session_.Get<FiveMinuteWarning>()) {
        warning->hide();
    }
    // The minutes show 0, which DescribeState then announces as a value change.
    minutesLabel->setText(QStringLiteral("0"));
    DescribeState();
}

void ExamWindow::OnFlashTick() {
    // NextStartFlash says which colour this tick shows, and both parts of Start get it.
    const uint32_t colour =
        NextStartFlash(exam()) == StartFlash::Bright ? kStartBright : kStartSteady;
    SetBackColor(startButton, colour);
    SetBackColor(startLowerPart, colour);
    // Once the paper has started, every tick shows the steady green: the flash is over.
    if (exam().TestStarted == 1) {
        flashTimer->stop();
    }
}

void ExamWindow::OnCancelClicked() {
    // Cancel quits the whole program.
    session_.platform().Quit();
}

void ExamWindow::closeEvent(QCloseEvent* event) {
    // Closing the window quits as Cancel does, after the base handler.
    QWidget::closeEvent(event);
    OnCancelClicked();
}

void ExamWindow::OnFigureChosen() {
    BringToFront();
    // When no figure entry is chosen, nothing is shown.
    if (const std::optional<int> entry = ChosenFigureEntry(*figureList)) {
        ShowFigure(session_, *entry, kQuestionFigureKind);
    }
}

// A click on the window's background, or on a control that is disabled. A release that a
// control with a handler of its own lets through (a label, the progress bar) is that
// handler's click, not a second one.
void ExamWindow::mouseReleaseEvent(QMouseEvent* event) {
    // childAt gives null on the window's background.
    const QWidget* control = childAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && (!control || !control->isEnabled())) {
        BringToFront();
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace corvane
