/*
 * Tests opening the exam window from the paper dialog: texts, colours, designed positions and
 * sizes, the ninety-six number boxes, the two timers, and papers that are refused with a message
 * while the dialog stays open. The remaining minutes come from the paper's total points, two
 * minutes a point. Timer1 is the countdown and is idle until Start; Timer2 flashes the Start
 * button until the exam starts and then stops. Click tests on the window's passive surfaces count
 * raises of the open confirmation through an event filter, checking that those clicks only bring
 * it to the front and change no exam state.
 */
#include "core/bank/bank_paths.h"
#include "exam_fixture.h"
#include "tests/support/case_name.h"
#include "ui/common/clickable_label.h"
#include "ui/common/geometry.h"
#include "ui/exam/dialog1.h"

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

class Form1StartupTest : public ExamFixture {};

TEST_F(Form1StartupTest, OpensOnTheComposedPaperAndClosesTheDialog) {
    // Points 1 + 2 + 3 = 6 give the 12 minutes checked below.
    WritePaper({FixtureQuestion(1, "1"), FixtureQuestion(2, "2"), FixtureQuestion(3, "3")});
    Form1& form = Open();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(session.dialog(), nullptr);
    EXPECT_TRUE(platform.messages.empty());

    EXPECT_EQ(form.Text1->text(), "Answer by clicking the button on the right of the answer.");
    EXPECT_EQ(form.Text4->text(),
              "Step through the questions by clicking the 'Next' and 'Previous' Question "
              "buttons. Go directly to a question by clicking the question number on the left.");
    EXPECT_EQ(form.Text5->text(),
              "Graphic figs can be found in the drop-down list below this tutorial.");
    EXPECT_EQ(form.Text6->text(),
              "The 'Tag/Clear' button marks/un-marks a question for later recall.");
    EXPECT_EQ(form.Text3->text(), "Start the test by clicking the flashing green start button. ");
    EXPECT_EQ(form.Text2->text(), kTestName);
    EXPECT_EQ(form.Combo1->currentText(), "Graphic Figures");

    EXPECT_EQ(exam().TotalPoints, 6);
    EXPECT_EQ(form.Label5->text(), "12");
    EXPECT_EQ(form.Label8->text(), "1");
    EXPECT_EQ(exam().CurrentQuestion, 0);
    EXPECT_EQ(exam().QuestionText[2], "Question 3");
    // Only the boxes for existing questions are enabled and numbered, and each has a letter to
    // show its correct answer under.
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_TRUE(form.Text7[k]->isEnabled()) << k;
        EXPECT_EQ(form.Text7[k]->text(), QString::number(k + 1));
        EXPECT_FALSE(exam().ShownCorrectLetter[k].empty());
    }
    // Every remaining box up to 95 is disabled and blank.
    for (std::size_t k = 3; k < 96; ++k) {
        EXPECT_FALSE(form.Text7[k]->isEnabled()) << k;
        EXPECT_EQ(form.Text7[k]->text(), "") << k;
    }
    // No question is shown before Start.
    EXPECT_EQ(form.RichTextBox1->toPlainText(), "");
    EXPECT_EQ(form.Label4->text(), "");

    for (QWidget* control :
         {static_cast<QWidget*>(form.Label16), static_cast<QWidget*>(form.Label18),
          static_cast<QWidget*>(form.Label20), static_cast<QWidget*>(form.Label21),
          static_cast<QWidget*>(form.Label22)}) {
        EXPECT_TRUE(control->isEnabled());
    }
    EXPECT_FALSE(form.Timer1->isActive());
    // A precise timer keeps the 7.5 s countdown steps from drifting.
    EXPECT_EQ(form.Timer1->timerType(), Qt::PreciseTimer);
    EXPECT_TRUE(form.Timer2->isActive());
    EXPECT_EQ(form.Timer2->interval(), 300);
}

