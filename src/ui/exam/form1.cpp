/*
 * Runs the exam paper window. It builds every control from the form1_layout rows, wires clicks and
 * keys, and turns each action into a call on the exam tables in the session's program state; it
 * then repaints the number boxes and panes from those tables. Form_Load prepares the paper and
 * starts the Start flash, and Start begins the paper and Timer1's countdown, which answering,
 * moving and tagging need. Timer1's ticks update the bar and the minutes, open the warning and, at
 * time over, disable the paper. After each change, DescribeState brings the screen-reader names up
 * to date.
 */
#include "form1.h"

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
#include "dialog1.h"
#include "dialog2.h"
#include "dialog4.h"
#include "form1_keys.h"
#include "form1_layout.h"
#include "form1_pictures.h"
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

using namespace form1_layout;

namespace {

QString Text(std::string_view bytes) {
    return FromBankText(bytes);
}

// Takes only the first character of AnswerLetter's result, read as Latin-1.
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

} // namespace

// The order of the steps matters: the controls exist before DescribeControls looks them up by
// name. Both timers are created stopped; Form_Load starts Timer2 and Start starts Timer1.
Form1::Form1(Session& session, std::string testName)
    : session_(session), testName_(std::move(testName)) {
    NameWindow(this, kWindow);
    BuildDecorations();
    BuildControls();
    BuildNumberList();

    // Timer1 is not started here. Start sets its interval to kCountdownIntervalMs before starting
    // it, and Running treats an active Timer1 as a running paper.
    Timer1 = new QTimer(this);
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(0);
    connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
    // Timer2 drives the Start flash; Form_Load sets its interval again and starts it.
    Timer2 = new QTimer(this);
    Timer2->setInterval(kFlashIntervalMs);
    connect(Timer2, &QTimer::timeout, this, &Form1::Timer2_Timer);

    DescribeControls();
    // KeyPressed returns true for a key it used, and false otherwise.
    InstallWindowKeys(this, [this](const QKeyEvent& event) { return KeyPressed(event); });
    ShowFocusFrame(this);
    // The window opens with the focus on itself: the keys work at once, and the first Tab
    // shows the focus frame.
    setFocus();
}

// Wires a whole list of label handlers in one call: each label's clicked signal goes to its member
// function on this window.
void Form1::ConnectClicks(
    std::initializer_list<std::pair<ClickableLabel*, void (Form1::*)()>> handlers) {
    for (const auto& [label, handler] : handlers) {
        connect(label, &ClickableLabel::clicked, this, handler);
    }
}

// The coloured bars, squares and small pictures; they only answer clicks with the ordering.
void Form1::BuildDecorations() {
    Label6 = MakeClickableLabel(this, Row("Label6"));
    Label9 = MakeClickableLabel(this, Row("Label9"));
    Label11 = MakeClickableLabel(this, Row("Label11"));
    Label12 = MakeClickableLabel(this, Row("Label12"));
    Label13 = MakeClickableLabel(this, Row("Label13"));
    Label14 = MakeClickableLabel(this, Row("Label14"));
    Label15 = MakeClickableLabel(this, Row("Label15"));

    // One bullet pixmap, sized from Picture1's width in twips, is shared by all eight pictures.
    const QPixmap bullet = BulletPicture(Twips(Row("Picture1").rect.width));
    Picture1 = MakePicture(this, Row("Picture1"), bullet);
    Picture2 = MakePicture(this, Row("Picture2"), bullet);
    Picture3 = MakePicture(this, Row("Picture3"), bullet);
    Picture4 = MakePicture(this, Row("Picture4"), bullet);
    Picture5 = MakePicture(this, Row("Picture5"), bullet);
    Picture6 = MakePicture(this, Row("Picture6"), bullet);
    Picture7 = MakePicture(this, Row("Picture7"), bullet);
    Picture8 = MakePicture(this, Row("Picture8"), bullet);
}

