/*
 * Tests answering in the exam window: every handler asks for Start before it, Start shows question
 * 1 and runs the countdown, answer buttons choose and clear, tags mark the number boxes, and
 * Previous and Next stop at the ends. The fixture writes twelve questions, the third with only
 * answers a and b. `Show` forces which letter the correct answer is displayed under, so the swap
 * rule that fills the four answer boxes can be checked with fixed texts. Colours are read back as
 * 0xRRGGBB-style values through the geometry helpers, and a separate fixture checks the points
 * label.
 */
#include "exam_fixture.h"
#include "ui/common/clickable_label.h"
#include "ui/common/geometry.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace corvane::test {
namespace {

// Designed background of an unvisited or left-unanswered number box.
constexpr uint32_t kWindowColour = 0x80000005;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kCyan = 0xFFFF00;

// Twelve questions; question 3 has only the answers a and b.
class Form1AnsweringTest : public ExamFixture {
protected:
    void SetUp() override {
        std::vector<QuestionSource> questions;
        for (int n = 1; n <= 12; ++n) {
            // FixtureQuestion(n) gives texts such as "Question n" and answers "An" to "Dn", which
            // the box assertions below rely on.
            questions.push_back(FixtureQuestion(n));
        }
        questions[2].answerC = "";
        questions[2].answerD = "";
        WritePaper(questions);
    }

    // Texts of the four answer boxes, a to d, in screen order.
    QStringList Boxes(const Form1& form) {
        return {form.RichTextBox2->toPlainText(), form.RichTextBox3->toPlainText(),
                form.RichTextBox4->toPlainText(), form.RichTextBox5->toPlainText()};
    }

