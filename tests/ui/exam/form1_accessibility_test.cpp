/*
 * Checks what a screen reader learns from the exam window through Qt's accessibility interfaces:
 * roles, names, descriptions, value ranges and press actions. Number boxes describe in words the
 * state their colours show: current, answered and tagged. The labels that act as buttons expose a
 * press action that runs their click handler. Start, Finish and the remaining minutes each appear
 * once among the window's accessible children, while their other halves still take mouse clicks.
 * The five-minute warning and the platform's time-over message box report themselves as alerts.
 * Names are recomputed on each query, so a test can hold one control and read it again after each
 * step.
 */
#include "exam_fixture.h"
#include "tests/ui/keys.h"
#include "ui/common/clickable_label.h"
#include "ui/common/qt_platform.h"
#include "ui/exam/dialog1.h"
#include "ui/exam/dialog4.h"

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

// Throws when Qt gives no interface, so the test fails with an error instead of dereferencing null
// in each caller.
QAccessibleInterface* Accessible(QObject* control) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    if (!accessible) {
        throw std::runtime_error("no accessible interface");
    }
    return accessible;
}

// Reads the accessible Name, the text a reader announces first.
QString Name(QObject* control) {
    return Accessible(control)->text(QAccessible::Name);
}

// What a screen reader is told of the exam window, read through Qt's accessibility interfaces
// (the AT-SPI test reads the same through the real bus).
class Form1AccessibilityTest : public ExamFixture {};

TEST_F(Form1AccessibilityTest, NumberBoxesSayInWordsWhatTheirColoursShow) {
    WritePaper(12);
    Form1& form = Open();
    EXPECT_EQ(Accessible(&form)->role(), QAccessible::Window);
    EXPECT_EQ(Accessible(form.Text7[0])->role(), QAccessible::Button);
    EXPECT_EQ(Name(form.Text7[0]), "Question 1");
    // Index 12 is past the twelve questions, so that box is disabled and has no number.
    EXPECT_EQ(Name(form.Text7[12]), "No question");
    EXPECT_TRUE(Accessible(form.Text7[12])->state().disabled);

    // The S key starts the exam, which makes question 1 current.
    PressKey(form, Qt::Key_S);
    EXPECT_EQ(Name(form.Text7[0]), "Question 1, current");
    // Typing 12 and Return jumps to question 12; A then answers it and T tags it, and each state
    // joins the name in that order.
    TypeNumber(form, 12);
    PressKey(form, Qt::Key_Return);
    PressKey(form, Qt::Key_A);
    PressKey(form, Qt::Key_T);
    EXPECT_EQ(Name(form.Text7[11]), "Question 12, current, answered, tagged");
    EXPECT_EQ(Name(form.Text7[0]), "Question 1");
    // Left goes back one question; question 12 keeps answered and tagged but loses current.
    PressKey(form, Qt::Key_Left);
    EXPECT_EQ(Name(form.Text7[11]), "Question 12, answered, tagged");
    EXPECT_EQ(Name(form.Text7[10]), "Question 11, current");
    // The Tag button's name follows the current question, here the untagged question 11.
    EXPECT_EQ(Name(form.Label22), "Tag / Clear, question 11 not tagged");

    form.Timer1_Timer(); // the time goes on; the words stay
    // A tick changes no name; only the tag removal does, dropping "tagged" from question 12.
    form.CancelAllTags();
    EXPECT_EQ(Name(form.Text7[11]), "Question 12, answered");
}