void Form1::BuildControls() {
    Text2 = MakeTextBox(this, Row("Text2"));
    // The test name is set here and again in Form_Load.
    Text2->setText(Text(testName_));
    Label3 = MakeClickableLabel(this, Row("Label3"));
    Label4 = MakeClickableLabel(this, Row("Label4"));
    Label7 = MakeClickableLabel(this, Row("Label7"));
    Label8 = MakeClickableLabel(this, Row("Label8"));
    Label10 = MakeClickableLabel(this, Row("Label10"));
    Label1 = MakeClickableLabel(this, Row("Label1"));
    Text1 = MakeTextBox(this, Row("Text1"));
    Text4 = MakeTextBox(this, Row("Text4"));
    Text5 = MakeTextBox(this, Row("Text5"));
    Text6 = MakeTextBox(this, Row("Text6"));
    Text3 = MakeTextBox(this, Row("Text3"));

    RichTextBox1 = MakeAnswerPane(this, Row("RichTextBox1"));
    RichTextBox2 = MakeAnswerPane(this, Row("RichTextBox2"));
    RichTextBox3 = MakeAnswerPane(this, Row("RichTextBox3"));
    RichTextBox4 = MakeAnswerPane(this, Row("RichTextBox4"));
    RichTextBox5 = MakeAnswerPane(this, Row("RichTextBox5"));
    // The two arrays match by index: box k and button k belong to answer letter k (Command1 sends
    // a). RichTextBox1 is the question pane and is in neither array.
    answerBoxes_ = {RichTextBox2, RichTextBox3, RichTextBox4, RichTextBox5};
    Command1 = MakeButton(this, Row("Command1"));
    Command2 = MakeButton(this, Row("Command2"));
    Command3 = MakeButton(this, Row("Command3"));
    Command4 = MakeButton(this, Row("Command4"));
    answerButtons_ = {Command1, Command2, Command3, Command4};
    Combo1 = MakeComboBox(this, Row("Combo1"));

    Label16 = MakeClickableLabel(this, Row("Label16"));
    Label18 = MakeClickableLabel(this, Row("Label18"));
    Label17 = MakeClickableLabel(this, Row("Label17"));
    Label19 = MakeClickableLabel(this, Row("Label19"));
    Picture9 = MakePicture(this, Row("Picture9"), FlagPicture(Twips(Row("Picture9").rect.width)));
    Label20 = MakeClickableLabel(this, Row("Label20"));
    Label21 = MakeClickableLabel(this, Row("Label21"));
    Label22 = MakeClickableLabel(this, Row("Label22"));

    ProgressBar1 = MakeProgressBar(this, Row("ProgressBar1"));
    Label5 = MakeClickableLabel(this, Row("Label5"));
    Label2 = MakeClickableLabel(this, Row("Label2"));
    Command5 = MakeButton(this, Row("Command5"));

    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form1::Command5_Click);
    connect(Combo1, &QComboBox::activated, this, &Form1::Combo1_Click);
    // Typing in the figure list selects nothing; it only keeps the small windows in front.
    connect(Combo1->lineEdit(), &QLineEdit::textEdited, this, &Form1::BringToFront);

    ConnectClicks({{Label16, &Form1::Label16_Click},
                   {Label17, &Form1::Label17_Click},
                   {Label18, &Form1::Label18_Click},
                   {Label19, &Form1::Label19_Click},
                   {Label20, &Form1::Label20_Click},
                   {Label21, &Form1::Label21_Click},
                   {Label22, &Form1::Label22_Click},
                   {Picture9, &Form1::Picture9_Click}});
    ConnectFrontOnlySurfaces();
}

