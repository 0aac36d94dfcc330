#include "form1.h"

#include "core/exam/countdown.h"
#include "core/exam/exam_messages.h"
#include "core/exam/finish_paper.h"
#include "core/exam/move_question.h"
#include "core/exam/note_question_shown.h"
#include "core/exam/prepare_paper.h"
#include "core/exam/record_answer.h"
#include "core/exam/record_work_area.h"
#include "core/exam/shown_answers.h"
#include "core/exam/start_flash.h"
#include "core/exam/start_paper.h"
#include "core/exam/tag_questions.h"
#include "core/figures/fill_figure_list.h"
#include "core/platform/platform.h"
#include "core/program_state.h"
#include "dialog1.h"
#include "dialog2.h"
#include "dialog4.h"
#include "ui/common/bank_text.h"
#include "ui/common/click_filter.h"
#include "ui/common/clickable_label.h"
#include "ui/common/geometry.h"
#include "ui/figures/show_figure.h"
#include "ui/session.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace corvane {

namespace {

// Colours, 0x00BBGGRR.
constexpr uint32_t kWindowBackground = 0x80000005;
constexpr uint32_t kButtonText = 0x80000012;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlue = 0xFF0000;
constexpr uint32_t kCyan = 0xFFFF00;
constexpr uint32_t kStartGreen = 0x00C000;
constexpr uint32_t kDarkRed = 0x0000C0;
constexpr uint32_t kOrange = 0x0080FF;
constexpr uint32_t kBrown = 0x004080;
constexpr uint32_t kNavy = 0x800000;
constexpr uint32_t kFigureListBlue = 0xFF0000;

constexpr int kClientWidth = 12000;
// The designed 9000 twips, and room for Cancel, which reaches 9135.
constexpr int kClientHeight = 9255;

constexpr std::size_t kNumberColumns = 3;
constexpr std::size_t kNumberRows = 32;
constexpr std::size_t kNumberedBoxes = 75;

QString Text(std::string_view bytes) {
    return FromBankText(bytes);
}

ClickableLabel* MakeLabel(QWidget* parent, const QString& caption, QRect rect, const QFont& font,
                          bool projectCursor = false) {
    auto* label = new ClickableLabel(caption, parent);
    label->setGeometry(rect);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (!projectCursor) {
        label->unsetCursor();
    }
    return label;
}

// A read-only text box of the layout (tutorial texts, the test's name).
ClickableLabel* MakeTextBox(QWidget* parent, std::string_view text, QRect rect, const QFont& font) {
    ClickableLabel* box = MakeLabel(parent, Text(text), rect, font);
    box->setFrameShape(QFrame::Box);
    box->setWordWrap(true);
    box->setMargin(1);
    SetBackColor(box, kWindowBackground);
    return box;
}

QPlainTextEdit* MakeAnswerPane(QWidget* parent, QRect rect) {
    auto* pane = new QPlainTextEdit(parent);
    pane->setGeometry(rect);
    pane->setReadOnly(true);
    pane->setFont(ArialFont(12));
    pane->setTextInteractionFlags(Qt::NoTextInteraction);
    pane->viewport()->setCursor(Qt::ArrowCursor);
    SetBackColor(pane, kWhite);
    SetForeColor(pane, kButtonText);
    return pane;
}

QPushButton* MakeButton(QWidget* parent, const QString& caption, QRect rect, const QFont& font) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(rect);
    button->setFont(font);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// The small pictures of the layout: a diamond, 9 x 9 pixels as designed.
QPixmap BulletPicture() {
    const int side = Twips(135);
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(VbColor(kOrange));
    const double h = side / 2.0;
    const QPointF diamond[] = {{h, 0}, {side * 1.0, h}, {h, side * 1.0}, {0, h}};
    painter.drawPolygon(diamond, 4);
    return pixmap;
}

// The picture beside Finish: a chequered flag, 17 x 17 pixels as designed.
QPixmap FlagPicture() {
    const int side = Twips(255);
    QPixmap pixmap(side, side);
    pixmap.fill(VbColor(kDarkRed));
    QPainter painter(&pixmap);
    const double cell = side / 5.0;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            painter.fillRect(QRectF(2 + column * cell, 2 + row * cell * 0.8, cell, cell * 0.8),
                             (row + column) % 2 ? Qt::black : Qt::white);
        }
    }
    painter.fillRect(QRectF(1, 2, 1.2, side - 3), Qt::white);
    return pixmap;
}

