/*
 * Tests how the session opens the exam window. The fixture's paper is composed into the exam
 * state, the selection dialog closes, and the tips, number boxes, timers, geometry and colours
 * start as designed. Other tests cover how the window size is chosen from the work-area width, and
 * the refusal of papers whose question file can't be read or whose points give no time. They also
 * cover the start button's flashing, which stops once the exam has started, and clicks on passive
 * surfaces, which only bring the finish confirmation to the front.
 */
#include "core/bank/bank_paths.h"
#include "exam_fixture.h"
#include "tests/support/case_name.h"
#include "ui/common/clickable_label.h"
#include "ui/common/geometry.h"
#include "ui/exam/finish_confirmation.h"
#include "ui/figures/figure_window.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <array>

namespace corvane::test {
namespace {

class ExamWindowStartupTest : public ExamFixture {};

TEST_F(ExamWindowStartupTest, OpensOnTheComposedPaperAndClosesTheDialog) {
    // Questions worth 1, 2 and 3 points give 6 points in total, which the minutes label shows as
    // 12.
    WritePaper({FixtureQuestion(1, "1"), FixtureQuestion(2, "2"), FixtureQuestion(3, "3")});
    ExamWindow& form = Open();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(session.Get<TestSelection>(), nullptr);
    EXPECT_TRUE(platform.messages.empty());

    EXPECT_EQ(form.answerTip->text(), "Answer by clicking the button on the right of the answer.");
    EXPECT_EQ(form.moveTip->text(),
              "Step through the questions by clicking the 'Next' and 'Previous' Question "
              "buttons. Go directly to a question by clicking the question number on the left.");
    EXPECT_EQ(form.figureTip->text(),
              "Graphic figs can be found in the drop-down list below this tutorial.");
    EXPECT_EQ(form.tagTip->text(),
              "The 'Tag/Clear' button marks/un-marks a question for later recall.");
    EXPECT_EQ(form.startTip->text(),
              "Start the test by clicking the flashing green start button. ");
    EXPECT_EQ(form.testNameBox->text(), kTestName);
    EXPECT_EQ(form.figureList->currentText(), "Graphic Figures");

    EXPECT_EQ(exam().TotalPoints, 6);
    EXPECT_EQ(form.minutesLabel->text(), "12");
    // Before Start, the current question is question 1, so its 1 point is shown.
    EXPECT_EQ(form.pointsLabel->text(), "1");
    EXPECT_EQ(exam().CurrentQuestion, 0);
    EXPECT_EQ(exam().QuestionText[2], "Question 3");
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_TRUE(form.numberBoxes[k]->isEnabled()) << k;
        EXPECT_EQ(form.numberBoxes[k]->text(), QString::number(k + 1));
        EXPECT_FALSE(exam().ShownCorrectLetter[k].empty());
    }
    // The window always has 96 number boxes; those past the paper's end are disabled and blank.
    for (std::size_t k = 3; k < 96; ++k) {
        EXPECT_FALSE(form.numberBoxes[k]->isEnabled()) << k;
        EXPECT_EQ(form.numberBoxes[k]->text(), "") << k;
    }
    // No question is shown before Start.
    EXPECT_EQ(form.questionPane->toPlainText(), "");
    EXPECT_EQ(form.questionNumberLabel->text(), "");

