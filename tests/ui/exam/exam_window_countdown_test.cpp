/*
 * Runs the exam countdown one OnCountdownTick call at a time instead of through the timer. It
 * checks the remaining-minutes label, the progress bar, the five-minute warning window and the
 * time-over state. A paper's time is two minutes per point, and one tick takes an eighth of a
 * minute, so a 30-point paper lasts 480 ticks. Time over disables answering, navigation and Start,
 * but Finish and the figure controls keep working.
 */
#include "exam_fixture.h"
#include "ui/common/clickable_label.h"
#include "ui/exam/finish_confirmation.h"
#include "ui/exam/five_minute_warning.h"

#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace corvane::test {
namespace {

// The time-over text, spelled exactly as the window shows it.
const std::string kTimeOver =
    "Your alotted time is ended, please press 'Finish' to see your result";

class ExamWindowCountdownTest : public ExamFixture {
protected:
    // Calls the handler directly, so a test controls the exact number of ticks.
    void Ticks(ExamWindow& form, int count) {
        for (int n = 0; n < count; ++n) {
            form.OnCountdownTick();
        }
    }
};

TEST_F(ExamWindowCountdownTest, ASixtyMinutePaperWarnsAtFiveMinutesAndEndsAfter480Ticks) {
    WritePaper(15, "2"); // 30 points
    ExamWindow& form = OpenAndStart();
    EXPECT_EQ(form.minutesLabel->text(), "60");
    form.OnCountdownTick();
    EXPECT_EQ(form.minutesLabel->text(), "59.9");
    EXPECT_EQ(session.Get<FiveMinuteWarning>(), nullptr);
    // After 240 ticks half the time has gone, so the bar, which measures time used, reads 50.
    Ticks(form, 239);
    EXPECT_EQ(form.countdownBar->value(), 50);
    // At tick 439, 5.125 minutes remain, shown as 5.1, and there is still no warning.
    Ticks(form, 199);
    EXPECT_EQ(form.minutesLabel->text(), "5.1");
    EXPECT_EQ(session.Get<FiveMinuteWarning>(), nullptr);
    // Tick 440 leaves exactly 5 minutes, and the warning appears.
    form.OnCountdownTick(); // tick 440
    EXPECT_EQ(form.minutesLabel->text(), "5");
    ASSERT_NE(session.Get<FiveMinuteWarning>(), nullptr);
    EXPECT_TRUE(session.Get<FiveMinuteWarning>()->isVisible());
    session.Get<FiveMinuteWarning>()->OnOkClicked();
    EXPECT_FALSE(session.Get<FiveMinuteWarning>()->isVisible());
    // Ticks 441 to 479 leave the warning closed after OK.
    Ticks(form, 39);
    EXPECT_FALSE(session.Get<FiveMinuteWarning>()->isVisible()); // at most once
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(exam().TimeOver, 0);

    form.OnCountdownTick(); // tick 480
    EXPECT_EQ(form.minutesLabel->text(), "0");
    EXPECT_EQ(exam().TimeOver, 1);
    EXPECT_EQ(platform.messages, std::vector<std::string>{kTimeOver});
    for (QWidget* control :
         {static_cast<QWidget*>(form.answerButtons[0]),
          static_cast<QWidget*>(form.answerButtons[1]),
          static_cast<QWidget*>(form.answerButtons[2]),
          static_cast<QWidget*>(form.answerButtons[3]), static_cast<QWidget*>(form.previousButton),
          static_cast<QWidget*>(form.nextButton), static_cast<QWidget*>(form.tagButton),
          static_cast<QWidget*>(form.startButton), static_cast<QWidget*>(form.startLowerPart)}) {
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    }
    for (ClickableLabel* box : form.numberBoxes) {
        EXPECT_FALSE(box->isEnabled());
    }
    for (QWidget* control :
         {static_cast<QWidget*>(form.finishButton), static_cast<QWidget*>(form.finishLowerPart),
          static_cast<QWidget*>(form.finishFlag), static_cast<QWidget*>(form.figureList),
          static_cast<QWidget*>(form.cancelButton)}) {
        EXPECT_TRUE(control->isEnabled());
    }
    EXPECT_TRUE(form.countdownTimer->isActive());
    // The bar stays at 100 * 479 / 480, which is 99 in integer arithmetic.
    EXPECT_EQ(form.countdownBar->value(), 100 * 479 / 480);

    form.OnCountdownTick(); // the message comes back at every tick
    EXPECT_EQ(platform.messages.size(), 2u);

    // Time over alone left the timer running; finishing stops it.
    form.OnFinishClicked(); // Finish still works: marks without asking
    EXPECT_FALSE(form.countdownTimer->isActive());
    EXPECT_EQ(session.Get<FinishWithTimeLeft>(), nullptr);
    EXPECT_EQ(platform.messages.size(), 2u);
}

TEST_F(ExamWindowCountdownTest, AFourMinutePaperWarnsAtTheFirstTickAndOnlyOnce) {
    // Two one-point questions give 4 minutes, already under five, so the first tick warns.
    WritePaper(2, "1");
    ExamWindow& form = OpenAndStart();
    EXPECT_EQ(form.minutesLabel->text(), "4");
    form.OnCountdownTick();
    ASSERT_NE(session.Get<FiveMinuteWarning>(), nullptr);
    EXPECT_TRUE(session.Get<FiveMinuteWarning>()->isVisible());
    // Hiding the warning directly, without OK, still counts as shown, so the next tick does not
    // reopen it.
    session.Get<FiveMinuteWarning>()->hide();
    form.OnCountdownTick();
    EXPECT_FALSE(session.Get<FiveMinuteWarning>()->isVisible());
    // After two ticks, 4 − 0.25 = 3.75 remains, shown as 3.8.
    EXPECT_EQ(form.minutesLabel->text(), "3.8");
}

TEST_F(ExamWindowCountdownTest, TheTimeOverHidesTheWarning) {
    WritePaper(1, "1"); // 2 minutes, 16 ticks
    ExamWindow& form = OpenAndStart();
    // After 15 ticks 0.125 minutes remain, and the warning is open.
    Ticks(form, 15);
    EXPECT_TRUE(session.Get<FiveMinuteWarning>()->isVisible());
    form.OnCountdownTick();
    EXPECT_FALSE(session.Get<FiveMinuteWarning>()->isVisible());
    EXPECT_EQ(platform.messages, std::vector<std::string>{kTimeOver});
}

// A tick while the time-over message is still open stacks no second one; the next tick after
// it was closed shows it again.
TEST_F(ExamWindowCountdownTest, ATickWhileTheTimeOverMessageIsOpenShowsNoSecondMessage) {
    WritePaper(1, "1");
    ExamWindow& form = OpenAndStart();
    Ticks(form, 15);
    int nestedTicks = 0;
    // The hook calls OnCountdownTick again while the time-over message is being shown. It stops
    // after three such nested calls.
    platform.onMessage = [&](const std::string& text) {
        if (text == kTimeOver && nestedTicks < 3) {
            ++nestedTicks;
            form.OnCountdownTick(); // the countdown ticks on while the box is open
        }
    };
    form.OnCountdownTick();
    // The nested tick showed no message of its own, so there is one message and one nested call.
    EXPECT_EQ(nestedTicks, 1);
    EXPECT_EQ(platform.messages.size(), 1u);
    // Once the first message has returned, the next tick shows it again and nests once more.
    form.OnCountdownTick();
    EXPECT_EQ(nestedTicks, 2);
    EXPECT_EQ(platform.messages.size(), 2u);
}

} // namespace
} // namespace corvane::test