ClickableLabel* MakePicture(QWidget* parent, const QPixmap& pixmap, double left, double top,
                            bool projectCursor = false) {
    ClickableLabel* picture = MakeLabel(parent, {}, {}, ArialFont(8), projectCursor);
    picture->setPixmap(pixmap);
    picture->setGeometry(QRect(QPoint(Twips(left), Twips(top)), pixmap.size()));
    return picture;
}

} // namespace

Form1::Form1(Session& session, std::string testName)
    : session_(session), testName_(std::move(testName)) {
    setWindowTitle(QStringLiteral("Corvane"));
    BuildDecorations();
    BuildControls();
    BuildNumberList();

    Timer1 = new QTimer(this);
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(0);
    connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
    Timer2 = new QTimer(this);
    Timer2->setInterval(kFlashIntervalMs);
    connect(Timer2, &QTimer::timeout, this, &Form1::Timer2_Timer);
}

// The coloured bars, squares and small pictures; they only answer clicks with the ordering.
void Form1::ConnectClicks(
    std::initializer_list<std::pair<ClickableLabel*, void (Form1::*)()>> handlers) {
    for (const auto& [label, handler] : handlers) {
        connect(label, &ClickableLabel::clicked, this, handler);
    }
}

void Form1::BuildDecorations() {
    auto bar = [this](double left, double top, double width, double height, uint32_t colour) {
        ClickableLabel* label = MakeLabel(this, {}, TwipsRect(left, top, width, height), {});
        SetBackColor(label, colour);
        return label;
    };
    Label6 = bar(0, 0, 12000, 300, kNavy);
    Label9 = bar(120, 8580, 11775, 45, kNavy);
    Label11 = bar(1680, 570, 150, 150, kStartGreen);
    Label12 = bar(1680, 1290, 150, 150, kNavy);
    Label13 = bar(1680, 3300, 150, 150, kNavy);
    Label14 = bar(1680, 7740, 150, 150, kOrange);
    Label15 = bar(960, 8932, 150, 150, kNavy);

    const QPixmap bullet = BulletPicture();
    Picture1 = MakePicture(this, bullet, 9195, 3660);
    Picture2 = MakePicture(this, bullet, 9195, 4140);
    Picture3 = MakePicture(this, bullet, 9195, 5100);
    Picture4 = MakePicture(this, bullet, 9195, 5580);
    Picture5 = MakePicture(this, bullet, 9195, 6060);
    Picture6 = MakePicture(this, bullet, 9195, 3300);
    Picture7 = MakePicture(this, bullet, 9195, 6960);
    Picture8 = MakePicture(this, bullet, 9195, 7620);

    ConnectClicks({{Label6, &Form1::Label6_Click},
                   {Label9, &Form1::Label9_Click},
                   {Label11, &Form1::Label11_Click},
                   {Label12, &Form1::Label12_Click},
                   {Label13, &Form1::Label13_Click},
                   {Label14, &Form1::Label14_Click},
                   {Label15, &Form1::Label15_Click},
                   {Picture1, &Form1::Picture1_Click},
                   {Picture2, &Form1::Picture2_Click},
                   {Picture3, &Form1::Picture3_Click},
                   {Picture4, &Form1::Picture4_Click},
                   {Picture5, &Form1::Picture5_Click},
                   {Picture6, &Form1::Picture6_Click},
                   {Picture7, &Form1::Picture7_Click},
                   {Picture8, &Form1::Picture8_Click}});
}