void Form1::ConnectFrontOnlySurfaces() {
    // Each name must be the object name of a child built above (asserted in debug builds). Labels
    // use their clicked signal and other widgets get a click handler; both only bring the small
    // windows forward.
    for (std::string_view name : kFrontOnlySurfaces) {
        auto* surface = findChild<QWidget*>(
            QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
        Q_ASSERT(surface);
        if (auto* label = qobject_cast<ClickableLabel*>(surface)) {
            connect(label, &ClickableLabel::clicked, this, &Form1::BringToFront);
        } else {
            OnClick(surface, [this] { BringToFront(); });
        }
    }
}

void Form1::BuildNumberList() {
    // Keeps the layout's box count equal to the size of Text7, so each box has a slot.
    static_assert(kNumberBoxes.count == std::tuple_size_v<decltype(Text7)>);
    for (std::size_t k = 0; k < Text7.size(); ++k) {
        ClickableLabel* box = MakeTextBox(this, kNumberBoxes, k);
        // Boxes past kMaxPaperQuestions get no number. Form_Load later clears and disables every
        // box without a question.
        if (k < static_cast<std::size_t>(kMaxPaperQuestions)) {
            box->setText(QString::number(k + 1));
        }
        if (k == 0) {
            SetBackColor(box, kFirstNumberBoxBack);
        }
        const int index = static_cast<int>(k);
        // The index is captured by value, so each box passes its own position to Text7_Click.
        connect(box, &ClickableLabel::clicked, this, [this, index] { Text7_Click(index); });
        Text7[k] = box;
    }
}

// Previous, the two Start parts, Next and Tag: Form_Load enables them and TimeOverState disables
// them.
std::array<QWidget*, 5> Form1::StartMoveAndTagControls() const {
    return {Label20, Label16, Label18, Label21, Label22};
}

ExamTables& Form1::exam() {
    return session_.state().exam;
}

bool Form1::KeyPressed(const QKeyEvent& event) {
    const int key = event.key();
    // Alt+Down is handled before the IsPlainKey check and opens the figure list.
    if (key == Qt::Key_Down && (event.modifiers() & Qt::AltModifier)) {
        Press(Combo1);
        return true;
    }
    // Shift alone is passed on without clearing a partly typed number.
    if (!IsPlainKey(event) || key == Qt::Key_Shift) {
        return false;
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        // A full number restarts with the next digit. For example, if kNumberDigits were 2, typing
        // 1, 2, 3 would leave "3".
        if (typedNumber_.size() == form1_keys::kNumberDigits) {
            typedNumber_.clear();
        }
        typedNumber_.append(QChar(u'0' + (key - Qt::Key_0)));
        return true;
    }
    // Enter with digits goes to that question; Enter without digits goes on to the key table.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !typedNumber_.isEmpty()) {
        return GoToTypedNumber();
    }
    // Any other key drops the digits typed so far, so they never combine with digits typed after
    // it.
    typedNumber_.clear();
    return PressControlOfKey(key, {{Qt::Key_A, Command1},
                                   {Qt::Key_B, Command2},
                                   {Qt::Key_C, Command3},
                                   {Qt::Key_D, Command4},
                                   {Qt::Key_Left, Label20},
                                   {Qt::Key_PageUp, Label20},
                                   {Qt::Key_Right, Label21},
                                   {Qt::Key_PageDown, Label21},
                                   {Qt::Key_T, Label22},
                                   {Qt::Key_S, Label16},
                                   {Qt::Key_F, Label17},
                                   {Qt::Key_G, Combo1}});
}

// Question n is box n - 1; a number without a box of the paper does nothing, as a blank box
// takes no click.
bool Form1::GoToTypedNumber() {
    // For example, "07" gives 7 and presses Text7[6]. The key counts as used even when the number
    // is out of range.
    const int number = typedNumber_.toInt();
    typedNumber_.clear();
    if (number >= 1 && number <= static_cast<int>(Text7.size())) {
        Press(Text7[static_cast<std::size_t>(number - 1)]);
    }
    return true;
}

void Form1::DescribeControls() {
    // Tooltips are matched by object name; a hint whose name matches no child is skipped.
    for (const form1_keys::Hint& hint : form1_keys::kHints) {
        const QString name =
            QString::fromLatin1(hint.control.data(), static_cast<qsizetype>(hint.control.size()));
        if (auto* control = findChild<QWidget*>(name)) {
            control->setToolTip(Text(hint.tooltip));
        }
    }
    for (ClickableLabel* box : Text7) {
        box->setToolTip(Text(form1_keys::kNumberBoxHint));
    }
    // Start and Finish are one button each to a reader, the minutes one value named by its
    // legend; the other parts still take clicks.
    Label16->setAccessibleName(QStringLiteral("Start"));
    Label17->setAccessibleName(QStringLiteral("Finish"));
    for (ClickableLabel* part : {Label18, Label19, Picture9, Label2}) {
        HideFromScreenReaders(part);
    }
    Label20->setAccessibleName(QStringLiteral("Previous Question"));
    Label21->setAccessibleName(QStringLiteral("Next Question"));
    Label5->setAccessibleName(QStringLiteral("Minutes Remaining"));
    ProgressBar1->setAccessibleName(QStringLiteral("Time used"));
    Combo1->setAccessibleName(Text(kExamFigureCaption));
}