TEST_F(Form1StartupTest, ControlsStandWhereTheyAreDesigned) {
    WritePaper(1);
    Form1& form = Open();
    EXPECT_EQ(form.Text2->geometry(), TwipsRect(1920, 480, 9855, 480));
    EXPECT_EQ(form.RichTextBox1->geometry(), TwipsRect(1920, 1200, 9855, 1695));
    EXPECT_EQ(form.Combo1->geometry(), TwipsRect(9360, 6840, 2415, 390));
    EXPECT_EQ(form.Label16->geometry(), TwipsRect(9360, 7440, 1095, 495));
    EXPECT_EQ(form.Label22->geometry(), TwipsRect(7800, 7680, 1335, 375));
    EXPECT_EQ(form.Text7[0]->geometry(), TwipsRect(480, 360, 375, 285));
    // Boxes fill columns of 32 rows at 240 twips: index 33 is column 1 (x 840), row 1 (y 600);
    // index 95 is column 2, row 31.
    EXPECT_EQ(form.Text7[33]->geometry(), TwipsRect(840, 600, 375, 285));
    EXPECT_EQ(form.Text7[95]->geometry(), TwipsRect(1200, 360 + 240 * 31, 375, 285));
    // Box 1 starts white while the others take the window colour.
    EXPECT_EQ(BackColorOf(form.Text7[0]), 0xFFFFFFu);
    EXPECT_EQ(BackColorOf(form.Text7[1]), 0x80000005u);
    EXPECT_EQ(BackColorOf(form.Label17), 0x0000C0u);
    EXPECT_EQ(BackColorOf(form.Label22), 0x0080FFu);
    EXPECT_EQ(ForeColorOf(form.Label5), 0x004080u);
    EXPECT_EQ(BackColorOf(form.Combo1), 0xFF0000u);
    EXPECT_EQ(ForeColorOf(form.Combo1), 0xFFFFFFu);
    // The clickable labels carry the program's own pointer; the other labels do not.
    EXPECT_EQ(form.Label16->cursor().pixmap().cacheKey(), ProjectCursor().pixmap().cacheKey());
    EXPECT_EQ(form.Picture9->cursor().pixmap().cacheKey(), ProjectCursor().pixmap().cacheKey());
    EXPECT_EQ(form.Label3->cursor().shape(), Qt::ArrowCursor);
}

struct SizeCase {
    const char* name;
    std::optional<int> width;
    bool maximised;
};

class Form1SizeTest : public ExamFixture, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(Form1SizeTest, ExactlyTwelveThousandTwipsMaximisesAnythingElseGivesTheFixedSize) {
    WritePaper(1);
    // An empty optional stands for a work area that could not be read; the exam then records width
    // 0.
    platform.workAreaWidth = GetParam().width;
    Form1& form = Open();
    EXPECT_EQ(exam().WorkAreaWidth, GetParam().width.value_or(0));
    EXPECT_EQ(form.windowState().testFlag(Qt::WindowMaximized), GetParam().maximised);
    if (!GetParam().maximised) {
        EXPECT_EQ(form.width(), Twips(12000));
        // 9000 twips designed plus the overhang of the Cancel button.
        EXPECT_EQ(form.height(), Twips(9255)); // 9000 designed, and Cancel's overhang
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, Form1SizeTest,
                         ::testing::Values(SizeCase{"Exactly12000", 12000, true},
                                           SizeCase{"Narrower", 11985, false},
                                           SizeCase{"Wider", 12015, false},
                                           SizeCase{"Large", 28800, false},
                                           SizeCase{"Unreadable", std::nullopt, false}),
                         test::CaseName{});

TEST_F(Form1StartupTest, AnUnreadableQuestionFileRefusesThePaperAndTheDialogStays) {
    WritePaper(3);
    // Deletes the correct-answer file of question 2 so loading the paper fails on that file.
    const std::string path =
        bank_paths::QuestionFilePath(bank_paths::QuestionFile::Correct, kSet, 2);
    std::filesystem::remove(bank.Native(path));
    session.LoadDialog();
    session.OpenExamWindow(kTestName);
    // No exam window is made; the message names the native path of the file that failed.
    EXPECT_EQ(session.form1(), nullptr);
    ASSERT_NE(session.dialog(), nullptr);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0], "This paper cannot be sat: the question file " +
                                        bank.Native(path).string() + " cannot be read.");

    // The dialog stays usable: a readable paper opens afterwards.
    WritePaper(3);
    session.OpenExamWindow(kTestName);
    EXPECT_NE(session.form1(), nullptr);
    EXPECT_EQ(session.dialog(), nullptr);
}

TEST_F(Form1StartupTest, PointsThatGiveNoTimeRefuseThePaper) {
    // "0" totals zero points and so zero minutes; "two" does not parse, and its message quotes the
    // raw text and the question number.
    for (const char* points : {"0", "two"}) {
        WritePaper(2, points);
        session.LoadDialog();
        session.OpenExamWindow(kTestName);
        EXPECT_EQ(session.form1(), nullptr) << points;
        EXPECT_NE(session.dialog(), nullptr) << points;
    }
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[0],
              "This paper cannot be sat: its questions are worth 0 points, so it has no time.");
    EXPECT_EQ(platform.messages[1],
              "This paper cannot be sat: the points of question 1 (\"two\") are not a number.");
}