void Form1::BuildControls() {
    const QFont heading = ArialFont(12, true);

    Text2 = MakeTextBox(this, testName_, TwipsRect(1920, 480, 9855, 480), ArialFont(14, true));
    Text2->setAlignment(Qt::AlignCenter);
    Label3 = MakeLabel(this, QStringLiteral("Question Number:"), TwipsRect(2040, 960, 2175, 375),
                       heading);
    Label4 = MakeLabel(this, {}, TwipsRect(4200, 960, 1455, 375), heading);
    Label7 = MakeLabel(this, QStringLiteral("Points for this Question:"),
                       TwipsRect(5640, 960, 5295, 375), heading);
    Label7->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label8 = MakeLabel(this, QStringLiteral("1"), TwipsRect(11160, 960, 615, 375), heading);
    Label10 = MakeLabel(this, QStringLiteral("Select the correct answer from those below"),
                        TwipsRect(1920, 3240, 7215, 375), heading);
    Label1 = MakeLabel(this, QStringLiteral("Tutorial"), TwipsRect(9360, 3240, 2415, 375), heading);

    const QFont tutorial = ArialFont(7.5);
    Text1 = MakeTextBox(this, {}, TwipsRect(9360, 3600, 2415, 495), tutorial);
    Text4 = MakeTextBox(this, {}, TwipsRect(9360, 4080, 2415, 975), tutorial);
    Text5 = MakeTextBox(this, {}, TwipsRect(9360, 5040, 2415, 495), tutorial);
    Text6 = MakeTextBox(this, {}, TwipsRect(9360, 5520, 2415, 495), tutorial);
    Text3 = MakeTextBox(this, {}, TwipsRect(9360, 6000, 2415, 495), tutorial);

    RichTextBox1 = MakeAnswerPane(this, TwipsRect(1920, 1200, 9855, 1695));
    RichTextBox2 = MakeAnswerPane(this, TwipsRect(1920, 3600, 6615, 975));
    RichTextBox3 = MakeAnswerPane(this, TwipsRect(1920, 4560, 6615, 975));
    RichTextBox4 = MakeAnswerPane(this, TwipsRect(1920, 5520, 6615, 975));
    RichTextBox5 = MakeAnswerPane(this, TwipsRect(1920, 6480, 6615, 975));
    answerBoxes_ = {RichTextBox2, RichTextBox3, RichTextBox4, RichTextBox5};

    const QFont letter = ArialFont(12, true);
    Command1 = MakeButton(this, QStringLiteral("a)"), TwipsRect(8520, 3600, 615, 975), letter);
    Command2 = MakeButton(this, QStringLiteral("b)"), TwipsRect(8520, 4560, 615, 975), letter);
    Command3 = MakeButton(this, QStringLiteral("c)"), TwipsRect(8520, 5520, 615, 975), letter);
    Command4 = MakeButton(this, QStringLiteral("d)"), TwipsRect(8520, 6480, 615, 975), letter);
    answerButtons_ = {Command1, Command2, Command3, Command4};

    Combo1 = new QComboBox(this);
    Combo1->setGeometry(TwipsRect(9360, 6840, 2415, 390));
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setFont(ArialFont(9.75, true));
    Combo1->setFocusPolicy(Qt::ClickFocus);
    SetBackColor(Combo1, kFigureListBlue);
    SetForeColor(Combo1, kWhite);
    Combo1->setEditText(Text(kExamFigureCaption));

    Label16 = MakeLabel(this, QStringLiteral(" Start"), TwipsRect(9360, 7440, 1095, 495),
                        ArialFont(14, true), true);
    Label18 = MakeLabel(this, {}, TwipsRect(9360, 7800, 1095, 255), {}, true);
    SetBackColor(Label16, kStartGreen);
    SetBackColor(Label18, kStartGreen);
    Label17 = MakeLabel(this, QStringLiteral("Finish"), TwipsRect(10440, 7440, 1335, 375),
                        ArialFont(12, true), true);
    Label19 = MakeLabel(this, {}, TwipsRect(10440, 7800, 1095, 255), {}, true);
    SetBackColor(Label17, kDarkRed);
    SetForeColor(Label17, kWhite);
    SetBackColor(Label19, kDarkRed);
    Picture9 = MakePicture(this, FlagPicture(), 11520, 7800, true);

    Label20 = MakeLabel(this, QStringLiteral("<< Previous Question"),
                        TwipsRect(1920, 7680, 3015, 375), heading, true);
    Label21 = MakeLabel(this, QStringLiteral("Next Question >>"), TwipsRect(4920, 7680, 2895, 375),
                        heading, true);
    Label22 = MakeLabel(this, QStringLiteral("Tag / Clear"), TwipsRect(7800, 7680, 1335, 375),
                        ArialFont(10, true), true);
    Label21->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label22->setAlignment(Qt::AlignCenter);
    SetBackColor(Label22, kOrange);
    SetForeColor(Label22, kBlack);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setGeometry(TwipsRect(120, 8280, 9135, 195));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    Label5 = MakeLabel(this, {}, TwipsRect(9360, 8280, 615, 255), ArialFont(9, true));
    Label2 = MakeLabel(this, QStringLiteral("Minutes Remaining"), TwipsRect(9960, 8280, 1935, 255),
                       ArialFont(9, true));
    SetForeColor(Label5, kBrown);
    SetForeColor(Label2, kBrown);

    Command5 =
        MakeButton(this, QStringLiteral("Cancel"), TwipsRect(120, 8880, 735, 255), ArialFont(7.5));

    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form1::Command5_Click);
    connect(Combo1, &QComboBox::activated, this, &Form1::Combo1_Click);
    connect(Combo1->lineEdit(), &QLineEdit::textEdited, this, &Form1::Combo1_Change);

    ConnectClicks({{Label1, &Form1::Label1_Click},   {Label2, &Form1::Label2_Click},
                   {Label3, &Form1::Label3_Click},   {Label4, &Form1::Label4_Click},
                   {Label5, &Form1::Label5_Click},   {Label7, &Form1::Label7_Click},
                   {Label8, &Form1::Label8_Click},   {Label10, &Form1::Label10_Click},
                   {Label16, &Form1::Label16_Click}, {Label17, &Form1::Label17_Click},
                   {Label18, &Form1::Label18_Click}, {Label19, &Form1::Label19_Click},
                   {Label20, &Form1::Label20_Click}, {Label21, &Form1::Label21_Click},
                   {Label22, &Form1::Label22_Click}, {Picture9, &Form1::Picture9_Click},
                   {Text1, &Form1::Text1_Click},     {Text2, &Form1::Text2_Click},
                   {Text4, &Form1::Text4_Click},     {Text5, &Form1::Text5_Click},
                   {Text6, &Form1::Text6_Click}});
    OnClick(RichTextBox1, [this] { RichTextBox1_Click(); });
    OnClick(RichTextBox2, [this] { RichTextBox2_Click(); });
    OnClick(RichTextBox3, [this] { RichTextBox3_Click(); });
    OnClick(RichTextBox4, [this] { RichTextBox4_Click(); });
    OnClick(RichTextBox5, [this] { RichTextBox5_Click(); });
    OnClick(ProgressBar1, [this] { ProgressBar1_Click(); });
}