// Rebuilds the accessible names from the exam tables after each change; SetName and SetDescription
// touch only values that differ.
void Form1::DescribeState() {
    const ExamTables& tables = exam();
    const bool started = tables.TestStarted == 1;
    const auto current = static_cast<std::size_t>(tables.CurrentQuestion);
    const QString number = QString::number(current + 1);
    DescribeNumberBoxes();

    // chosen is -1 before Start, or when CurrentQuestion is not below kPaperCapacity, so no answer
    // is named as chosen then.
    const int chosen =
        started && current < kPaperCapacity ? AnswerBoxIndex(tables.CandidateAnswer[current]) : -1;
    for (std::size_t box = 0; box < answerBoxes_.size(); ++box) {
        QString name = QStringLiteral("Answer ") + Letter(box);
        if (static_cast<int>(box) == chosen) {
            name += QStringLiteral(", chosen");
        }
        SetName(answerButtons_[box], name);
        SetName(answerBoxes_[box], name);
        // Each button's description carries its pane's text, so a reader hears the answer on the
        // button itself.
        SetDescription(answerButtons_[box], answerBoxes_[box]->toPlainText());
    }
    SetName(RichTextBox1,
            started ? QStringLiteral("Question ") + number : QStringLiteral("Question"));

    const QString start =
        started ? QStringLiteral("Start, the exam has started") : QStringLiteral("Start");
    SetName(Label16, start);
    QString tag = QStringLiteral("Tag / Clear");
    if (started) {
        tag +=
            QStringLiteral(", question ") + number +
            (IsTagged(tables, current) ? QStringLiteral(" tagged") : QStringLiteral(" not tagged"));
    }
    SetName(Label22, tag);
    // The description stands in for the tooltip, which names the keys.
    const int figures = Combo1->count();
    // For example, 1 figure gives "1 figure. " and 3 give "3 figures. ", followed by the tooltip
    // text.
    SetDescription(Combo1, QStringLiteral("%1 figure%2. ")
                                   .arg(figures)
                                   .arg(figures == 1 ? QString() : QStringLiteral("s")) +
                               Combo1->toolTip());

    // describedMinutes_ holds the last text announced, so a tick that leaves the minutes unchanged
    // sends no value event.
    if (Label5->text() != describedMinutes_) {
        describedMinutes_ = Label5->text();
        QAccessibleValueChangeEvent minutes(Label5, describedMinutes_.toDouble());
        QAccessible::updateAccessibility(&minutes);
    }
}

// "Question 12, current, answered, tagged": what the cyan, the green and the bold dark-red
// 12* show.
void Form1::DescribeNumberBoxes() {
    // describedBoxes_ caches each box's last described state, so only boxes whose state changed
    // are renamed.
    const ExamTables& tables = exam();
    for (std::size_t k = 0; k < Text7.size(); ++k) {
        // A box holds a question when its QuestionText is not empty; answered is read only for
        // positions below kPaperCapacity.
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
            SetName(Text7[k], QStringLiteral("No question"));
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
        SetName(Text7[k], name);
    }
}

void Form1::Form_Load() {
    ProgramState& state = session_.state();
    // PreparePaper fills the exam tables first; every later step reads them (question texts,
    // TotalPoints).
    PreparePaper(state.exam, state.composer, session_.root(), session_.platform().Random());

    Text1->setText(QStringLiteral("Answer by clicking the button on the right of the answer."));
    Text4->setText(QStringLiteral(
        "Step through the questions by clicking the 'Next' and 'Previous' Question buttons. Go "
        "directly to a question by clicking the question number on the left."));
    Text5->setText(
        QStringLiteral("Graphic figs can be found in the drop-down list below this tutorial."));
    Text6->setText(
        QStringLiteral("The 'Tag/Clear' button marks/un-marks a question for later recall."));
    Text3->setText(QStringLiteral("Start the test by clicking the flashing green start button. "));

    // SizeWindow gets true only when RecordWorkAreaWidth returns ExamWindowSize::Maximised for the
    // platform's work area width in twips.
    SizeWindow(this, kWindow,
               RecordWorkAreaWidth(state.exam, session_.platform().WorkAreaWidthTwips()) ==
                   ExamWindowSize::Maximised);

    Text2->setText(Text(testName_));
    Label5->setText(Text(MinutesText(AllottedMinutes(state.exam.TotalPoints))));

    // Boxes without question text lose their number and take no clicks; boxes with a question are
    // enabled again.
    for (std::size_t k = 0; k < Text7.size(); ++k) {
        const bool question = !state.exam.QuestionText[k].empty();
        if (!question) {
            Text7[k]->clear();
        }
        Text7[k]->setEnabled(question);
    }
    for (QWidget* control : StartMoveAndTagControls()) {
        control->setEnabled(true);
    }
    // The flash starts here; Timer2_Timer stops it once the paper has started.
    Timer2->setInterval(kFlashIntervalMs);
    Timer2->start();
    // The minutes value runs from 0 to the minutes allotted for the paper's total points.
    Label5->setValueRange(0, AllottedMinutes(state.exam.TotalPoints));
    DescribeState();
}