    // Sets the current question and the letter its correct answer is shown under, then redraws,
    // bypassing navigation.
    void Show(Form1& form, int position, const char* shown) {
        exam().CurrentQuestion = static_cast<int16_t>(position);
        exam().ShownCorrectLetter[static_cast<std::size_t>(position)] = shown;
        form.ShowQuestion();
    }
};

TEST_F(Form1AnsweringTest, BeforeStartEveryHandlerAsksForStart) {
    Form1& form = Open();
    // Covers both direct handler calls and real mouse clicks; each must add exactly one "Please
    // click 'Start'" message and change no state.
    const std::vector<std::function<void()>> handlers = {
        [&] { form.Command1_Click(); },
        [&] { form.Command2_Click(); },
        [&] { form.Command3_Click(); },
        [&] { form.Command4_Click(); },
        [&] { form.Label20_Click(); },
        [&] { form.Label21_Click(); },
        [&] { form.Text7_Click(4); },
        [&] { form.Label22_Click(); },
        [&] { QTest::mouseClick(form.Command2, Qt::LeftButton); },
        [&] { QTest::mouseClick(form.Label21, Qt::LeftButton); },
        [&] { QTest::mouseClick(form.Text7[1], Qt::LeftButton); }};
    for (std::size_t n = 0; n < handlers.size(); ++n) {
        handlers[n]();
        ASSERT_EQ(platform.messages.size(), n + 1) << n;
        EXPECT_EQ(platform.messages[n], "Please click 'Start' to proceed.") << n;
    }
    EXPECT_EQ(exam().CurrentQuestion, 0);
    EXPECT_EQ(exam().CandidateAnswer[0], "");
    EXPECT_EQ(exam().TagState[0], 0);

    // Finish before Start gives its own message rather than the Start prompt.
    form.Label17_Click();
    EXPECT_EQ(platform.messages.back(),
              " Click Start and answer questions before clicking Finish.");
}

TEST_F(Form1AnsweringTest, StartShowsTheFirstQuestionAndASecondStartOnlySaysSo) {
    Form1& form = Open();
    QTest::mouseClick(form.Label16, Qt::LeftButton);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(exam().TestStarted, 1);
    EXPECT_TRUE(form.Timer1->isActive());
    // The countdown ticks every 7.5 s, that is 0.125 minutes a tick.
    EXPECT_EQ(form.Timer1->interval(), 7500);
    EXPECT_EQ(form.RichTextBox1->toPlainText(), "Question 1");
    EXPECT_EQ(form.Label4->text(), "1");
    // Twelve questions at 1 point at two minutes each make 24 minutes.
    EXPECT_EQ(form.Label5->text(), "24");
    EXPECT_EQ(BackColorOf(form.Text7[0]), kCyan);

    form.Timer1_Timer();
    form.Label16_Click();
    form.Label18_Click();
    EXPECT_EQ(platform.messages, (std::vector<std::string>{"The exam has already started ",
                                                           "The exam has already started "}));
    // A second Start does not reset the time: one tick leaves 23.875, shown "23.9".
    EXPECT_EQ(exam().ElapsedMinutes, 0.125); // the countdown went on
    EXPECT_EQ(form.Label5->text(), "23.9");
}

TEST_F(Form1AnsweringTest, TheSwapRuleFillsTheAnswerBoxes) {
    Form1& form = OpenAndStart();
    // The correct "a" text moves to box c and box c's text moves to box a; b and d stay put.
    Show(form, 0, "c"); // correct "a"
    EXPECT_EQ(Boxes(form), (QStringList{"C1", "B1", "A1", "D1"}));
    exam().CorrectLetter[1] = "d";
    // When the shown letter is the correct one, no box moves.
    Show(form, 1, "d");
    EXPECT_EQ(Boxes(form), (QStringList{"A2", "B2", "C2", "D2"}));
    EXPECT_TRUE(form.RichTextBox5->isVisibleTo(&form));
    EXPECT_EQ(form.RichTextBox3->geometry(), TwipsRect(1920, 4560, 6615, 975));
    EXPECT_EQ(form.Label4->text(), "2");
    EXPECT_EQ(exam().LastShownQuestion, 1);
}

TEST_F(Form1AnsweringTest, ATwoAnswerQuestionUsesTheThreeAnswerLayout) {
    Form1& form = OpenAndStart();
    // Showing the correct answer under c puts A3 in box c and the empty C3 in box a, so boxes a to
    // c are used with the taller three-answer geometry.
    Show(form, 2, "c"); // correct "a", answers c and d empty
    EXPECT_EQ(Boxes(form), (QStringList{"", "B3", "A3", ""}));
    EXPECT_TRUE(form.Command1->isEnabled());
    EXPECT_TRUE(form.Command3->isEnabled());
    EXPECT_FALSE(form.RichTextBox5->isVisibleTo(&form));
    EXPECT_FALSE(form.Command4->isVisibleTo(&form));
    EXPECT_EQ(form.RichTextBox2->geometry(), TwipsRect(1920, 3600, 6615, 1335));
    EXPECT_EQ(form.RichTextBox3->geometry(), TwipsRect(1920, 4900, 6615, 1300));
    EXPECT_EQ(form.RichTextBox4->geometry(), TwipsRect(1920, 6200, 6615, 1300));
    EXPECT_EQ(form.Command2->geometry(), TwipsRect(8520, 4900, 615, 1300));
    EXPECT_EQ(form.Command3->geometry(), TwipsRect(8520, 6200, 615, 1300));

    // Under b, A3 and B3 swap; box c is now empty and its button is disabled.
    Show(form, 2, "b");
    EXPECT_EQ(Boxes(form), (QStringList{"B3", "A3", "", ""}));
    EXPECT_FALSE(form.Command3->isEnabled());

    // Back on a four-answer question everything returns.
    Show(form, 3, "a");
    EXPECT_TRUE(form.Command3->isEnabled());
    EXPECT_TRUE(form.Command4->isVisibleTo(&form));
    EXPECT_EQ(form.Command3->geometry(), TwipsRect(8520, 5520, 615, 975));
}

TEST_F(Form1AnsweringTest, AnswerClearAndAnswerAgain) {
    Form1& form = OpenAndStart();
    // Choosing b marks the number box and the chosen text box in green with coloured text; other
    // boxes keep white.
    QTest::mouseClick(form.Command2, Qt::LeftButton);
    EXPECT_EQ(exam().CandidateAnswer[0], "b");
    EXPECT_EQ(BackColorOf(form.Text7[0]), kGreen);
    EXPECT_EQ(BackColorOf(form.RichTextBox3), kGreen);
    EXPECT_EQ(ForeColorOf(form.RichTextBox3), 0xFF0000u);
    EXPECT_EQ(BackColorOf(form.RichTextBox2), 0xFFFFFFu);
    EXPECT_EQ(ForeColorOf(form.RichTextBox2), 0x80000012u);

    // Any answer click on an answered question clears the answer first, so this clears b instead
    // of choosing a.
    form.Command1_Click(); // clears, whatever the box
    EXPECT_EQ(exam().CandidateAnswer[0], "");
    EXPECT_EQ(BackColorOf(form.Text7[0]), kWindowColour);
    for (QPlainTextEdit* box :
         {form.RichTextBox2, form.RichTextBox3, form.RichTextBox4, form.RichTextBox5}) {
        EXPECT_EQ(BackColorOf(box), 0xFFFFFFu);
    }
    // With nothing chosen, the same click now records a.
    form.Command1_Click();
    EXPECT_EQ(exam().CandidateAnswer[0], "a");
    EXPECT_EQ(BackColorOf(form.RichTextBox2), kGreen);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(Form1AnsweringTest, ATaggedQuestionShowsAStarInBoldDarkRedAndAnAnswerRemovesIt) {
    Form1& form = OpenAndStart();
    form.Text7_Click(11);
    // Tagging question 12 adds a star, dark red and bold; 9 is the tagged state.
    QTest::mouseClick(form.Label22, Qt::LeftButton);
    EXPECT_EQ(form.Text7[11]->text(), "12*");
    EXPECT_EQ(ForeColorOf(form.Text7[11]), 0x0000C0u);
    EXPECT_TRUE(form.Text7[11]->font().bold());
    EXPECT_EQ(exam().TagState[11], 9);

    // A second tag click untags it and leaves state 8.
    form.Label22_Click();
    EXPECT_EQ(form.Text7[11]->text(), "12");
    EXPECT_EQ(ForeColorOf(form.Text7[11]), 0x000000u);
    EXPECT_FALSE(form.Text7[11]->font().bold());
    EXPECT_EQ(exam().TagState[11], 8);

    form.Label22_Click();
    // Answering a tagged question removes the star and the bold and resets the state to 8.
    form.Command1_Click();
    EXPECT_EQ(exam().CandidateAnswer[11], "a");
    EXPECT_EQ(form.Text7[11]->text(), "12");
    EXPECT_FALSE(form.Text7[11]->font().bold());
    EXPECT_EQ(BackColorOf(form.Text7[11]), kGreen);
    EXPECT_EQ(exam().TagState[11], 8);
}

TEST_F(Form1AnsweringTest, PreviousOnTheFirstAndNextOnTheLastChangeNothing) {
    Form1& form = OpenAndStart();
    // On question 1, Previous leaves the index at 0; on question 12, Next leaves it at 11.
    form.Label20_Click();
    EXPECT_EQ(exam().CurrentQuestion, 0);
    EXPECT_EQ(form.Label4->text(), "1");
    form.Text7_Click(11);
    form.Label21_Click();
    EXPECT_EQ(exam().CurrentQuestion, 11);
    EXPECT_EQ(form.RichTextBox1->toPlainText(), "Question 12");
    EXPECT_EQ(BackColorOf(form.Text7[11]), kCyan);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(Form1AnsweringTest, NumberBoxesShowAnsweredLeftAndCurrentQuestions) {
    Form1& form = OpenAndStart();
    form.Command1_Click();
    // Leaving an answered question turns its box green; the new current box is cyan.
    QTest::mouseClick(form.Label21, Qt::LeftButton); // to 2, leaving an answered 1
    EXPECT_EQ(BackColorOf(form.Text7[0]), kGreen);
    EXPECT_EQ(BackColorOf(form.Text7[1]), kCyan);
    form.Label21_Click(); // to 3, leaving an unanswered 2
    EXPECT_EQ(BackColorOf(form.Text7[1]), kWindowColour);
    EXPECT_EQ(BackColorOf(form.Text7[2]), kCyan);
    form.Command2_Click(); // answered while shown: green at once
    EXPECT_EQ(BackColorOf(form.Text7[2]), kGreen);
    // Clicking the current question's own number briefly marks it answered, then makes it current
    // again.
    form.Text7_Click(2); // its own number: answered, then current again
    EXPECT_EQ(BackColorOf(form.Text7[2]), kCyan);
    QTest::mouseClick(form.Text7[6], Qt::LeftButton);
    EXPECT_EQ(exam().CurrentQuestion, 6);
    EXPECT_EQ(BackColorOf(form.Text7[2]), kGreen);
    EXPECT_EQ(BackColorOf(form.Text7[6]), kCyan);
    // Leaving the unanswered question 7 returns its box to the window colour.
    form.Label20_Click();
    EXPECT_EQ(BackColorOf(form.Text7[6]), kWindowColour);
    EXPECT_EQ(BackColorOf(form.Text7[5]), kCyan);
    EXPECT_EQ(form.Label4->text(), "6");
    // Boxes never visited keep their designed colour.
    EXPECT_EQ(BackColorOf(form.Text7[9]), kWindowColour);
    EXPECT_TRUE(platform.messages.empty());
}

class Form1PointsTest : public ExamFixture {};

// "Points for this Question:" tells the points of the question on screen, however it was
// reached; before Start it keeps its designed "1".
TEST_F(Form1PointsTest, ThePointsLabelShowsThePointsOfTheQuestionOnScreen) {
    // Question 4's points are padded with spaces, which must show trimmed as "3".
    WritePaper({FixtureQuestion(1, "2"), FixtureQuestion(2, "3"), FixtureQuestion(3, "1"),
                FixtureQuestion(4, " 3 ")});
    Form1& form = Open();
    QStringList shown{form.Label8->text()};
    // Clicks a control and records what the points label shows afterwards.
    const auto click = [&](QWidget* control) {
        QTest::mouseClick(control, Qt::LeftButton);
        shown << form.Label8->text();
    };
    click(form.Label16);  // Start: question 1
    click(form.Label21);  // Next: 2
    click(form.Label21);  // 3
    click(form.Command2); // an answer shows question 3 again
    click(form.Text7[3]); // 4
    click(form.Label20);  // Previous: 3
    click(form.Text7[0]); // 1
    // The first "1" is the designed text before Start; the rest follow the questions reached: 2,
    // 3, 1, 1, 3, 1, 2.
    EXPECT_EQ(shown, (QStringList{"1", "2", "3", "1", "1", "3", "1", "2"}));
    EXPECT_TRUE(platform.messages.empty());
}

} // namespace
} // namespace corvane::test