// 96 boxes in three columns of 32 rows; the rows overlap a little, as designed.
void Form1::BuildNumberList() {
    const QFont font = ArialFont(8);
    for (std::size_t k = 0; k < Text7.size(); ++k) {
        const double left = 480 + 360.0 * static_cast<double>(k / kNumberRows);
        const double top = 360 + 240.0 * static_cast<double>(k % kNumberRows);
        const QString caption = k < kNumberedBoxes ? QString::number(k + 1) : QString();
        ClickableLabel* box = MakeLabel(this, caption, TwipsRect(left, top, 375, 285), font);
        box->setFrameShape(QFrame::Box);
        box->setAlignment(Qt::AlignCenter);
        SetBackColor(box, k == 0 ? kWhite : kWindowBackground);
        SetForeColor(box, kBlack);
        const int index = static_cast<int>(k);
        connect(box, &ClickableLabel::clicked, this, [this, index] { Text7_Click(index); });
        Text7[k] = box;
    }
    static_assert(kNumberColumns * kNumberRows == 96);
}

std::array<QWidget*, 5> Form1::StartMoveAndTagControls() const {
    return {Label20, Label16, Label18, Label21, Label22};
}

ExamTables& Form1::exam() {
    return session_.state().exam;
}

void Form1::Form_Load() {
    ProgramState& state = session_.state();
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

    if (RecordWorkAreaWidth(state.exam, session_.platform().WorkAreaWidthTwips()) ==
        ExamWindowSize::Maximised) {
        setWindowState(Qt::WindowMaximized);
    } else {
        resize(Twips(kClientWidth), Twips(kClientHeight));
    }

    Text2->setText(Text(testName_));
    Label5->setText(Text(MinutesText(AllottedMinutes(state.exam.TotalPoints))));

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
    Timer2->setInterval(kFlashIntervalMs);
    Timer2->start();
}