// Shows the current question: its pane colours, its texts, whether Command3 is enabled and the
// three- or four-answer layout. It then notes the question as shown and fills in its number and
// points.
void Form1::ShowQuestion() {
    ExamTables& tables = exam();
    const auto i = static_cast<std::size_t>(tables.CurrentQuestion);
    if (!tables.QuestionText[i].empty()) {
        const int selected = AnswerBoxIndex(tables.CandidateAnswer[i]);
        // Colours are repainted only when the recorded answer maps to a box or is empty; any other
        // non-empty answer leaves the panes as they were last painted.
        if (selected >= 0 || tables.CandidateAnswer[i].empty()) {
            for (int box = 0; box < 4; ++box) {
                QPlainTextEdit* pane = answerBoxes_[static_cast<std::size_t>(box)];
                const PaneColours& colours = box == selected ? kSelectedAnswer : kOtherAnswer;
                SetColors(pane, colours.fore, colours.back);
            }
        }
    }
    ShowText(RichTextBox1, Text(tables.QuestionText[i]));
    const AnswerBoxes shown = ShownAnswersAt(tables, i);
    for (std::size_t box = 0; box < shown.size(); ++box) {
        ShowText(answerBoxes_[box], Text(shown[box]));
    }
    // Command3 is enabled only when a third answer exists; a fourth answer decides the layout and
    // whether RichTextBox5 and Command4 are visible.
    Command3->setEnabled(!shown[2].empty());
    ApplyAnswerLayout(!shown[3].empty());
    NoteQuestionShown(tables);
    Label4->setText(QString::number(i + 1));
    Label8->setText(Text(QuestionPointsText(tables, i)));
}

void Form1::ApplyAnswerLayout(bool fourAnswers) {
    const AnswerLayout& layout = fourAnswers ? kFourAnswers : kThreeAnswers;
    // Places the boxes and buttons for as many entries as layout.boxes holds, each converted from
    // twips.
    for (std::size_t k = 0; k < layout.boxes.size(); ++k) {
        answerBoxes_[k]->setGeometry(TwipsRect(layout.boxes[k]));
        answerButtons_[k]->setGeometry(TwipsRect(layout.buttons[k]));
    }
    RichTextBox5->setVisible(fourAnswers);
    Command4->setVisible(fourAnswers);
}

void Form1::FillFigureList() {
    ProgramState& state = session_.state();
    ShowFigureListing(*Combo1, corvane::FillFigureList(state.exam, state.figures, session_.root()),
                      kExamFigureCaption);
}

void Form1::BringToFront() {
    session_.BringFiguresAndConfirmationToFront();
}

// The paper counts as running only while Timer1 is active, from Start until StopCountdownAndMark
// stops it. Otherwise the candidate is asked to start first and false is returned.
bool Form1::Running() {
    if (Timer1->isActive()) {
        return true;
    }
    session_.platform().Message(std::string(exam_messages::kPleaseStart));
    return false;
}

void Form1::PaintNumberBox(std::size_t position, uint32_t colour) {
    // Positions outside Text7 are ignored.
    if (position < Text7.size()) {
        SetBackColor(Text7[position], colour);
    }
}

// The box of a question being left: green when answered, the window colour otherwise.
void Form1::PaintLeftBox(std::size_t position) {
    const bool answered = position < kPaperCapacity && !exam().CandidateAnswer[position].empty();
    PaintNumberBox(position, answered ? kAnsweredBox : kUnansweredBox);
}