    // Navigation, tag and both parts of the start control are enabled even before Start.
    for (QWidget* control :
         {static_cast<QWidget*>(form.startButton), static_cast<QWidget*>(form.startLowerPart),
          static_cast<QWidget*>(form.previousButton), static_cast<QWidget*>(form.nextButton),
          static_cast<QWidget*>(form.tagButton)}) {
        EXPECT_TRUE(control->isEnabled());
    }
    // The countdown stays idle until Start, while the start button already flashes on a 300 ms
    // timer.
    EXPECT_FALSE(form.countdownTimer->isActive());
    EXPECT_EQ(form.countdownTimer->timerType(), Qt::PreciseTimer);
    EXPECT_TRUE(form.flashTimer->isActive());
    EXPECT_EQ(form.flashTimer->interval(), 300);
}

TEST_F(ExamWindowStartupTest, ControlsStandWhereTheyAreDesigned) {
    WritePaper(1);
    ExamWindow& form = Open();
    // Positions are given in designed twips and converted by TwipsRect.
    EXPECT_EQ(form.testNameBox->geometry(), TwipsRect(1920, 480, 9855, 480));
    EXPECT_EQ(form.questionPane->geometry(), TwipsRect(1920, 1200, 9855, 1695));
    EXPECT_EQ(form.figureList->geometry(), TwipsRect(9360, 6840, 2415, 390));
    EXPECT_EQ(form.startButton->geometry(), TwipsRect(9360, 7440, 1095, 495));
    EXPECT_EQ(form.tagButton->geometry(), TwipsRect(7800, 7680, 1335, 375));
    EXPECT_EQ(form.numberBoxes[0]->geometry(), TwipsRect(480, 360, 375, 285));
    // Number boxes run 32 to a column, with columns 360 twips apart and rows 240 apart. Box 33 is
    // therefore column 1, row 1, at (480+360, 360+240) = (840, 600), and box 95 is column 2, row
    // 31.
    EXPECT_EQ(form.numberBoxes[33]->geometry(), TwipsRect(840, 600, 375, 285));
    EXPECT_EQ(form.numberBoxes[95]->geometry(), TwipsRect(1200, 360 + 240 * 31, 375, 285));
    EXPECT_EQ(BackColorOf(form.numberBoxes[0]), 0xFFFFFFu);
    EXPECT_EQ(BackColorOf(form.numberBoxes[1]), 0x80000005u);
    EXPECT_EQ(BackColorOf(form.finishButton), 0x0000C0u);
    EXPECT_EQ(BackColorOf(form.tagButton), 0x0080FFu);
    EXPECT_EQ(ForeColorOf(form.minutesLabel), 0x004080u);
    EXPECT_EQ(BackColorOf(form.figureList), 0xFF0000u);
    EXPECT_EQ(ForeColorOf(form.figureList), 0xFFFFFFu);
    // The clickable labels carry the program's own pointer; the other labels do not.
    EXPECT_EQ(form.startButton->cursor().pixmap().cacheKey(), ProjectCursor().pixmap().cacheKey());
    EXPECT_EQ(form.finishFlag->cursor().pixmap().cacheKey(), ProjectCursor().pixmap().cacheKey());
    EXPECT_EQ(form.questionNumberHeading->cursor().shape(), Qt::ArrowCursor);
}

// width is the platform's work-area width, or nullopt when it can't be read; maximised is the
// expected window state.
struct SizeCase {
    const char* name;
    std::optional<int> width;
    bool maximised;
};

class ExamWindowSizeTest : public ExamFixture, public ::testing::WithParamInterface<SizeCase> {};

// Only a width of exactly 12000 maximises. 11985, 12015, 28800 and an unreadable width all give
// the fixed size.
TEST_P(ExamWindowSizeTest, ExactlyTwelveThousandTwipsMaximisesAnythingElseGivesTheFixedSize) {
    WritePaper(1);
    platform.workAreaWidth = GetParam().width;
    ExamWindow& form = Open();
    // An unreadable width is stored as 0.
    EXPECT_EQ(exam().WorkAreaWidth, GetParam().width.value_or(0));
    EXPECT_EQ(form.windowState().testFlag(Qt::WindowMaximized), GetParam().maximised);
    if (!GetParam().maximised) {
        EXPECT_EQ(form.width(), Twips(12000));
        // The fixed height is 9255 twips rather than the designed 9000 because of Cancel's
        // overhang.
        EXPECT_EQ(form.height(), Twips(9255)); // 9000 designed, and Cancel's overhang
    }
}

// Each case is named by CaseName, so the names appear in the test output.
INSTANTIATE_TEST_SUITE_P(Widths, ExamWindowSizeTest,
                         ::testing::Values(SizeCase{"Exactly12000", 12000, true},
                                           SizeCase{"Narrower", 11985, false},
                                           SizeCase{"Wider", 12015, false},
                                           SizeCase{"Large", 28800, false},
                                           SizeCase{"Unreadable", std::nullopt, false}),
                         test::CaseName{});

// Removing the correct-answer file of question 2 makes the open fail with exactly one message
// naming that file's native path. The selection dialog stays, and once the paper is rewritten the
// next open succeeds and closes the dialog.
TEST_F(ExamWindowStartupTest, AnUnreadableQuestionFileRefusesThePaperAndTheDialogStays) {
    WritePaper(3);
    const std::string path =
        bank_paths::QuestionFilePath(bank_paths::QuestionFile::Correct, kSet, 2);
    std::filesystem::remove(bank.Native(path));
    // The dialog is loaded first so that the test can check it is still there after the refusal.
    session.Load<TestSelection>();
    session.OpenExamWindow(kTestName);
    EXPECT_EQ(session.Get<ExamWindow>(), nullptr);
    ASSERT_NE(session.Get<TestSelection>(), nullptr);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0], "This paper cannot be sat: the question file " +
                                        bank.Native(path).string() + " cannot be read.");

    // The dialog stays usable: a readable paper opens afterwards.
    WritePaper(3);
    session.OpenExamWindow(kTestName);
    EXPECT_NE(session.Get<ExamWindow>(), nullptr);
    EXPECT_EQ(session.Get<TestSelection>(), nullptr);
}

