/*
 * Checks what Qt's accessibility layer reports for the exam window and its dialogs (names, roles,
 * states, actions and values), read through queryAccessibleInterface on papers written through
 * ExamFixture. Key presses, clicks and direct handler calls change the window, and each check then
 * reads the names again, so the spoken words must follow the paper's state. The last test shows a
 * real platform message box and reads it from inside its own modal loop.
 */
#include "exam_fixture.h"
#include "tests/ui/keys.h"
#include "ui/common/clickable_label.h"
#include "ui/common/qt_platform.h"
#include "ui/exam/finish_confirmation.h"
#include "ui/exam/five_minute_warning.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace corvane::test {
namespace {

// Throws instead of returning null, so a control without an interface fails its test at once
// rather than crashing on the next call.
QAccessibleInterface* Accessible(QObject* control) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    if (!accessible) {
        throw std::runtime_error("no accessible interface");
    }
    return accessible;
}

QString Name(QObject* control) {
    return Accessible(control)->text(QAccessible::Name);
}

// What a screen reader is told of the exam window, read through Qt's accessibility interfaces
// (the AT-SPI test reads the same through the real bus).
class ExamWindowAccessibilityTest : public ExamFixture {};

TEST_F(ExamWindowAccessibilityTest, NumberBoxesSayInWordsWhatTheirColoursShow) {
    WritePaper(12);
    ExamWindow& form = Open();
    EXPECT_EQ(Accessible(&form)->role(), QAccessible::Window);
    EXPECT_EQ(Accessible(form.numberBoxes[0])->role(), QAccessible::Button);
    EXPECT_EQ(Name(form.numberBoxes[0]), "Question 1");
    // Twelve questions fill boxes 0 to 11, so box 12 has no question and must be reported as
    // disabled.
    EXPECT_EQ(Name(form.numberBoxes[12]), "No question");
    EXPECT_TRUE(Accessible(form.numberBoxes[12])->state().disabled);

    // S starts the exam and makes question 1 current; typing 12 and Return moves to it, A answers
    // and T tags it, and each name then lists current, answered and tagged in that order.
    PressKey(form, Qt::Key_S);
    EXPECT_EQ(Name(form.numberBoxes[0]), "Question 1, current");
    TypeNumber(form, 12);
    PressKey(form, Qt::Key_Return);
    PressKey(form, Qt::Key_A);
    PressKey(form, Qt::Key_T);
    EXPECT_EQ(Name(form.numberBoxes[11]), "Question 12, current, answered, tagged");
    EXPECT_EQ(Name(form.numberBoxes[0]), "Question 1");
    PressKey(form, Qt::Key_Left);
    EXPECT_EQ(Name(form.numberBoxes[11]), "Question 12, answered, tagged");
    EXPECT_EQ(Name(form.numberBoxes[10]), "Question 11, current");
    // The tag button's name follows the current question, here question 11, which is untagged, and
    // not question 12, which is tagged.
    EXPECT_EQ(Name(form.tagButton), "Tag / Clear, question 11 not tagged");

    // A countdown tick must leave the names unchanged, and clearing all tags removes only "tagged"
    // from question 12.
    form.OnCountdownTick(); // the time goes on; the words stay
    form.CancelAllTags();
    EXPECT_EQ(Name(form.numberBoxes[11]), "Question 12, answered");
}

