/*
 * Checks that the exam window's keys act as clicks on the matching controls do. The letters a to d
 * answer, the arrows and Page keys move, T tags, S starts, F finishes, and G or Alt+Down opens the
 * figure list. A typed number followed by Enter goes to that question. Keys are sent through
 * PressKey and TypeNumber, and results are read from the exam record and the controls. Further
 * tests cover where keys do nothing, the Tab order taken from the layout table, and the focus
 * frame painted on the focused control.
 */
#include "core/bank/bank_paths.h"
#include "exam_fixture.h"
#include "tests/support/case_name.h"
#include "tests/ui/figures/stored_jpeg.h"
#include "tests/ui/keys.h"
#include "ui/common/clickable_label.h"
#include "ui/common/geometry.h"
#include "ui/exam/exam_window_layout.h"
#include "ui/exam/finish_confirmation.h"
#include "ui/figures/figure_window.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace corvane::test {
namespace {

const std::string kPleaseStart = "Please click 'Start' to proceed.";

// Twelve questions; question 3 has three answers and question 4 only a and b. Question 1 lists
// two figures.
class ExamWindowKeysTest : public ExamFixture {
protected:
    // Question 1's figure refs list c12 and c13 followed by empty fields. Both figures are stored
    // as JPEG images of different sizes, so the figure list has two entries.
    void SetUp() override {
        std::vector<QuestionSource> questions = FixtureQuestions(12);
        questions[2].answerD = "";
        questions[3].answerC = "";
        questions[3].answerD = "";
        WritePaper(questions);
        bank.writer().WriteFields(bank_paths::RefsFile(kSet, 1, "FigArray.txt"),
                                  {"c12", "c13", "", "", "", "", "", "", "", "", ""});
        bank.writer().WriteFile(bank_paths::FigureFile("c12"), StoredJpeg(40, 30));
        bank.writer().WriteFile(bank_paths::FigureFile("c13"), StoredJpeg(64, 48));
    }