TEST_F(ExamWindowStartupTest, PointsThatGiveNoTimeRefuseThePaper) {
    // "0" makes the paper worth 0 points and so 0 minutes; "two" can't be read as a number. Each
    // is refused on its own pass, and the messages arrive in that order.
    for (const char* points : {"0", "two"}) {
        WritePaper(2, points);
        session.Load<TestSelection>();
        session.OpenExamWindow(kTestName);
        EXPECT_EQ(session.Get<ExamWindow>(), nullptr) << points;
        EXPECT_NE(session.Get<TestSelection>(), nullptr) << points;
    }
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[0],
              "This paper cannot be sat: its questions are worth 0 points, so it has no time.");
    EXPECT_EQ(platform.messages[1],
              "This paper cannot be sat: the points of question 1 (\"two\") are not a number.");
}

// Each flash tick switches between 0x00FF00 and 0x00C000, and the lower part follows the button.
// Start itself doesn't stop the timer; the next tick sets both parts to 0x00C000 and stops it.
TEST_F(ExamWindowStartupTest, StartFlashesUntilTheExamStartsAndThenTheFlashStops) {
    WritePaper(2);
    ExamWindow& form = Open();
    std::vector<uint32_t> colours;
    for (int tick = 0; tick < 3; ++tick) {
        form.OnFlashTick();
        colours.push_back(*BackColorOf(form.startButton));
        EXPECT_EQ(BackColorOf(form.startLowerPart), BackColorOf(form.startButton));
    }
    EXPECT_EQ(colours, (std::vector<uint32_t>{0x00FF00, 0x00C000, 0x00FF00}));
    form.OnStartClicked();
    EXPECT_TRUE(form.flashTimer->isActive());
    form.OnFlashTick();
    EXPECT_EQ(BackColorOf(form.startButton), 0x00C000u);
    EXPECT_EQ(BackColorOf(form.startLowerPart), 0x00C000u);
    // Steady from now on: the flash stops instead of ticking for nothing.
    EXPECT_FALSE(form.flashTimer->isActive());
}

// Counts the times a window is brought to the front.
class RaiseCounter : public QObject {
public:
    int raises = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Adds 1 only for a ZOrderChange event; any other event adds 0.
        raises += event->type() == QEvent::ZOrderChange ? 1 : 0;
        return QObject::eventFilter(watched, event);
    }
};