TEST_F(ExamWindowAccessibilityTest, AnswerButtonsCarryTheirAnswersAndTheChoice) {
    WritePaper(3);
    ExamWindow& form = OpenAndStart();
    const std::array<QPushButton*, 4> buttons = {form.answerButtons[0], form.answerButtons[1],
                                                 form.answerButtons[2], form.answerButtons[3]};
    const std::array<QPlainTextEdit*, 4> boxes = {form.answerPanes[0], form.answerPanes[1],
                                                  form.answerPanes[2], form.answerPanes[3]};
    const QStringList names = {"Answer a", "Answer b", "Answer c", "Answer d"};
    // Each answer button is named by its letter and carries its pane's full text as its
    // description; the non-empty check keeps the description comparison from passing on two empty
    // strings.
    for (std::size_t box = 0; box < 4; ++box) {
        EXPECT_EQ(Name(buttons[box]), names[static_cast<qsizetype>(box)]);
        EXPECT_EQ(Accessible(buttons[box])->role(), QAccessible::Button);
        EXPECT_EQ(Accessible(buttons[box])->text(QAccessible::Description),
                  boxes[box]->toPlainText());
        EXPECT_FALSE(boxes[box]->toPlainText().isEmpty());
    }
    EXPECT_EQ(Name(form.questionPane), "Question 1");
    EXPECT_EQ(Accessible(form.figureList)->text(QAccessible::Description),
              "0 figures. Graphic Figures (G, Alt+Down)");

    // Choosing b adds "chosen" to both its button and its pane and leaves the other answers plain;
    // moving to the next question drops it, and the descriptions follow the new answers.
    form.answerButtons[1]->click();
    EXPECT_EQ(Name(form.answerButtons[1]), "Answer b, chosen");
    EXPECT_EQ(Name(form.answerPanes[1]), "Answer b, chosen");
    EXPECT_EQ(Name(form.answerButtons[0]), "Answer a");
    form.OnNextClicked();
    EXPECT_EQ(Name(form.answerButtons[1]), "Answer b");
    EXPECT_EQ(Name(form.questionPane), "Question 2");
    EXPECT_EQ(Accessible(form.answerButtons[0])->text(QAccessible::Description),
              form.answerPanes[0]->toPlainText());
}

// A reader presses the labels that act as buttons through their first action, which is the
// click; the bars and headings are plain texts.
TEST_F(ExamWindowAccessibilityTest, LabelButtonsPressThroughTheirAccessibleAction) {
    WritePaper(3);
    ExamWindow& form = Open();
    // The press action must come first among the actions, because that is the one a reader
    // triggers; doing it has to start the exam just as a click does.
    QAccessibleActionInterface* start = Accessible(form.startButton)->actionInterface();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(Name(form.startButton), "Start");
    EXPECT_EQ(Accessible(form.startButton)->role(), QAccessible::Button);
    ASSERT_FALSE(start->actionNames().isEmpty());
    EXPECT_EQ(start->actionNames().front(), QAccessibleActionInterface::pressAction());
    start->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(exam().TestStarted, 1);
    EXPECT_EQ(Name(form.startButton), "Start, the exam has started");

    Accessible(form.tagButton)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(exam().TagState[0], kTagged);
    EXPECT_EQ(Name(form.tagButton), "Tag / Clear, question 1 tagged");
    // Pressing the box at index 2 through its action must set CurrentQuestion to 2.
    Accessible(form.numberBoxes[2])
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(exam().CurrentQuestion, 2);

    EXPECT_EQ(Name(form.finishButton), "Finish");
    EXPECT_EQ(Accessible(form.finishButton)->role(), QAccessible::Button);
    EXPECT_EQ(Name(form.previousButton), "Previous Question");
    EXPECT_EQ(Name(form.nextButton), "Next Question");
    // The top bar is plain text and must offer no press action.
    EXPECT_EQ(Accessible(form.topBar)->role(), QAccessible::StaticText);
    EXPECT_FALSE(Accessible(form.topBar)
                     ->actionInterface()
                     ->actionNames()
                     .contains(QAccessibleActionInterface::pressAction()));
}