TEST_F(Form1AccessibilityTest, AnswerButtonsCarryTheirAnswersAndTheChoice) {
    WritePaper(3);
    Form1& form = OpenAndStart();
    const std::array<QPushButton*, 4> buttons = {form.Command1, form.Command2, form.Command3,
                                                 form.Command4};
    const std::array<QPlainTextEdit*, 4> boxes = {form.RichTextBox2, form.RichTextBox3,
                                                  form.RichTextBox4, form.RichTextBox5};
    const QStringList names = {"Answer a", "Answer b", "Answer c", "Answer d"};
    // Each answer button carries its letter as name and the text of the answer box beside it as
    // description.
    for (std::size_t box = 0; box < 4; ++box) {
        EXPECT_EQ(Name(buttons[box]), names[static_cast<qsizetype>(box)]);
        EXPECT_EQ(Accessible(buttons[box])->role(), QAccessible::Button);
        EXPECT_EQ(Accessible(buttons[box])->text(QAccessible::Description),
                  boxes[box]->toPlainText());
        EXPECT_FALSE(boxes[box]->toPlainText().isEmpty());
    }
    EXPECT_EQ(Name(form.RichTextBox1), "Question 1");
    // The figure list describes its count of figures, here 0, together with its label and
    // shortcut.
    EXPECT_EQ(Accessible(form.Combo1)->text(QAccessible::Description),
              "0 figures. Graphic Figures (G, Alt+Down)");

    // Choosing b adds ", chosen" to both its button and its text box; the other answers stay
    // plain.
    form.Command2->click();
    EXPECT_EQ(Name(form.Command2), "Answer b, chosen");
    EXPECT_EQ(Name(form.RichTextBox3), "Answer b, chosen");
    EXPECT_EQ(Name(form.Command1), "Answer a");
    // Moving to question 2 drops the choice mark and updates the descriptions to question 2's
    // answers.
    form.Label21_Click();
    EXPECT_EQ(Name(form.Command2), "Answer b");
    EXPECT_EQ(Name(form.RichTextBox1), "Question 2");
    EXPECT_EQ(Accessible(form.Command1)->text(QAccessible::Description),
              form.RichTextBox2->toPlainText());
}

// A reader presses the labels that act as buttons through their first action, which is the
// click; the bars and headings are plain texts.
TEST_F(Form1AccessibilityTest, LabelButtonsPressThroughTheirAccessibleAction) {
    WritePaper(3);
    Form1& form = Open();
    QAccessibleActionInterface* start = Accessible(form.Label16)->actionInterface();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(Name(form.Label16), "Start");
    EXPECT_EQ(Accessible(form.Label16)->role(), QAccessible::Button);
    ASSERT_FALSE(start->actionNames().isEmpty());
    EXPECT_EQ(start->actionNames().front(), QAccessibleActionInterface::pressAction());
    // Pressing through the accessible action runs Start just as a click does.
    start->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(exam().TestStarted, 1);
    EXPECT_EQ(Name(form.Label16), "Start, the exam has started");

    Accessible(form.Label22)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    // The press action on Label22 tags the current question, question 1.
    EXPECT_EQ(exam().TagState[0], kTagged);
    EXPECT_EQ(Name(form.Label22), "Tag / Clear, question 1 tagged");
    // The press on box 3 selects question 3, which is index 2.
    Accessible(form.Text7[2])
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(exam().CurrentQuestion, 2);

    EXPECT_EQ(Name(form.Label17), "Finish");
    EXPECT_EQ(Accessible(form.Label17)->role(), QAccessible::Button);
    EXPECT_EQ(Name(form.Label20), "Previous Question");
    EXPECT_EQ(Name(form.Label21), "Next Question");
    // Label6 is plain text, so its action names lack press.
    EXPECT_EQ(Accessible(form.Label6)->role(), QAccessible::StaticText);
    EXPECT_FALSE(Accessible(form.Label6)
                     ->actionInterface()
                     ->actionNames()
                     .contains(QAccessibleActionInterface::pressAction()));
}