// The surfaces of the exam window whose click does nothing but keep the figure window and the
// finish confirmation in front.
constexpr std::array kFrontOnly = {"tutorialHeading",
                                   "minutesLegend",
                                   "questionNumberHeading",
                                   "questionNumberLabel",
                                   "minutesLabel",
                                   "topBar",
                                   "pointsHeading",
                                   "pointsLabel",
                                   "countdownRule",
                                   "answersHeading",
                                   "testNameSquare",
                                   "questionSquare",
                                   "answersSquare",
                                   "navigationSquare",
                                   "cancelSquare",
                                   "answerTipBullet",
                                   "moveTipBullet",
                                   "figureTipBullet",
                                   "tagTipBullet",
                                   "startTipBullet",
                                   "tutorialBullet",
                                   "figureListBullet",
                                   "startBullet",
                                   "questionPane",
                                   "answerPaneA",
                                   "answerPaneB",
                                   "answerPaneC",
                                   "answerPaneD",
                                   "answerTip",
                                   "testNameBox",
                                   "startTip",
                                   "moveTip",
                                   "figureTip",
                                   "tagTip",
                                   "countdownBar"};

// Finishing with time left opens the confirmation. Each passive surface must then raise it exactly
// once and leave the question, the answer, the tag, the countdown and the figure window untouched.
TEST_F(ExamWindowStartupTest, OtherSurfacesOnlyKeepTheConfirmationInFront) {
    WritePaper(2);
    ExamWindow& form = OpenAndStart();
    form.OnFinishClicked(); // Finish with time left: FinishWithTimeLeft asks
    FinishWithTimeLeft* confirmation = session.Get<FinishWithTimeLeft>();
    ASSERT_NE(confirmation, nullptr);
    ASSERT_TRUE(confirmation->isVisible());
    RaiseCounter counter;
    confirmation->installEventFilter(&counter);

    for (const char* role : kFrontOnly) {
        auto* surface = form.findChild<QWidget*>(QString::fromLatin1(role));
        ASSERT_NE(surface, nullptr) << role;
        // Scroll-area panes take mouse clicks on their viewport, so the click is sent there rather
        // than to the frame.
        if (auto* pane = qobject_cast<QAbstractScrollArea*>(surface)) {
            surface = pane->viewport();
        }
        const int before = counter.raises;
        QTest::mouseClick(surface, Qt::LeftButton);
        EXPECT_EQ(counter.raises, before + 1) << role;
    }
    // The window's own background, between the number list and the question.
    int before = counter.raises;
    // The point (1800, 2500) in twips lies on the window's own background.
    QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(Twips(1800), Twips(2500)));
    EXPECT_EQ(counter.raises, before + 1);
    // Typing in the figure list selects nothing.
    before = counter.raises;
    // Typing into the editable figure list only raises the confirmation; no figure window opens.
    QTest::keyClicks(form.figureList->lineEdit(), "x");
    EXPECT_EQ(counter.raises, before + 1);

    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(confirmation->isVisible());
    EXPECT_EQ(session.Get<FigureWindow>(), nullptr);
    EXPECT_EQ(exam().CurrentQuestion, 0);
    EXPECT_EQ(exam().CandidateAnswer[0], "");
    EXPECT_EQ(exam().TagState[0], 0);
    EXPECT_TRUE(form.countdownTimer->isActive());

    // A control with a handler of its own brings them to the front once, in that handler.
    before = counter.raises;
    // The tag button tags question 1 and raises the confirmation once, not a second time for the
    // surface itself.
    QTest::mouseClick(form.tagButton, Qt::LeftButton);
    EXPECT_EQ(exam().TagState[0], kTagged);
    EXPECT_EQ(counter.raises, before + 1);
}

} // namespace
} // namespace corvane::test