void Form1::PaintTag(std::size_t position, bool tagged) {
    if (position >= Text7.size()) {
        return;
    }
    ClickableLabel* box = Text7[position];
    // The colour, the bold weight and the text all follow the tag; NumberBoxText gives the box's
    // text with or without the tag mark.
    SetForeColor(box, tagged ? kTaggedNumber : kUntaggedNumber);
    QFont font = box->font();
    font.setBold(tagged);
    box->setFont(font);
    box->setText(Text(NumberBoxText(position, tagged)));
}

void Form1::AnswerButton(std::string_view letter) {
    BringToFront();
    if (!Running()) {
        return;
    }
    // i is taken before RecordAnswer, and the box at that position is painted by the outcome:
    // Cleared paints it unanswered, and Recorded paints it answered.
    const auto i = static_cast<std::size_t>(exam().CurrentQuestion);
    switch (RecordAnswer(exam(), letter)) {
    case AnswerOutcome::Cleared:
        PaintNumberBox(i, kUnansweredBox);
        break;
    case AnswerOutcome::RecordedAndUntagged:
        PaintTag(i, false);
        // An answer that also removed the tag still paints the box as answered.
        [[fallthrough]];
    case AnswerOutcome::Recorded:
        PaintNumberBox(i, kAnsweredBox);
        break;
    }
    ShowQuestion();
    DescribeState();
}

void Form1::Command1_Click() {
    AnswerButton("a");
}
void Form1::Command2_Click() {
    AnswerButton("b");
}
void Form1::Command3_Click() {
    AnswerButton("c");
}
void Form1::Command4_Click() {
    AnswerButton("d");
}

void Form1::Label20_Click() {
    BringToFront();
    // Nothing is repainted unless the move function returns true.
    if (Running() && MoveToPreviousQuestion(exam())) {
        MoveSteps();
    }
}

void Form1::Label21_Click() {
    BringToFront();
    if (Running() && MoveToNextQuestion(exam())) {
        MoveSteps();
    }
}

// PaintLeftBox reads LastShownQuestion before ShowQuestion calls NoteQuestionShown. The current
// box is painted last, so if both positions are the same, the box ends in the current colour.
void Form1::MoveSteps() {
    FillFigureList();
    PaintLeftBox(static_cast<std::size_t>(exam().LastShownQuestion));
    ShowQuestion();
    PaintNumberBox(static_cast<std::size_t>(exam().CurrentQuestion), kCurrentBox);
    DescribeState();
}

void Form1::Text7_Click(int index) {
    BringToFront();
    if (Running() && JumpToQuestion(exam(), index)) {
        MoveSteps();
    }
}

void Form1::Start() {
    BringToFront();
    ExamTables& tables = exam();
    // A second Start only shows a message and changes nothing.
    if (StartPaper(tables) == StartOutcome::AlreadyStarted) {
        session_.platform().Message(std::string(exam_messages::kAlreadyStarted));
        return;
    }
    // After StartPaper: the first question, the full minutes, the current box and the figure list
    // are shown, and then the countdown starts.
    ShowQuestion();
    Label5->setText(Text(MinutesText(AllottedMinutes(tables.TotalPoints))));
    PaintNumberBox(static_cast<std::size_t>(tables.CurrentQuestion), kCurrentBox);
    FillFigureList();
    Timer1->setInterval(kCountdownIntervalMs);
    Timer1->start();
    DescribeState();
}

void Form1::Label16_Click() {
    Start();
}
void Form1::Label18_Click() {
    Start();
}

void Form1::Finish() {
    BringToFront();
    ExamTables& tables = exam();
    // DecideFinish chooses one of four steps: a message, the tagged-questions window, marking at
    // once, or the confirmation with its text.
    switch (DecideFinish(tables)) {
    case FinishStep::NotStarted:
        session_.platform().Message(std::string(exam_messages::kStartBeforeFinish));
        return;
    case FinishStep::ShowTags: {
        Dialog2& dialog = session_.LoadDialog2();
        dialog.ShowMessage(exam_messages::kTaggedQuestions);
        return;
    }
    case FinishStep::MarkNow:
        StopCountdownAndMark();
        return;
    case FinishStep::Confirm: {
        Dialog1& dialog = session_.LoadDialog1();
        dialog.ShowMessage(FinishConfirmationText(tables));
        return;
    }
    }
}

