/*
 * Drives the exam window's countdown by calling its tick handler directly, once per tick, on
 * papers written through ExamFixture, then reads the minutes label, the progress bar, the
 * five-minute warning (dialog4) and the platform's recorded messages. In these tests the paper's
 * points set its time: each point gives two minutes and each minute is eight ticks, so 30 points
 * give 60 minutes and 480 ticks. HookedPlatform lets a test tick again from inside a message, as
 * if the box were still open.
 */
#include "exam_fixture.h"
#include "ui/common/clickable_label.h"
#include "ui/exam/dialog1.h"
#include "ui/exam/dialog4.h"

#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace corvane::test {
namespace {

// Must match the window's message word for word, because the recorded messages are compared as
// whole strings.
const std::string kTimeOver =
    "Your alotted time is ended, please press 'Finish' to see your result";

class CountdownTest : public ExamFixture {
protected:
    // Calls the tick handler count times in a row with no timer running, so each test keeps its
    // own tally of ticks.
    void Ticks(Form1& form, int count) {
        for (int n = 0; n < count; ++n) {
            form.Timer1_Timer();
        }
    }
};

TEST_F(CountdownTest, ASixtyMinutePaperWarnsAtFiveMinutesAndEndsAfter480Ticks) {
    // Fifteen questions of 2 points give 60 minutes; one tick of an eighth of a minute leaves
    // 59.875, shown as 59.9, and after 240 ticks half the time is gone, so the bar reads 50.
    WritePaper(15, "2"); // 30 points
    Form1& form = OpenAndStart();
    EXPECT_EQ(form.Label5->text(), "60");
    form.Timer1_Timer();
    EXPECT_EQ(form.Label5->text(), "59.9");
    EXPECT_EQ(session.dialog4(), nullptr);
    Ticks(form, 239);
    EXPECT_EQ(form.ProgressBar1->value(), 50);
    Ticks(form, 199);
    // After 439 ticks, 5.125 minutes remain, shown as 5.1, which is still above the warning.
    EXPECT_EQ(form.Label5->text(), "5.1");
    EXPECT_EQ(session.dialog4(), nullptr);
    form.Timer1_Timer(); // tick 440
    EXPECT_EQ(form.Label5->text(), "5");
    ASSERT_NE(session.dialog4(), nullptr);
    EXPECT_TRUE(session.dialog4()->isVisible());
    session.dialog4()->Command1_Click();
    EXPECT_FALSE(session.dialog4()->isVisible());
    Ticks(form, 39);
    EXPECT_FALSE(session.dialog4()->isVisible()); // at most once
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(exam().TimeOver, 0);

    // At tick 480 no time is left, so the time-over flag is set and the message is shown.
    form.Timer1_Timer(); // tick 480
    EXPECT_EQ(form.Label5->text(), "0");
    EXPECT_EQ(exam().TimeOver, 1);
    EXPECT_EQ(platform.messages, std::vector<std::string>{kTimeOver});
    // Once time is over, these controls must be disabled, and so must every box in Text7, while
    // the controls in the next list stay enabled, including Label17, which still finishes the
    // paper.
    for (QWidget* control :
         {static_cast<QWidget*>(form.Command1), static_cast<QWidget*>(form.Command2),
          static_cast<QWidget*>(form.Command3), static_cast<QWidget*>(form.Command4),
          static_cast<QWidget*>(form.Label20), static_cast<QWidget*>(form.Label21),
          static_cast<QWidget*>(form.Label22), static_cast<QWidget*>(form.Label16),
          static_cast<QWidget*>(form.Label18)}) {
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    }
    for (ClickableLabel* box : form.Text7) {
        EXPECT_FALSE(box->isEnabled());
    }
    for (QWidget* control :
         {static_cast<QWidget*>(form.Label17), static_cast<QWidget*>(form.Label19),
          static_cast<QWidget*>(form.Picture9), static_cast<QWidget*>(form.Combo1),
          static_cast<QWidget*>(form.Command5)}) {
        EXPECT_TRUE(control->isEnabled());
    }
    // The timer keeps running after time over, and the bar stays at the integer value of 100 times
    // 479 over 480, which is 99.
    EXPECT_TRUE(form.Timer1->isActive());
    EXPECT_EQ(form.ProgressBar1->value(), 100 * 479 / 480);

    form.Timer1_Timer(); // the message comes back at every tick
    EXPECT_EQ(platform.messages.size(), 2u);

    form.Label17_Click(); // Finish still works: marks without asking
    EXPECT_FALSE(form.Timer1->isActive());
    EXPECT_EQ(session.dialog1(), nullptr);
    EXPECT_EQ(platform.messages.size(), 2u);
}

// Two points give four minutes, already under five, so the first tick warns; once the warning is
// hidden, the second tick (3.75 left, shown as 3.8) does not show it again.
TEST_F(CountdownTest, AFourMinutePaperWarnsAtTheFirstTickAndOnlyOnce) {
    WritePaper(2, "1");
    Form1& form = OpenAndStart();
    EXPECT_EQ(form.Label5->text(), "4");
    form.Timer1_Timer();
    ASSERT_NE(session.dialog4(), nullptr);
    EXPECT_TRUE(session.dialog4()->isVisible());
    session.dialog4()->hide();
    form.Timer1_Timer();
    EXPECT_FALSE(session.dialog4()->isVisible());
    EXPECT_EQ(form.Label5->text(), "3.8");
}

TEST_F(CountdownTest, TheTimeOverHidesTheWarning) {
    WritePaper(1, "1"); // 2 minutes, 16 ticks
    Form1& form = OpenAndStart();
    // One question gives two minutes, or 16 ticks; the warning from the first tick is still open
    // after 15 ticks, and the 16th tick hides it as the message appears.
    Ticks(form, 15);
    EXPECT_TRUE(session.dialog4()->isVisible());
    form.Timer1_Timer();
    EXPECT_FALSE(session.dialog4()->isVisible());
    EXPECT_EQ(platform.messages, std::vector<std::string>{kTimeOver});
}

// A tick while the time-over message is still open stacks no second one; the next tick after
// it was closed shows it again.
TEST_F(CountdownTest, ATickWhileTheTimeOverMessageIsOpenShowsNoSecondMessage) {
    WritePaper(1, "1");
    Form1& form = OpenAndStart();
    Ticks(form, 15);
    // Nested ticks are capped at three so the hook cannot recurse without end; exactly one nested
    // tick and one message per outer tick show that an open box blocks a second message.
    int nestedTicks = 0;
    platform.onMessage = [&](const std::string& text) {
        if (text == kTimeOver && nestedTicks < 3) {
            ++nestedTicks;
            form.Timer1_Timer(); // the countdown ticks on while the box is open
        }
    };
    form.Timer1_Timer();
    EXPECT_EQ(nestedTicks, 1);
    EXPECT_EQ(platform.messages.size(), 1u);
    form.Timer1_Timer();
    EXPECT_EQ(nestedTicks, 2);
    EXPECT_EQ(platform.messages.size(), 2u);
}

} // namespace
} // namespace corvane::test