void Form1::ShowQuestion() {
    ExamTables& tables = exam();
    const auto i = static_cast<std::size_t>(tables.CurrentQuestion);
    if (!tables.QuestionText[i].empty()) {
        const int selected = AnswerBoxIndex(tables.CandidateAnswer[i]);
        if (selected >= 0 || tables.CandidateAnswer[i].empty()) {
            for (int box = 0; box < 4; ++box) {
                QPlainTextEdit* pane = answerBoxes_[static_cast<std::size_t>(box)];
                SetForeColor(pane, box == selected ? kBlue : kButtonText);
                SetBackColor(pane, box == selected ? kGreen : kWhite);
            }
        }
    }
    RichTextBox1->setPlainText(Text(tables.QuestionText[i]));
    const AnswerBoxes shown = ShownAnswersAt(tables, i);
    for (std::size_t box = 0; box < shown.size(); ++box) {
        answerBoxes_[box]->setPlainText(Text(shown[box]));
    }
    Command3->setEnabled(!shown[2].empty());
    ApplyAnswerLayout(!shown[3].empty());
    NoteQuestionShown(tables);
    Label4->setText(QString::number(i + 1));
}

void Form1::ApplyAnswerLayout(bool fourAnswers) {
    if (fourAnswers) {
        RichTextBox2->setGeometry(TwipsRect(1920, 3600, 6615, 975));
        RichTextBox3->setGeometry(TwipsRect(1920, 4560, 6615, 975));
        RichTextBox4->setGeometry(TwipsRect(1920, 5520, 6615, 975));
        Command1->setGeometry(TwipsRect(8520, 3600, 615, 975));
        Command2->setGeometry(TwipsRect(8520, 4560, 615, 975));
        Command3->setGeometry(TwipsRect(8520, 5520, 615, 975));
    } else {
        RichTextBox2->setGeometry(TwipsRect(1920, 3600, 6615, 1335));
        RichTextBox3->setGeometry(TwipsRect(1920, 4900, 6615, 1300));
        RichTextBox4->setGeometry(TwipsRect(1920, 6200, 6615, 1300));
        Command1->setGeometry(TwipsRect(8520, 3600, 615, 1300));
        Command2->setGeometry(TwipsRect(8520, 4900, 615, 1300));
        Command3->setGeometry(TwipsRect(8520, 6200, 615, 1300));
    }
    RichTextBox5->setVisible(fourAnswers);
    Command4->setVisible(fourAnswers);
}

void Form1::FillFigureList() {
    Combo1->clear();
    Combo1->setEditText(Text(kExamFigureCaption));
    ProgramState& state = session_.state();
    const FigureListing listing =
        corvane::FillFigureList(state.exam, state.figures, session_.root());
    for (int entry : listing.entries) {
        Combo1->addItem(Text(FigureItemLabel(entry)));
    }
    // Adding the first item selects it; the list shows its caption until a figure is chosen.
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(listing.complete ? Text(kExamFigureCaption) : QString());
}

void Form1::BringToFront() {
    session_.BringFiguresAndConfirmationToFront();
}

bool Form1::Running() {
    if (Timer1->isActive()) {
        return true;
    }
    session_.platform().Message(std::string(exam_messages::kPleaseStart));
    return false;
}

void Form1::PaintNumberBox(std::size_t position, uint32_t colour) {
    if (position < Text7.size()) {
        SetBackColor(Text7[position], colour);
    }
}

// The box of a question being left: green when answered, the window colour otherwise.
void Form1::PaintLeftBox(std::size_t position) {
    const bool answered = position < kPaperCapacity && !exam().CandidateAnswer[position].empty();
    PaintNumberBox(position, answered ? kGreen : kWindowBackground);
}