    // Sends the keys in order, each as a separate press.
    void Keys(ExamWindow& form, std::initializer_list<Qt::Key> keys) {
        for (Qt::Key key : keys) {
            PressKey(form, key);
        }
    }
};

// name labels the generated test, and keys is the sequence pressed, so a number case can include
// its Enter.
struct KeyCase {
    const char* name;
    std::vector<Qt::Key> keys;
};

class ExamWindowKeyBeforeStartTest : public ExamWindowKeysTest,
                                     public ::testing::WithParamInterface<KeyCase> {};

// The refusal a click on the control gets before Start.
TEST_P(ExamWindowKeyBeforeStartTest, AnswersAsTheClickDoes) {
    // Without Start, each key sequence produces just the one refusal and leaves the exam as it
    // was.
    ExamWindow& form = Open();
    for (Qt::Key key : GetParam().keys) {
        PressKey(form, key);
    }
    EXPECT_EQ(platform.messages, std::vector<std::string>{kPleaseStart});
    EXPECT_EQ(exam().TestStarted, 0);
    EXPECT_EQ(exam().CurrentQuestion, 0);
    EXPECT_EQ(exam().CandidateAnswer[0], "");
    EXPECT_EQ(exam().TagState[0], 0);
}

// The number case types 5 and then Return, so a single refusal covers the whole sequence.
INSTANTIATE_TEST_SUITE_P(Keys, ExamWindowKeyBeforeStartTest,
                         ::testing::Values(KeyCase{"a", {Qt::Key_A}}, KeyCase{"b", {Qt::Key_B}},
                                           KeyCase{"c", {Qt::Key_C}}, KeyCase{"d", {Qt::Key_D}},
                                           KeyCase{"left", {Qt::Key_Left}},
                                           KeyCase{"right", {Qt::Key_Right}},
                                           KeyCase{"page_up", {Qt::Key_PageUp}},
                                           KeyCase{"page_down", {Qt::Key_PageDown}},
                                           KeyCase{"tag", {Qt::Key_T}},
                                           KeyCase{"number", {Qt::Key_5, Qt::Key_Return}}),
                         CaseName{});

TEST_F(ExamWindowKeysTest, FinishBeforeStartAndStartTwiceSayWhatTheClicksSay) {
    ExamWindow& form = Open();
    // F before Start gets the Finish refusal. The first S starts, and the second gets the
    // already-started message.
    PressKey(form, Qt::Key_F);
    PressKey(form, Qt::Key_S);
    PressKey(form, Qt::Key_S);
    EXPECT_EQ(platform.messages,
              (std::vector<std::string>{" Click Start and answer questions before clicking Finish.",
                                        "The exam has already started "}));
    // The running countdown shows that the first S really started the exam.
    EXPECT_TRUE(form.countdownTimer->isActive());
}

TEST_F(ExamWindowKeysTest, EachKeyPressesItsControl) {
    ExamWindow& form = Open();
    PressKey(form, Qt::Key_S);
    EXPECT_EQ(exam().TestStarted, 1);
    EXPECT_EQ(form.questionPane->toPlainText(), "Question 1");

    // Key B answers b on question 1 and gives its box kAnsweredBox.
    PressKey(form, Qt::Key_B);
    EXPECT_EQ(exam().CandidateAnswer[0], "b");
    EXPECT_EQ(BackColorOf(form.numberBoxes[0]), exam_window_layout::kAnsweredBox);
    PressKey(form, Qt::Key_A); // a second answer clears, as a second click does
    EXPECT_EQ(exam().CandidateAnswer[0], "");

    // Right and Page Down each move one question, from index 0 to 2.
    Keys(form, {Qt::Key_Right, Qt::Key_PageDown});
    EXPECT_EQ(exam().CurrentQuestion, 2);
    EXPECT_EQ(form.questionNumberLabel->text(), "3");
    Keys(form, {Qt::Key_Left});
    EXPECT_EQ(exam().CurrentQuestion, 1);
    Keys(form, {Qt::Key_PageUp, Qt::Key_PageUp}); // the first question stays
    EXPECT_EQ(exam().CurrentQuestion, 0);

    // Typing 12 selects nothing until Enter, which then makes index 11, the last question,
    // current.
    TypeNumber(form, 12);
    EXPECT_EQ(exam().CurrentQuestion, 0); // nothing until Enter
    PressKey(form, Qt::Key_Enter);
    EXPECT_EQ(exam().CurrentQuestion, 11);
    EXPECT_EQ(BackColorOf(form.numberBoxes[11]), exam_window_layout::kCurrentBox);
    PressKey(form, Qt::Key_Right); // the last question stays
    EXPECT_EQ(exam().CurrentQuestion, 11);

    PressKey(form, Qt::Key_T);
    EXPECT_EQ(exam().TagState[11], kTagged);
    EXPECT_EQ(form.numberBoxes[11]->text(), "12*");
    // D answers question 12, which has all four answers.
    PressKey(form, Qt::Key_D);
    EXPECT_EQ(exam().CandidateAnswer[11], "d");
    EXPECT_EQ(exam().TagState[11], kUntagged); // answering untags
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(ExamWindowKeysTest, ANumberGoesToItsBoxAndAnotherKeyForgetsTheDigits) {
    ExamWindow& form = OpenAndStart();
    // The number 7 followed by Return goes to index 6.
    TypeNumber(form, 7);
    PressKey(form, Qt::Key_Return);
    EXPECT_EQ(exam().CurrentQuestion, 6);

    TypeNumber(form, 3);
    // Any non-digit key drops the typed digits, so the Return that follows has nothing to go to
    // and index 7 comes from Next alone.
    PressKey(form, Qt::Key_Right); // the digit is forgotten, Next moves
    PressKey(form, Qt::Key_Return);
    EXPECT_EQ(exam().CurrentQuestion, 7);

    // Only two digits are kept: after 1 and 2 the 3 starts a new number, so Enter goes to question
    // 3, index 2.
    TypeNumber(form, 123); // two digits at most: "3" starts again
    PressKey(form, Qt::Key_Return);
    EXPECT_EQ(exam().CurrentQuestion, 2);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(ExamWindowKeysTest, AKeyDoesNothingWhereNoClickCanReach) {
    ExamWindow& form = OpenAndStart();
    // 30 is past the twelve-question paper and 0 names no question, so neither moves the window.
    TypeNumber(form, 30); // a blank box beyond the paper
    PressKey(form, Qt::Key_Enter);
    TypeNumber(form, 0);
    PressKey(form, Qt::Key_Enter);
    EXPECT_EQ(exam().CurrentQuestion, 0);

    TypeNumber(form, 3);
    PressKey(form, Qt::Key_Enter);
    // Question 3 has three answers, so button d is hidden and key D records nothing.
    ASSERT_TRUE(form.answerButtons[3]->isHidden()); // three answers
    PressKey(form, Qt::Key_D);
    EXPECT_EQ(exam().CandidateAnswer[2], "");

    exam().ShownCorrectLetter[3] = "a"; // box c stays empty
    PressKey(form, Qt::Key_Right);
    // Button c is disabled on this two-answer question, and key C likewise records nothing.
    ASSERT_FALSE(form.answerButtons[2]->isEnabled());
    PressKey(form, Qt::Key_C);
    EXPECT_EQ(exam().CandidateAnswer[3], "");
    EXPECT_TRUE(platform.messages.empty());

    // Ticks until time over, after which every control these keys reach is disabled.
    while (!exam().TimeOver) {
        form.OnCountdownTick();
    }
    // The time-over message is cleared so that the keys' own silence can be checked.
    platform.messages.clear();
    Keys(form, {Qt::Key_A, Qt::Key_Left, Qt::Key_T, Qt::Key_S, Qt::Key_1, Qt::Key_Enter});
    EXPECT_TRUE(platform.messages.empty());
    // After time over no key answers, moves, tags, starts or jumps, and none raises a message.
    EXPECT_EQ(exam().CurrentQuestion, 3);
    EXPECT_EQ(exam().CandidateAnswer[3], "");
}

TEST_F(ExamWindowKeysTest, KeysTypeWhileTheFigureListsEditFieldHasTheFocus) {
    ExamWindow& form = OpenAndStart();
    // With the list's edit field focused, letters, digits and Return are typed into it instead of
    // acting as shortcuts.
    form.figureList->setFocus();
    ASSERT_EQ(FocusedControl(form), form.figureList);
    form.figureList->lineEdit()->clear();
    Keys(form, {Qt::Key_A, Qt::Key_T, Qt::Key_S, Qt::Key_F, Qt::Key_2, Qt::Key_Return});
    EXPECT_EQ(form.figureList->currentText(), "atsf2");
    EXPECT_EQ(exam().CandidateAnswer[0], "");
    EXPECT_EQ(exam().TagState[0], 0);
    EXPECT_EQ(exam().CurrentQuestion, 0);
    // F did not open the finish-with-time-left confirmation.
    EXPECT_EQ(session.Get<FinishWithTimeLeft>(), nullptr);
    EXPECT_TRUE(platform.messages.empty());

    // Tab moves the focus on, after which A answers as before.
    PressKey(form, Qt::Key_Tab); // out of the list, the keys act again
    PressKey(form, Qt::Key_A);
    EXPECT_EQ(exam().CandidateAnswer[0], "a");
}

TEST_F(ExamWindowKeysTest, GAndAltDownOpenTheFigureListAndItsEnterShowsTheFigure) {
    ExamWindow& form = OpenAndStart();
    // The list's accessible description counts its figures and names both keys that open it.
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(form.figureList)->text(QAccessible::Description),
        "2 figures. Graphic Figures (G, Alt+Down)");
    PressKey(form, Qt::Key_G);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->parentWidget(), form.figureList);
    // Escape closes the popup without a choice, so no figure window opens.
    PressKey(*popup, Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(session.Get<FigureWindow>(), nullptr);

    PressKey(form, Qt::Key_Down, Qt::AltModifier);
    popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    // Two Down presses and Return choose the second figure; ChosenFigure holds its index from zero
    // as text.
    PressKey(*popup, Qt::Key_Down);
    PressKey(*popup, Qt::Key_Down);
    PressKey(*popup, Qt::Key_Return);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    ASSERT_NE(session.Get<FigureWindow>(), nullptr);
    EXPECT_TRUE(session.Get<FigureWindow>()->isVisible());
    EXPECT_EQ(state->figures.ChosenFigure, "1"); // Fig.2

    // The focus never left the window: its keys work on.
    EXPECT_EQ(FocusedControl(form), &form);
    PressKey(form, Qt::Key_B);
    EXPECT_EQ(exam().CandidateAnswer[0], "b");
}

// The rows of the layout table that Tab reaches, in the table's order, then the number boxes
// of the paper.
std::vector<QString> DesignedTabOrder(int paperLength) {
    std::vector<QString> names;
    // Rows are kept in the table's order, and a row counts only if it has a focus policy that
    // includes Qt::TabFocus.
    for (const ControlRow& row : exam_window_layout::kControls) {
        if (row.focus && (*row.focus & Qt::TabFocus)) {
            names.push_back(
                QString::fromLatin1(row.role.data(), static_cast<qsizetype>(row.role.size())));
        }
    }
    // The paper's number boxes follow, named by their index from zero.
    for (int k = 0; k < paperLength; ++k) {
        names.push_back(QStringLiteral("numberBox(%1)").arg(k));
    }
    return names;
}

TEST_F(ExamWindowKeysTest, TabFollowsTheLayoutTableAndTheTooltipsNameTheKeys) {
    ExamWindow& form = Open();
    ASSERT_EQ(FocusedControl(form), &form); // the window opens with the focus on itself
    // Twelve questions put twelve number boxes in the chain.
    const std::vector<QString> designed = DesignedTabOrder(12);
    ASSERT_EQ(designed.front(), "questionPane");
    std::vector<QString> visited;
    // One Tab per designed control visits each in turn, starting on questionPane.
    for (std::size_t n = 0; n < designed.size(); ++n) {
        PressKey(form, Qt::Key_Tab);
        visited.push_back(FocusedControl(form)->objectName());
    }
    EXPECT_EQ(visited, designed);
    // One more Tab wraps to the first control, and Shift+Tab from there lands on the last, so the
    // chain is closed.
    PressKey(form, Qt::Key_Tab);
    EXPECT_EQ(FocusedControl(form)->objectName(), designed.front());
    PressKey(form, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(FocusedControl(form)->objectName(), designed.back());

    EXPECT_EQ(form.nextButton->toolTip(), "Next Question (Right arrow, Page Down)");
    EXPECT_EQ(form.previousButton->toolTip(), "Previous Question (Left arrow, Page Up)");
    EXPECT_EQ(form.answerButtons[2]->toolTip(), "Answer c (C)");
    // Index 40 lies past the twelve-question paper, yet that box still carries the tooltip.
    EXPECT_EQ(form.numberBoxes[40]->toolTip(), "Go to this question (type its number, then Enter)");
}

TEST_F(ExamWindowKeysTest, SpaceAndEnterPressTheFocusedControl) {
    ExamWindow& form = Open();
    // Before Start, the focused Start button takes Space.
    form.startButton->setFocus();
    PressKey(form, Qt::Key_Space);
    EXPECT_EQ(exam().TestStarted, 1);
    // Return on a focused number box goes to that question, index 4.
    form.numberBoxes[4]->setFocus();
    PressKey(form, Qt::Key_Return);
    EXPECT_EQ(exam().CurrentQuestion, 4);
    form.answerButtons[1]->setFocus();
    // Enter on focused button b answers b, and Space presses it again, which clears the answer as
    // a second click does.
    PressKey(form, Qt::Key_Enter);
    EXPECT_EQ(exam().CandidateAnswer[4], "b");
    PressKey(form, Qt::Key_Space);
    EXPECT_EQ(exam().CandidateAnswer[4], "");
    EXPECT_TRUE(platform.messages.empty());
}

// How many pixels of the control, as it paints itself now, are of the focus frame's two
// colours along its top edge.
int FrameDots(QWidget* control) {
    // Grabs the control as it is painted now; only the top pixel row is read.
    const QImage picture = control->grab().toImage();
    int dots = 0;
    for (int x = 0; x < picture.width(); ++x) {
        const QColor colour = picture.pixelColor(x, 0);
        // The comparison adds 1 for each pixel that matches either focus colour.
        dots += colour == VbColor(kFocusDots) || colour == VbColor(kFocusGround);
    }
    return dots;
}

TEST_F(ExamWindowKeysTest, TheFocusFrameIsDrawnOnTheFocusedControlOnly) {
    ExamWindow& form = Open();
    // Waits until the window is active before reading how the focus is painted.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const int width = form.startButton->width();
    EXPECT_EQ(FrameDots(form.startButton), 0); // a green top edge

    // Tabs until Start holds the focus; its whole top row is then in the frame colours.
    while (FocusedControl(form) != form.startButton) {
        PressKey(form, Qt::Key_Tab);
    }
    EXPECT_EQ(FrameDots(form.startButton), width);
    EXPECT_EQ(FrameDots(form.finishButton), 0);
    // The next Tab lands on Finish, so the frame moves there and leaves Start.
    PressKey(form, Qt::Key_Tab);
    EXPECT_EQ(FrameDots(form.startButton), 0);
    EXPECT_EQ(FrameDots(form.finishButton), form.finishButton->width());
}

} // namespace
} // namespace corvane::test