// Start and Finish are one button each, the minutes one value named by its legend: the other
// halves, the picture beside Finish and the legend are not among the window's controls a
// reader meets, and still take their clicks.
TEST_F(ExamWindowAccessibilityTest, StartFinishAndTheMinutesAreEachOneControlToAReader) {
    WritePaper(3);
    ExamWindow& form = Open();
    QAccessibleInterface* window = Accessible(&form);
    QList<QObject*> controls;
    QStringList names;
    // Walks every accessible child of the window, checks that indexOfChild maps each one back to
    // its own index, and collects each child's object and name.
    for (int k = 0; k < window->childCount(); ++k) {
        QAccessibleInterface* control = window->child(k);
        ASSERT_NE(control, nullptr) << k;
        EXPECT_EQ(window->indexOfChild(control), k);
        controls << control->object();
        names << control->text(QAccessible::Name);
    }
    // Each of these names must appear exactly once, so the second halves of Start and Finish and
    // the legend add no extra entry.
    EXPECT_EQ(names.count("Start"), 1);
    EXPECT_EQ(names.count("Finish"), 1);
    EXPECT_EQ(names.count("Minutes Remaining"), 1);
    EXPECT_TRUE(controls.contains(form.startButton));
    EXPECT_TRUE(controls.contains(form.finishButton));
    EXPECT_TRUE(controls.contains(form.minutesLabel));
    // These parts must not appear among the children, and their own interfaces must not be found
    // as children either (index -1).
    for (QWidget* part :
         {static_cast<QWidget*>(form.startLowerPart), static_cast<QWidget*>(form.finishLowerPart),
          static_cast<QWidget*>(form.finishFlag), static_cast<QWidget*>(form.minutesLegend)}) {
        EXPECT_FALSE(controls.contains(part)) << part->objectName().toStdString();
        EXPECT_EQ(window->indexOfChild(Accessible(part)), -1);
    }

    // Mouse clicks on the hidden parts must still act: the lower part starts the exam, and the
    // flag opens the finish dialog for time left, since time remains.
    QTest::mouseClick(form.startLowerPart, Qt::LeftButton);
    EXPECT_EQ(exam().TestStarted, 1);
    QTest::mouseClick(form.finishFlag, Qt::LeftButton);
    ASSERT_NE(session.Get<FinishWithTimeLeft>(), nullptr);
    EXPECT_TRUE(session.Get<FinishWithTimeLeft>()->isVisible());
}

TEST_F(ExamWindowAccessibilityTest, TheRemainingMinutesAreAValue) {
    WritePaper(3); // six minutes
    ExamWindow& form = Open();
    QAccessibleValueInterface* minutes = Accessible(form.minutesLabel)->valueInterface();
    ASSERT_NE(minutes, nullptr);
    EXPECT_EQ(Name(form.minutesLabel), "Minutes Remaining");
    // Before the start, the current value and the maximum are both the full six minutes.
    EXPECT_EQ(minutes->currentValue().toDouble(), 6);
    EXPECT_EQ(minutes->maximumValue().toDouble(), 6);
    EXPECT_EQ(minutes->minimumValue().toDouble(), 0);

    PressKey(form, Qt::Key_S);
    // One tick leaves 5.875 minutes, reported as 5.9 both as a number and as the Value text; the
    // loop ends when the time-over flag is set, after 48 ticks for six minutes.
    form.OnCountdownTick();
    EXPECT_EQ(minutes->currentValue().toDouble(), 5.9);
    EXPECT_EQ(Accessible(form.minutesLabel)->text(QAccessible::Value), "5.9");
    while (!exam().TimeOver) {
        form.OnCountdownTick();
    }
    EXPECT_EQ(minutes->currentValue().toDouble(), 0);
}

TEST_F(ExamWindowAccessibilityTest, TheFiveMinuteWarningIsAnAlertThatSaysItsMessage) {
    WritePaper(2); // four minutes: the first tick warns
    ExamWindow& form = OpenAndStart();
    // The warning must be reported as an alert whose name is its message.
    form.OnCountdownTick();
    FiveMinuteWarning* warning = session.Get<FiveMinuteWarning>();
    ASSERT_NE(warning, nullptr);
    ASSERT_TRUE(warning->isVisible());
    EXPECT_EQ(Accessible(warning)->role(), QAccessible::AlertMessage);
    EXPECT_EQ(Name(warning), "You have 5 minutes of your allotted time left!");
}

// The time-over message is a message box of the platform: an alert with its text.
TEST(QtPlatformMessageTest, IsAnAlertWithItsText) {
    QtPlatform platform;
    QAccessible::Role role = QAccessible::NoRole;
    QString text;
    // The zero-delay single shot runs once Message's box is the active modal widget, reads its
    // role and text, and accepts it so Message can return; if no box is found, role stays NoRole
    // and the check fails.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            role = Accessible(box)->role();
            text = box->text();
            box->accept();
        }
    });
    platform.Message("Your alotted time is ended, please press 'Finish' to see your result");
    EXPECT_EQ(role, QAccessible::AlertMessage);
    EXPECT_TRUE(text.contains("Your alotted time is ended")) << text.toStdString();
}

} // namespace
} // namespace corvane::test