void Form1::Label17_Click() {
    Finish();
}
void Form1::Label19_Click() {
    Finish();
}
void Form1::Picture9_Click() {
    Finish();
}

void Form1::StopCountdownAndMark() {
    // Timer1 stops before PaperFinished, so Running reports false from here on.
    Timer1->stop();
    session_.PaperFinished();
}

void Form1::CancelAllTags() {
    // The qualified name calls the free function that clears the tags in the tables; each position
    // it returns is repainted untagged.
    for (std::size_t position : corvane::CancelAllTags(exam())) {
        PaintTag(position, false);
    }
    DescribeState();
}

void Form1::Label22_Click() {
    BringToFront();
    if (!Running()) {
        return;
    }
    // ToggleTag returns the new tag state of the current question.
    const bool tagged = ToggleTag(exam());
    PaintTag(static_cast<std::size_t>(exam().CurrentQuestion), tagged);
    DescribeState();
}

void Form1::Timer1_Timer() {
    const CountdownTick tick = AdvanceCountdown(exam());
    if (tick.timeOver) {
        // TimeOverState runs on every time-over tick, because Timer1 is not stopped here.
        TimeOverState();
        // A tick that comes while the message is still open does not stack a second one; the
        // next tick after it was closed shows it again.
        if (!timeOverMessageOpen_) {
            timeOverMessageOpen_ = true;
            session_.platform().Message(std::string(exam_messages::kTimeOver));
            timeOverMessageOpen_ = false;
        }
        return;
    }
    // Whole percent, cut down: the bar is full only when the time is.
    ProgressBar1->setValue(static_cast<int>(tick.progress));
    Label5->setText(Text(MinutesText(tick.remainingMinutes)));
    // AdvanceCountdown decides when to warn; the warning is loaded through the session, shown,
    // raised and announced as an alert.
    if (tick.showWarning) {
        Dialog4& warning = session_.LoadDialog4();
        warning.show();
        warning.raise();
        AnnounceAlert(&warning);
    }
    DescribeState();
}

// Answering, moving, tagging and Start are over; Finish, the figure list and Cancel stay.
void Form1::TimeOverState() {
    for (QPushButton* button : answerButtons_) {
        button->setEnabled(false);
    }
    for (QWidget* control : StartMoveAndTagControls()) {
        control->setEnabled(false);
    }
    for (ClickableLabel* box : Text7) {
        box->setEnabled(false);
    }
    // dialog4() gives the warning only if one was loaded; a null result means there is none to
    // hide.
    if (Dialog4* warning = session_.dialog4()) {
        warning->hide();
    }
    // The minutes read 0 directly, and the DescribeState call after it sends that value to
    // readers.
    Label5->setText(QStringLiteral("0"));
    DescribeState();
}

void Form1::Timer2_Timer() {
    // NextStartFlash alternates the two greens on both Start parts.
    const uint32_t colour =
        NextStartFlash(exam()) == StartFlash::Bright ? kStartBright : kStartSteady;
    SetBackColor(Label16, colour);
    SetBackColor(Label18, colour);
    // Once the paper has started, every tick shows the steady green: the flash is over.
    if (exam().TestStarted == 1) {
        Timer2->stop();
    }
}

void Form1::Command5_Click() {
    // Quitting goes through the platform.
    session_.platform().Quit();
}

void Form1::closeEvent(QCloseEvent* event) {
    // The base handler runs first, then the window quits by the same path as Command5.
    QWidget::closeEvent(event);
    Command5_Click();
}

void Form1::Combo1_Click() {
    BringToFront();
    // With no chosen entry, no figure is shown.
    if (const std::optional<int> entry = ChosenFigureEntry(*Combo1)) {
        ShowFigure(session_, *entry, kQuestionFigureKind);
    }
}

// A click on the window's background, or on a control that is disabled. A release that a
// control with a handler of its own lets through (a label, the progress bar) is that
// handler's click, not a second one.
void Form1::mouseReleaseEvent(QMouseEvent* event) {
    const QWidget* control = childAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && (!control || !control->isEnabled())) {
        BringToFront();
    }
    // The base handler still runs for every release, whichever button it is.
    QWidget::mouseReleaseEvent(event);
}

} // namespace corvane