// Start and Finish are one button each, the minutes one value named by its legend: the other
// halves, the picture beside Finish and the legend are not among the window's controls a
// reader meets, and still take their clicks.
TEST_F(Form1AccessibilityTest, StartFinishAndTheMinutesAreEachOneControlToAReader) {
    WritePaper(3);
    Form1& form = Open();
    QAccessibleInterface* window = Accessible(&form);
    QList<QObject*> controls;
    QStringList names;
    // Walks every accessible child of the window and checks that each index maps back to itself,
    // so a reader stepping through meets each control once.
    for (int k = 0; k < window->childCount(); ++k) {
        QAccessibleInterface* control = window->child(k);
        ASSERT_NE(control, nullptr) << k;
        EXPECT_EQ(window->indexOfChild(control), k);
        controls << control->object();
        names << control->text(QAccessible::Name);
    }
    EXPECT_EQ(names.count("Start"), 1);
    EXPECT_EQ(names.count("Finish"), 1);
    EXPECT_EQ(names.count("Minutes Remaining"), 1);
    EXPECT_TRUE(controls.contains(form.Label16));
    EXPECT_TRUE(controls.contains(form.Label17));
    EXPECT_TRUE(controls.contains(form.Label5));
    // These parts must not be accessible children of the window: neither the list nor indexOfChild
    // may find them.
    for (QWidget* part :
         {static_cast<QWidget*>(form.Label18), static_cast<QWidget*>(form.Label19),
          static_cast<QWidget*>(form.Picture9), static_cast<QWidget*>(form.Label2)}) {
        EXPECT_FALSE(controls.contains(part)) << part->objectName().toStdString();
        EXPECT_EQ(window->indexOfChild(Accessible(part)), -1);
    }

    // The hidden half of Start still starts on a mouse click.
    QTest::mouseClick(form.Label18, Qt::LeftButton);
    EXPECT_EQ(exam().TestStarted, 1);
    // The picture beside Finish still opens the confirmation.
    QTest::mouseClick(form.Picture9, Qt::LeftButton);
    ASSERT_NE(session.dialog1(), nullptr);
    EXPECT_TRUE(session.dialog1()->isVisible());
}

TEST_F(Form1AccessibilityTest, TheRemainingMinutesAreAValue) {
    // Three questions at 1 point at two minutes a point make six minutes.
    WritePaper(3); // six minutes
    Form1& form = Open();
    QAccessibleValueInterface* minutes = Accessible(form.Label5)->valueInterface();
    ASSERT_NE(minutes, nullptr);
    EXPECT_EQ(Name(form.Label5), "Minutes Remaining");
    EXPECT_EQ(minutes->currentValue().toDouble(), 6);
    EXPECT_EQ(minutes->maximumValue().toDouble(), 6);
    EXPECT_EQ(minutes->minimumValue().toDouble(), 0);

    PressKey(form, Qt::Key_S);
    // One tick leaves 5.875 minutes, and the value reports the rounded 5.9, matching the label
    // text.
    form.Timer1_Timer();
    EXPECT_EQ(minutes->currentValue().toDouble(), 5.9);
    EXPECT_EQ(Accessible(form.Label5)->text(QAccessible::Value), "5.9");
    // Ticks until the time runs out; the value then stays at the minimum 0 rather than going
    // negative.
    while (!exam().TimeOver) {
        form.Timer1_Timer();
    }
    EXPECT_EQ(minutes->currentValue().toDouble(), 0);
}

TEST_F(Form1AccessibilityTest, TheFiveMinuteWarningIsAnAlertThatSaysItsMessage) {
    // Two questions make four minutes, already under five, so the first tick opens the warning.
    WritePaper(2); // four minutes: the first tick warns
    Form1& form = OpenAndStart();
    form.Timer1_Timer();
    Dialog4* warning = session.dialog4();
    ASSERT_NE(warning, nullptr);
    ASSERT_TRUE(warning->isVisible());
    EXPECT_EQ(Accessible(warning)->role(), QAccessible::AlertMessage);
    EXPECT_EQ(Name(warning), "You have 5 minutes of your allotted time left!");
}

// The time-over message is a message box of the platform: an alert with its text.
TEST(QtPlatformMessage, IsAnAlertWithItsText) {
    QtPlatform platform;
    QAccessible::Role role = QAccessible::NoRole;
    QString text;
    // Message blocks in a modal box, so a zero-delay timer runs inside the box's event loop, reads
    // it and accepts it, which lets Message return; if no modal box is found, the role stays
    // NoRole and the test fails.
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
