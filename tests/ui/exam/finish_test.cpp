/*
 * Checks how the finish flow behaves through the exam window's own handler names and its two small
 * windows, Dialog2 for tagged questions and Dialog1 for time left. Label17, Label19 and Picture9
 * are parts of Finish. Label22 tags, Text7 selects questions, Command5 cancels, and Timer1 drives
 * the countdown. Tags are always settled in Dialog2 before Dialog1 is offered. 'Get Result' stops
 * Timer1 and freezes the remaining time, and Cancel or close counts one quit on the platform
 * double. `session.dialog1()` and `session.dialog2()` stay null until their windows are first
 * made.
 */
#include "exam_fixture.h"
#include "ui/common/clickable_label.h"
#include "ui/exam/dialog1.h"
#include "ui/exam/dialog2.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace corvane::test {
namespace {

// Whole text expected in Dialog2; it is compared exactly.
const QString kTagged =
    "There is one or more 'tagged' questions still in the list. To continue with the test, "
    "click 'Revert to Test'. To remove all tags, click 'Cancel all Tags'.";

// Expected Dialog1 text for a given minutes string, which must match Label5's one-decimal format.
QString Confirmation(const char* minutes) {
    return QStringLiteral("You Still have %1 minutes of your alotted time to go. To continue "
                          "with the test, click 'Revert to Test', to proceed to the result, "
                          "click 'Get Result'. ")
        .arg(QString::fromLatin1(minutes));
}

class FinishTest : public ExamFixture {
protected:
    // 5 × 3 points = 15 points at two minutes each gives 30 minutes.
    void SetUp() override { WritePaper(5, "3"); } // 30 minutes
};

TEST_F(FinishTest, TagsGoFirstThenTheConfirmation) {
    Form1& form = OpenAndStart();
    form.Text7_Click(3);
    form.Label22_Click();
    form.Text7_Click(1);
    form.Label22_Click();
    // A real mouse click on Label17 reaches the same handler as Label17_Click.
    QTest::mouseClick(form.Label17, Qt::LeftButton);
    ASSERT_NE(session.dialog2(), nullptr);
    EXPECT_TRUE(session.dialog2()->isVisible());
    EXPECT_EQ(session.dialog2()->Text1->toPlainText(), kTagged);
    EXPECT_EQ(session.dialog1(), nullptr);

    // Dialog2's OK is 'Cancel all Tags': it untags everything and hides itself.
    QTest::mouseClick(session.dialog2()->OKButton, Qt::LeftButton); // "Cancel all Tags"
    EXPECT_FALSE(session.dialog2()->isVisible());
    EXPECT_EQ(form.Text7[3]->text(), "4");
    EXPECT_EQ(form.Text7[1]->text(), "2");
    EXPECT_FALSE(form.Text7[1]->font().bold());
    // 8 is the untagged state that remains after a tag is cleared.
    EXPECT_EQ(exam().TagState[3], 8);
    EXPECT_TRUE(form.Timer1->isActive()); // not finished

    // Picture9 opens the confirmation just as Label17 does.
    form.Picture9_Click();
    ASSERT_NE(session.dialog1(), nullptr);
    EXPECT_TRUE(session.dialog1()->isVisible());
    EXPECT_EQ(session.dialog1()->Text1->toPlainText(), Confirmation("30"));
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(FinishTest, RevertToTestKeepsTheCountdownRunning) {
    Form1& form = OpenAndStart();
    // Label19, the lower part of Finish, opens Dialog1, and its CancelButton is 'Revert to test'.
    form.Label19_Click();
    QTest::mouseClick(session.dialog1()->CancelButton, Qt::LeftButton);
    EXPECT_FALSE(session.dialog1()->isVisible());
    EXPECT_TRUE(form.Timer1->isActive());
    // One 7.5 s tick: 30 − 0.125 = 29.875, shown as "29.9".
    form.Timer1_Timer();
    form.Label17_Click();
    EXPECT_EQ(session.dialog1()->Text1->toPlainText(), Confirmation("29.9"));
}

TEST_F(FinishTest, GetResultStopsTheCountdownAndFreezesTheRemainingTime) {
    Form1& form = OpenAndStart();
    form.Timer1_Timer();
    form.Timer1_Timer();
    form.Label17_Click();
    // Two ticks have left 29.75 minutes, which stay frozen from here.
    QTest::mouseClick(session.dialog1()->OKButton, Qt::LeftButton); // "Get Result"
    EXPECT_FALSE(form.Timer1->isActive());
    EXPECT_FALSE(session.dialog1()->isVisible());

    // After Get Result, tagging and answering each ask for Start, and Label16 reports the exam
    // already started.
    form.Label22_Click();
    form.Command1_Click();
    form.Label16_Click();
    EXPECT_EQ(platform.messages, (std::vector<std::string>{"Please click 'Start' to proceed.",
                                                           "Please click 'Start' to proceed.",
                                                           "The exam has already started "}));
    form.Label17_Click();
    EXPECT_TRUE(session.dialog1()->isVisible());
    // The frozen 29.75 still prints as "29.8".
    EXPECT_EQ(session.dialog1()->Text1->toPlainText(), Confirmation("29.8"));
}

TEST_F(FinishTest, AfterTheTimeIsOverTagsStillComeFirstThenItMarksAtOnce) {
    Form1& form = OpenAndStart();
    form.Label22_Click(); // tag question 1
    // 240 × 0.125 = 30 minutes, so TimeOver becomes 1 on the last tick.
    for (int tick = 0; tick < 240; ++tick) {
        form.Timer1_Timer();
    }
    ASSERT_EQ(exam().TimeOver, 1);
    form.Label17_Click();
    ASSERT_NE(session.dialog2(), nullptr);
    EXPECT_TRUE(session.dialog2()->isVisible());
    EXPECT_TRUE(form.Timer1->isActive());
    session.dialog2()->OKButton_Click();
    // Tags are gone and time is over, so this Finish stops Timer1 without creating Dialog1.
    form.Label17_Click();
    EXPECT_FALSE(form.Timer1->isActive());
    EXPECT_EQ(session.dialog1(), nullptr);
}

TEST_F(FinishTest, CancelEndsTheProgramInAnyState) {
    Form1& form = Open();
    // Command5 quits even when the exam was never started.
    QTest::mouseClick(form.Command5, Qt::LeftButton);
    EXPECT_EQ(platform.quitCount, 1);
    form.Label16_Click();
    form.Command5_Click();
    EXPECT_EQ(platform.quitCount, 2);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(FinishTest, ClosingTheWindowIsCancel) {
    Form1& form = OpenAndStart();
    // Closing counts as Cancel: one quit and no message.
    form.close();
    EXPECT_EQ(platform.quitCount, 1);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(FinishTest, TheSmallWindowsAreModelessAndDesigned) {
    Form1& form = OpenAndStart();
    form.Label17_Click();
    Dialog1& confirm = *session.dialog1();
    EXPECT_EQ(confirm.windowModality(), Qt::NonModal);
    EXPECT_EQ(confirm.windowTitle(), "Dialog Caption");
    EXPECT_EQ(confirm.OKButton->text(), "Get Result");
    EXPECT_EQ(confirm.CancelButton->text(), "Revert to test");
    // Dialog1 is modeless, so the countdown label still moves while it is open.
    form.Timer1_Timer(); // the countdown ticks while it is open
    EXPECT_EQ(form.Label5->text(), "29.9");
    form.Label22_Click(); // and the exam window stays usable
    // The exam window still takes a tag click; 9 is the tagged state.
    EXPECT_EQ(exam().TagState[0], 9);
    EXPECT_TRUE(platform.messages.empty());
}

} // namespace
} // namespace corvane::test