TEST_F(Form1StartupTest, StartFlashesUntilTheExamStartsAndThenTheFlashStops) {
    WritePaper(2);
    Form1& form = Open();
    std::vector<uint32_t> colours;
    // Each Timer2 tick alternates Start's green, and Label18 always matches Label16.
    for (int tick = 0; tick < 3; ++tick) {
        form.Timer2_Timer();
        colours.push_back(*BackColorOf(form.Label16));
        EXPECT_EQ(BackColorOf(form.Label18), BackColorOf(form.Label16));
    }
    EXPECT_EQ(colours, (std::vector<uint32_t>{0x00FF00, 0x00C000, 0x00FF00}));
    // Starting the exam leaves Timer2 running until its next tick.
    form.Label16_Click();
    EXPECT_TRUE(form.Timer2->isActive());
    form.Timer2_Timer();
    // That tick settles both halves on the darker green and stops the timer.
    EXPECT_EQ(BackColorOf(form.Label16), 0x00C000u);
    EXPECT_EQ(BackColorOf(form.Label18), 0x00C000u);
    // Steady from now on: the flash stops instead of ticking for nothing.
    EXPECT_FALSE(form.Timer2->isActive());
}

// Counts the times a window is brought to the front.
class RaiseCounter : public QObject {
public:
    int raises = 0;

protected:
    // Counts Z-order changes and still passes the event on, so the watched window behaves as
    // without the filter.
    bool eventFilter(QObject* watched, QEvent* event) override {
        raises += event->type() == QEvent::ZOrderChange ? 1 : 0;
        return QObject::eventFilter(watched, event);
    }
};

// The surfaces of the exam window whose click does nothing but keep the figure window and the
// finish confirmation in front.
constexpr std::array kFrontOnly = {
    "Label1",       "Label2",       "Label3",       "Label4",       "Label5",      "Label6",
    "Label7",       "Label8",       "Label9",       "Label10",      "Label11",     "Label12",
    "Label13",      "Label14",      "Label15",      "Picture1",     "Picture2",    "Picture3",
    "Picture4",     "Picture5",     "Picture6",     "Picture7",     "Picture8",    "RichTextBox1",
    "RichTextBox2", "RichTextBox3", "RichTextBox4", "RichTextBox5", "Text1",       "Text2",
    "Text3",        "Text4",        "Text5",        "Text6",        "ProgressBar1"};

// With the confirmation open, each listed surface click must raise it exactly once and do nothing
// else.
TEST_F(Form1StartupTest, OtherSurfacesOnlyKeepTheConfirmationInFront) {
    WritePaper(2);
    Form1& form = OpenAndStart();
    form.Label17_Click(); // Finish with time left: Dialog1 asks
    Dialog1* confirmation = session.dialog1();
    ASSERT_NE(confirmation, nullptr);
    ASSERT_TRUE(confirmation->isVisible());
    RaiseCounter counter;
    confirmation->installEventFilter(&counter);

    for (const char* name : kFrontOnly) {
        auto* surface = form.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(surface, nullptr) << name;
        // Clicks on a scroll area's frame do not reach its mouse handlers, so the click goes to
        // the viewport.
        if (auto* pane = qobject_cast<QAbstractScrollArea*>(surface)) {
            surface = pane->viewport();
        }
        const int before = counter.raises;
        QTest::mouseClick(surface, Qt::LeftButton);
        EXPECT_EQ(counter.raises, before + 1) << name;
    }
    // The window's own background, between the number list and the question.
    int before = counter.raises;
    // A point on the bare window, between the number list and the question text.
    QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(Twips(1800), Twips(2500)));
    EXPECT_EQ(counter.raises, before + 1);
    // Typing in the figure list selects nothing.
    before = counter.raises;
    // A typed key in the figure list's edit raises the windows once and opens no figure window.
    QTest::keyClicks(form.Combo1->lineEdit(), "x");
    EXPECT_EQ(counter.raises, before + 1);

    // None of these clicks changed question, answer or tag, showed a message or stopped the
    // countdown.
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(confirmation->isVisible());
    EXPECT_EQ(session.form4(), nullptr);
    EXPECT_EQ(exam().CurrentQuestion, 0);
    EXPECT_EQ(exam().CandidateAnswer[0], "");
    EXPECT_EQ(exam().TagState[0], 0);
    EXPECT_TRUE(form.Timer1->isActive());

    // A control with a handler of its own brings them to the front once, in that handler.
    before = counter.raises;
    // Label22 has its own handler, which tags and raises once, not twice.
    QTest::mouseClick(form.Label22, Qt::LeftButton);
    EXPECT_EQ(exam().TagState[0], kTagged);
    EXPECT_EQ(counter.raises, before + 1);
}

} // namespace
} // namespace corvane::test
