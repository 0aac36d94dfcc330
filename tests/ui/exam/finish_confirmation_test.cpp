/*
 * Tests the path from the Finish button in the exam window through the two small finish windows:
 * the one listing tagged questions and the one confirming time left. Tagged questions are always
 * asked about first. Clearing them with 'Cancel all Tags' leaves the countdown running, and the
 * next Finish asks for confirmation. 'Get Result' stops the countdown and freezes the minutes the
 * confirmation reports. Cancel and closing the window quit through the fixture's platform double,
 * which counts quits rather than ending the process. Each test opens the window through the
 * fixture, and `session.Get<T>()` returns null until that small window has been created.
 */
#include "exam_fixture.h"
#include "ui/common/clickable_label.h"
#include "ui/exam/finish_confirmation.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace corvane::test {
namespace {

// Expected full text of the tags window, compared as a whole, so any change in wording or
// punctuation fails the tests.
const QString kTagged =
    "There is one or more 'tagged' questions still in the list. To continue with the test, "
    "click 'Revert to Test'. To remove all tags, click 'Cancel all Tags'.";

// Builds the expected confirmation text around the minutes exactly as the exam window prints them,
// with at most one decimal, e.g. "30" or "29.9".
QString Confirmation(const char* minutes) {
    return QStringLiteral("You Still have %1 minutes of your alotted time to go. To continue "
                          "with the test, click 'Revert to Test', to proceed to the result, "
                          "click 'Get Result'. ")
        .arg(QString::fromLatin1(minutes));
}

class FinishConfirmationTest : public ExamFixture {
protected:
    // Five questions at 3 points make 15 points, and the window gives two minutes a point, so 30
    // minutes.
    void SetUp() override { WritePaper(5, "3"); } // 30 minutes
};

TEST_F(FinishConfirmationTest, TagsGoFirstThenTheConfirmation) {
    ExamWindow& form = OpenAndStart();
    form.OnNumberBoxClicked(3);
    // Questions 4 and 2 (indices 3 and 1) are now tagged, so Finish must ask about tags rather
    // than time.
    form.OnTagClicked();
    form.OnNumberBoxClicked(1);
    form.OnTagClicked();
    QTest::mouseClick(form.finishButton, Qt::LeftButton);
    ASSERT_NE(session.Get<FinishWithTags>(), nullptr);
    EXPECT_TRUE(session.Get<FinishWithTags>()->isVisible());
    EXPECT_EQ(session.Get<FinishWithTags>()->messageBox->toPlainText(), kTagged);
    EXPECT_EQ(session.Get<FinishWithTimeLeft>(), nullptr);

    // The tags window's OK clears every tag but neither finishes nor opens the confirmation.
    QTest::mouseClick(session.Get<FinishWithTags>()->okButton, Qt::LeftButton); // "Cancel all Tags"
    EXPECT_FALSE(session.Get<FinishWithTags>()->isVisible());
    // Tag marks are removed from the numbers, and the tag state of question 4 drops to the
    // untagged value 8.
    EXPECT_EQ(form.numberBoxes[3]->text(), "4");
    EXPECT_EQ(form.numberBoxes[1]->text(), "2");
    EXPECT_FALSE(form.numberBoxes[1]->font().bold());
    EXPECT_EQ(exam().TagState[3], 8);
    EXPECT_TRUE(form.countdownTimer->isActive()); // not finished

    // The flag beside Finish is another part of the same button and takes its click.
    QTest::mouseClick(form.finishFlag, Qt::LeftButton);
    ASSERT_NE(session.Get<FinishWithTimeLeft>(), nullptr);
    EXPECT_TRUE(session.Get<FinishWithTimeLeft>()->isVisible());
    // No tick has run yet, so the full 30 minutes are reported.
    EXPECT_EQ(session.Get<FinishWithTimeLeft>()->messageBox->toPlainText(), Confirmation("30"));
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(FinishConfirmationTest, RevertToTestKeepsTheCountdownRunning) {
    ExamWindow& form = OpenAndStart();
    QTest::mouseClick(form.finishLowerPart, Qt::LeftButton);
    QTest::mouseClick(session.Get<FinishWithTimeLeft>()->revertButton, Qt::LeftButton);
    EXPECT_FALSE(session.Get<FinishWithTimeLeft>()->isVisible());
    EXPECT_TRUE(form.countdownTimer->isActive());
    // One tick of 7.5 s takes 0.125 minutes: 30 − 0.125 = 29.875 prints as "29.9".
    form.OnCountdownTick();
    form.OnFinishClicked();
    EXPECT_EQ(session.Get<FinishWithTimeLeft>()->messageBox->toPlainText(), Confirmation("29.9"));
}

TEST_F(FinishConfirmationTest, GetResultStopsTheCountdownAndFreezesTheRemainingTime) {
    ExamWindow& form = OpenAndStart();
    form.OnCountdownTick();
    form.OnCountdownTick();
    form.OnFinishClicked();
    // Two ticks leave 29.75, which is frozen here and later prints as "29.8".
    QTest::mouseClick(session.Get<FinishWithTimeLeft>()->okButton, Qt::LeftButton); // "Get Result"
    EXPECT_FALSE(form.countdownTimer->isActive());
    EXPECT_FALSE(session.Get<FinishWithTimeLeft>()->isVisible());

    // Once the result is requested the exam counts as not started: tag and answer ask for Start,
    // and Start reports the exam already started.
    form.OnTagClicked();
    form.OnAnswerClicked(0);
    form.OnStartClicked();
    EXPECT_EQ(platform.messages, (std::vector<std::string>{"Please click 'Start' to proceed.",
                                                           "Please click 'Start' to proceed.",
                                                           "The exam has already started "}));
    form.OnFinishClicked();
    EXPECT_TRUE(session.Get<FinishWithTimeLeft>()->isVisible());
    EXPECT_EQ(session.Get<FinishWithTimeLeft>()->messageBox->toPlainText(), Confirmation("29.8"));
}

TEST_F(FinishConfirmationTest, AfterTheTimeIsOverTagsStillComeFirstThenItMarksAtOnce) {
    ExamWindow& form = OpenAndStart();
    form.OnTagClicked(); // tag question 1
    // 240 ticks × 0.125 minutes = 30 minutes, exactly the allotted time, which sets TimeOver.
    for (int tick = 0; tick < 240; ++tick) {
        form.OnCountdownTick();
    }
    ASSERT_EQ(exam().TimeOver, 1);
    form.OnFinishClicked();
    ASSERT_NE(session.Get<FinishWithTags>(), nullptr);
    EXPECT_TRUE(session.Get<FinishWithTags>()->isVisible());
    // With a tag pending, the countdown keeps running even after time is over.
    EXPECT_TRUE(form.countdownTimer->isActive());
    session.Get<FinishWithTags>()->OnOkClicked();
    // With no tags left and the time over, Finish marks at once: the timer stops and no
    // confirmation window is made.
    form.OnFinishClicked();
    EXPECT_FALSE(form.countdownTimer->isActive());
    EXPECT_EQ(session.Get<FinishWithTimeLeft>(), nullptr);
}

TEST_F(FinishConfirmationTest, CancelEndsTheProgramInAnyState) {
    ExamWindow& form = Open();
    // Cancel quits even before Start.
    QTest::mouseClick(form.cancelButton, Qt::LeftButton);
    EXPECT_EQ(platform.quitCount, 1);
    form.OnStartClicked();
    form.OnCancelClicked();
    EXPECT_EQ(platform.quitCount, 2);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(FinishConfirmationTest, ClosingTheWindowIsCancel) {
    ExamWindow& form = OpenAndStart();
    // Closing the window goes through the same path as Cancel, so it counts one quit and shows no
    // message.
    form.close();
    EXPECT_EQ(platform.quitCount, 1);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(FinishConfirmationTest, TheSmallWindowsAreModelessAndDesigned) {
    ExamWindow& form = OpenAndStart();
    form.OnFinishClicked();
    FinishWithTimeLeft& confirm = *session.Get<FinishWithTimeLeft>();
    EXPECT_EQ(confirm.windowModality(), Qt::NonModal);
    EXPECT_EQ(confirm.windowTitle(), "Dialog Caption");
    EXPECT_EQ(confirm.okButton->text(), "Get Result");
    EXPECT_EQ(confirm.revertButton->text(), "Revert to test");
    // Because the window is modeless, ticks still update the minutes label while it is open.
    form.OnCountdownTick(); // the countdown ticks while it is open
    EXPECT_EQ(form.minutesLabel->text(), "29.9");
    form.OnTagClicked(); // and the exam window stays usable
    // Tagging question 1 still works behind the confirmation; 9 is the tagged state.
    EXPECT_EQ(exam().TagState[0], 9);
    EXPECT_TRUE(platform.messages.empty());
}

} // namespace
} // namespace corvane::test