void Form1::PaintTag(std::size_t position, bool tagged) {
    if (position >= Text7.size()) {
        return;
    }
    ClickableLabel* box = Text7[position];
    SetForeColor(box, tagged ? kDarkRed : kBlack);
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
    const auto i = static_cast<std::size_t>(exam().CurrentQuestion);
    switch (RecordAnswer(exam(), letter)) {
    case AnswerOutcome::Cleared:
        PaintNumberBox(i, kWindowBackground);
        break;
    case AnswerOutcome::RecordedAndUntagged:
        PaintTag(i, false);
        [[fallthrough]];
    case AnswerOutcome::Recorded:
        PaintNumberBox(i, kGreen);
        break;
    }
    ShowQuestion();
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

void Form1::MoveSteps() {
    FillFigureList();
    PaintLeftBox(static_cast<std::size_t>(exam().LastShownQuestion));
    ShowQuestion();
    PaintNumberBox(static_cast<std::size_t>(exam().CurrentQuestion), kCyan);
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
    if (StartPaper(tables) == StartOutcome::AlreadyStarted) {
        session_.platform().Message(std::string(exam_messages::kAlreadyStarted));
        return;
    }
    ShowQuestion();
    Label5->setText(Text(MinutesText(AllottedMinutes(tables.TotalPoints))));
    PaintNumberBox(static_cast<std::size_t>(tables.CurrentQuestion), kCyan);
    FillFigureList();
    Timer1->setInterval(kCountdownIntervalMs);
    Timer1->start();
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
    Timer1->stop();
    session_.PaperFinished();
}

void Form1::CancelAllTags() {
    for (std::size_t position : corvane::CancelAllTags(exam())) {
        PaintTag(position, false);
    }
}

void Form1::Label22_Click() {
    BringToFront();
    if (!Running()) {
        return;
    }
    const bool tagged = ToggleTag(exam());
    PaintTag(static_cast<std::size_t>(exam().CurrentQuestion), tagged);
}

void Form1::Timer1_Timer() {
    const CountdownTick tick = AdvanceCountdown(exam());
    if (tick.timeOver) {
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
    if (tick.showWarning) {
        Dialog4& warning = session_.LoadDialog4();
        warning.show();
        warning.raise();
    }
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
    if (Dialog4* warning = session_.dialog4()) {
        warning->hide();
    }
    Label5->setText(QStringLiteral("0"));
}

void Form1::Timer2_Timer() {
    const uint32_t colour = NextStartFlash(exam()) == StartFlash::Bright ? kGreen : kStartGreen;
    SetBackColor(Label16, colour);
    SetBackColor(Label18, colour);
}

void Form1::Command5_Click() {
    session_.platform().Quit();
}

void Form1::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    Command5_Click();
}

void Form1::Combo1_Click() {
    BringToFront();
    const int index = Combo1->currentIndex();
    if (index < 0) {
        return;
    }
    if (const auto entry = FigureEntryOfLabel(ToBankText(Combo1->itemText(index)))) {
        ShowFigure(session_, *entry, 1);
    }
}

void Form1::Combo1_Change() {
    BringToFront();
}

void Form1::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        Form_Click();
    }
    QWidget::mouseReleaseEvent(event);
}

void Form1::Form_Click() {
    BringToFront();
}
void Form1::Label1_Click() {
    BringToFront();
}
void Form1::Label2_Click() {
    BringToFront();
}
void Form1::Label3_Click() {
    BringToFront();
}
void Form1::Label4_Click() {
    BringToFront();
}
void Form1::Label5_Click() {
    BringToFront();
}
void Form1::Label6_Click() {
    BringToFront();
}
void Form1::Label7_Click() {
    BringToFront();
}
void Form1::Label8_Click() {
    BringToFront();
}
void Form1::Label9_Click() {
    BringToFront();
}
void Form1::Label10_Click() {
    BringToFront();
}
void Form1::Label11_Click() {
    BringToFront();
}
void Form1::Label12_Click() {
    BringToFront();
}
void Form1::Label13_Click() {
    BringToFront();
}
void Form1::Label14_Click() {
    BringToFront();
}
void Form1::Label15_Click() {
    BringToFront();
}
void Form1::Picture1_Click() {
    BringToFront();
}
void Form1::Picture2_Click() {
    BringToFront();
}
void Form1::Picture3_Click() {
    BringToFront();
}
void Form1::Picture4_Click() {
    BringToFront();
}
void Form1::Picture5_Click() {
    BringToFront();
}
void Form1::Picture6_Click() {
    BringToFront();
}
void Form1::Picture7_Click() {
    BringToFront();
}
void Form1::Picture8_Click() {
    BringToFront();
}
void Form1::RichTextBox1_Click() {
    BringToFront();
}
void Form1::RichTextBox2_Click() {
    BringToFront();
}
void Form1::RichTextBox3_Click() {
    BringToFront();
}
void Form1::RichTextBox4_Click() {
    BringToFront();
}
void Form1::RichTextBox5_Click() {
    BringToFront();
}
void Form1::Text1_Click() {
    BringToFront();
}
void Form1::Text2_Click() {
    BringToFront();
}
void Form1::Text4_Click() {
    BringToFront();
}
void Form1::Text5_Click() {
    BringToFront();
}
void Form1::Text6_Click() {
    BringToFront();
}
void Form1::ProgressBar1_Click() {
    BringToFront();
}

} // namespace corvane
