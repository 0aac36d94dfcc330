/*
 * Drives the exam window through Start, answering, tagging and moving between questions, then
 * checks the exam record the window writes back and what its controls show. Each test opens the
 * window on a paper written by the fixture. Open leaves the exam unstarted, and OpenAndStart gets
 * past Start. Handlers are either called directly or reached by simulated mouse clicks, and
 * results are read through exam(). Every message the window raises is collected in
 * platform.messages, so an empty list means no message was shown.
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

// Expected colours as BackColorOf and ForeColorOf report them. A number box that is unanswered or
// never visited keeps kWindowColour, an answered one turns kGreen, and the one on screen is kCyan.
constexpr uint32_t kWindowColour = 0x80000005;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kCyan = 0xFFFF00;

// Twelve questions; question 3 has only the answers a and b.
class ExamWindowAnsweringTest : public ExamFixture {
protected:
    void SetUp() override {
        std::vector<QuestionSource> questions;
        // Questions are numbered from 1 here but stored from index 0, so question n sits at
        // questions[n - 1].
        for (int n = 1; n <= 12; ++n) {
            questions.push_back(FixtureQuestion(n));
        }
        questions[2].answerC = "";
        questions[2].answerD = "";
        WritePaper(questions);
    }

    // Reads the four answer panes in box order a to d, so a whole swap result can be compared in
    // one expectation.
    QStringList Boxes(const ExamWindow& form) {
        return {form.answerPanes[0]->toPlainText(), form.answerPanes[1]->toPlainText(),
                form.answerPanes[2]->toPlainText(), form.answerPanes[3]->toPlainText()};
    }

    // Skips navigation: it sets the current question and the letter box the correct answer is
    // shown in, then asks the window to redraw. For example, Show(form, 0, "c") with correct
    // answer a puts A1 in box c and C1 in box a.
    void Show(ExamWindow& form, int position, const char* shown) {
        exam().CurrentQuestion = static_cast<int16_t>(position);
        exam().ShownCorrectLetter[static_cast<std::size_t>(position)] = shown;
        form.ShowQuestion();
    }
};

TEST_F(ExamWindowAnsweringTest, BeforeStartEveryHandlerAsksForStart) {
    ExamWindow& form = Open();
    // Covers every answer, navigation, number-box and tag entry point, called directly and also
    // through real clicks on controls.
    const std::vector<std::function<void()>> handlers = {
        [&] { form.OnAnswerClicked(0); },
        [&] { form.OnAnswerClicked(1); },
        [&] { form.OnAnswerClicked(2); },
        [&] { form.OnAnswerClicked(3); },
        [&] { form.OnPreviousClicked(); },
        [&] { form.OnNextClicked(); },
        [&] { form.OnNumberBoxClicked(4); },
        [&] { form.OnTagClicked(); },
        [&] { QTest::mouseClick(form.answerButtons[1], Qt::LeftButton); },
        [&] { QTest::mouseClick(form.nextButton, Qt::LeftButton); },
        [&] { QTest::mouseClick(form.numberBoxes[1], Qt::LeftButton); }};
    // Checking the count after each handler shows that each one adds exactly one message, neither
    // none nor two. The streamed n names the failing handler.
    for (std::size_t n = 0; n < handlers.size(); ++n) {
        handlers[n]();
        ASSERT_EQ(platform.messages.size(), n + 1) << n;
        EXPECT_EQ(platform.messages[n], "Please click 'Start' to proceed.") << n;
    }
    // The refusals leave the exam untouched: it is still on the first question, with no answer and
    // a TagState of 0.
    EXPECT_EQ(exam().CurrentQuestion, 0);
    EXPECT_EQ(exam().CandidateAnswer[0], "");
    EXPECT_EQ(exam().TagState[0], 0);

    // Finish before Start has its own wording, and the expectation keeps its leading space.
    form.OnFinishClicked();
    EXPECT_EQ(platform.messages.back(),
              " Click Start and answer questions before clicking Finish.");
}

TEST_F(ExamWindowAnsweringTest, StartShowsTheFirstQuestionAndASecondStartOnlySaysSo) {
    ExamWindow& form = Open();
    QTest::mouseClick(form.startButton, Qt::LeftButton);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(exam().TestStarted, 1);
    EXPECT_TRUE(form.countdownTimer->isActive());
    // A tick is 7.5 seconds, and each tick takes 0.125 minutes off the 24 this paper starts with.
    EXPECT_EQ(form.countdownTimer->interval(), 7500);
    EXPECT_EQ(form.questionPane->toPlainText(), "Question 1");
    EXPECT_EQ(form.questionNumberLabel->text(), "1");
    EXPECT_EQ(form.minutesLabel->text(), "24");
    // The first question's number box is marked current at once.
    EXPECT_EQ(BackColorOf(form.numberBoxes[0]), kCyan);

    // This tick before the second Start shows that the countdown runs on: 24 − 0.125 = 23.875,
    // shown to one decimal as 23.9.
    form.OnCountdownTick();
    form.OnStartClicked();
    // The lower part of the Start control refuses just as the button does, so two identical
    // messages are expected.
    QTest::mouseClick(form.startLowerPart, Qt::LeftButton);
    EXPECT_EQ(platform.messages, (std::vector<std::string>{"The exam has already started ",
                                                           "The exam has already started "}));
    EXPECT_EQ(exam().ElapsedMinutes, 0.125); // the countdown went on
    EXPECT_EQ(form.minutesLabel->text(), "23.9");
}

TEST_F(ExamWindowAnsweringTest, TheSwapRuleFillsTheAnswerBoxes) {
    ExamWindow& form = OpenAndStart();
    Show(form, 0, "c"); // correct "a"
    // Shown letter c swaps boxes a and c: C1 goes to box a and the correct A1 to box c, while b
    // and d stay in place.
    EXPECT_EQ(Boxes(form), (QStringList{"C1", "B1", "A1", "D1"}));
    // Making d correct and showing it in d is the no-swap case, so the bank's order comes through
    // unchanged.
    exam().CorrectLetter[1] = "d";
    Show(form, 1, "d");
    EXPECT_EQ(Boxes(form), (QStringList{"A2", "B2", "C2", "D2"}));
    // A four-answer question keeps box d visible and uses the four-box layout, where box b has
    // this TwipsRect.
    EXPECT_TRUE(form.answerPanes[3]->isVisibleTo(&form));
    EXPECT_EQ(form.answerPanes[1]->geometry(), TwipsRect(1920, 4560, 6615, 975));
    EXPECT_EQ(form.questionNumberLabel->text(), "2");
    // LastShownQuestion follows the question ShowQuestion drew, counted from zero.
    EXPECT_EQ(exam().LastShownQuestion, 1);
}

TEST_F(ExamWindowAnsweringTest, ATwoAnswerQuestionUsesTheThreeAnswerLayout) {
    ExamWindow& form = OpenAndStart();
    Show(form, 2, "c"); // correct "a", answers c and d empty
    // Swapping a with the empty c leaves box a blank, yet its button stays enabled. Empty box d is
    // hidden together with its button.
    EXPECT_EQ(Boxes(form), (QStringList{"", "B3", "A3", ""}));
    EXPECT_TRUE(form.answerButtons[0]->isEnabled());
    EXPECT_TRUE(form.answerButtons[2]->isEnabled());
    EXPECT_FALSE(form.answerPanes[3]->isVisibleTo(&form));
    EXPECT_FALSE(form.answerButtons[3]->isVisibleTo(&form));
    // The three-answer layout stretches the three boxes downward, each taller than the 975 of the
    // four-box layout. They start at 3600, 4900 and 6200, with their buttons beside them at 8520.
    EXPECT_EQ(form.answerPanes[0]->geometry(), TwipsRect(1920, 3600, 6615, 1335));
    EXPECT_EQ(form.answerPanes[1]->geometry(), TwipsRect(1920, 4900, 6615, 1300));
    EXPECT_EQ(form.answerPanes[2]->geometry(), TwipsRect(1920, 6200, 6615, 1300));
    EXPECT_EQ(form.answerButtons[1]->geometry(), TwipsRect(8520, 4900, 615, 1300));
    EXPECT_EQ(form.answerButtons[2]->geometry(), TwipsRect(8520, 6200, 615, 1300));

    Show(form, 2, "b");
    EXPECT_EQ(Boxes(form), (QStringList{"B3", "A3", "", ""}));
    // Showing the correct answer in b instead leaves box c blank, and then button c is disabled.
    EXPECT_FALSE(form.answerButtons[2]->isEnabled());

    // Back on a four-answer question everything returns.
    Show(form, 3, "a");
    // Moving to a four-answer question re-enables button c, shows button d again and restores the
    // four-box geometry.
    EXPECT_TRUE(form.answerButtons[2]->isEnabled());
    EXPECT_TRUE(form.answerButtons[3]->isVisibleTo(&form));
    EXPECT_EQ(form.answerButtons[2]->geometry(), TwipsRect(8520, 5520, 615, 975));
}

TEST_F(ExamWindowAnsweringTest, AnswerClearAndAnswerAgain) {
    ExamWindow& form = OpenAndStart();
    // Choosing b records the letter. Question 1's box turns green, and the chosen pane turns green
    // with red text, while the other panes keep their white ground.
    QTest::mouseClick(form.answerButtons[1], Qt::LeftButton);
    EXPECT_EQ(exam().CandidateAnswer[0], "b");
    EXPECT_EQ(BackColorOf(form.numberBoxes[0]), kGreen);
    EXPECT_EQ(BackColorOf(form.answerPanes[1]), kGreen);
    EXPECT_EQ(ForeColorOf(form.answerPanes[1]), 0xFF0000u);
    EXPECT_EQ(BackColorOf(form.answerPanes[0]), 0xFFFFFFu);
    EXPECT_EQ(ForeColorOf(form.answerPanes[0]), 0x80000012u);

    form.OnAnswerClicked(0); // clears, whatever the box
    EXPECT_EQ(exam().CandidateAnswer[0], "");
    // Clearing returns the number box to kWindowColour and every pane to white.
    EXPECT_EQ(BackColorOf(form.numberBoxes[0]), kWindowColour);
    for (QPlainTextEdit* box :
         {form.answerPanes[0], form.answerPanes[1], form.answerPanes[2], form.answerPanes[3]}) {
        EXPECT_EQ(BackColorOf(box), 0xFFFFFFu);
    }
    // The same click now answers, because no answer is held any more; this time it records a.
    form.OnAnswerClicked(0);
    EXPECT_EQ(exam().CandidateAnswer[0], "a");
    EXPECT_EQ(BackColorOf(form.answerPanes[0]), kGreen);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(ExamWindowAnsweringTest, ATaggedQuestionShowsAStarInBoldDarkRedAndAnAnswerRemovesIt) {
    ExamWindow& form = OpenAndStart();
    // Box index 11 is question 12, the last one.
    form.OnNumberBoxClicked(11);
    QTest::mouseClick(form.tagButton, Qt::LeftButton);
    // Tagging appends a star and draws the number bold in 0x0000C0; TagState becomes 9.
    EXPECT_EQ(form.numberBoxes[11]->text(), "12*");
    EXPECT_EQ(ForeColorOf(form.numberBoxes[11]), 0x0000C0u);
    EXPECT_TRUE(form.numberBoxes[11]->font().bold());
    EXPECT_EQ(exam().TagState[11], 9);

    // A second Tag click untags: the star and the bold go, and TagState becomes 8 rather than the
    // 0 of a question never tagged.
    form.OnTagClicked();
    EXPECT_EQ(form.numberBoxes[11]->text(), "12");
    EXPECT_EQ(ForeColorOf(form.numberBoxes[11]), 0x000000u);
    EXPECT_FALSE(form.numberBoxes[11]->font().bold());
    EXPECT_EQ(exam().TagState[11], 8);

    // This tags the question again and then answers it. The answer removes the tag, leaving
    // TagState 8, a plain number and a green box.
    form.OnTagClicked();
    form.OnAnswerClicked(0);
    EXPECT_EQ(exam().CandidateAnswer[11], "a");
    EXPECT_EQ(form.numberBoxes[11]->text(), "12");
    EXPECT_FALSE(form.numberBoxes[11]->font().bold());
    EXPECT_EQ(BackColorOf(form.numberBoxes[11]), kGreen);
    EXPECT_EQ(exam().TagState[11], 8);
}

TEST_F(ExamWindowAnsweringTest, PreviousOnTheFirstAndNextOnTheLastChangeNothing) {
    ExamWindow& form = OpenAndStart();
    // Previous on question 1 and Next on question 12 keep the position and raise no message.
    form.OnPreviousClicked();
    EXPECT_EQ(exam().CurrentQuestion, 0);
    EXPECT_EQ(form.questionNumberLabel->text(), "1");
    form.OnNumberBoxClicked(11);
    form.OnNextClicked();
    EXPECT_EQ(exam().CurrentQuestion, 11);
    EXPECT_EQ(form.questionPane->toPlainText(), "Question 12");
    // Staying on question 12 keeps its box cyan.
    EXPECT_EQ(BackColorOf(form.numberBoxes[11]), kCyan);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(ExamWindowAnsweringTest, NumberBoxesShowAnsweredLeftAndCurrentQuestions) {
    ExamWindow& form = OpenAndStart();
    form.OnAnswerClicked(0);
    QTest::mouseClick(form.nextButton, Qt::LeftButton); // to 2, leaving an answered 1
    EXPECT_EQ(BackColorOf(form.numberBoxes[0]), kGreen);
    EXPECT_EQ(BackColorOf(form.numberBoxes[1]), kCyan);
    form.OnNextClicked(); // to 3, leaving an unanswered 2
    // Leaving an unanswered box sends it back to kWindowColour rather than leaving it cyan.
    EXPECT_EQ(BackColorOf(form.numberBoxes[1]), kWindowColour);
    EXPECT_EQ(BackColorOf(form.numberBoxes[2]), kCyan);
    form.OnAnswerClicked(1); // answered while shown: green at once
    EXPECT_EQ(BackColorOf(form.numberBoxes[2]), kGreen);
    form.OnNumberBoxClicked(2); // its own number: answered, then current again
    EXPECT_EQ(BackColorOf(form.numberBoxes[2]), kCyan);
    QTest::mouseClick(form.numberBoxes[6], Qt::LeftButton);
    EXPECT_EQ(exam().CurrentQuestion, 6);
    // Leaving answered question 3 makes its box green again.
    EXPECT_EQ(BackColorOf(form.numberBoxes[2]), kGreen);
    EXPECT_EQ(BackColorOf(form.numberBoxes[6]), kCyan);
    form.OnPreviousClicked();
    EXPECT_EQ(BackColorOf(form.numberBoxes[6]), kWindowColour);
    EXPECT_EQ(BackColorOf(form.numberBoxes[5]), kCyan);
    // The label shows the number counted from 1, so index 5 appears as 6.
    EXPECT_EQ(form.questionNumberLabel->text(), "6");
    // Boxes never visited keep their designed colour.
    EXPECT_EQ(BackColorOf(form.numberBoxes[9]), kWindowColour);
    EXPECT_TRUE(platform.messages.empty());
}

// A bare fixture, so each test writes its own paper, here with points per question.
class ExamWindowPointsTest : public ExamFixture {};

// "Points for this Question:" tells the points of the question on screen, however it was
// reached; before Start it keeps its designed "1".
TEST_F(ExamWindowPointsTest, ThePointsLabelShowsThePointsOfTheQuestionOnScreen) {
    // Points are given as text; the fourth question's " 3 " shows as a plain 3.
    WritePaper({FixtureQuestion(1, "2"), FixtureQuestion(2, "3"), FixtureQuestion(3, "1"),
                FixtureQuestion(4, " 3 ")});
    ExamWindow& form = Open();
    QStringList shown{form.pointsLabel->text()};
    // Each click appends the label's text after it, so shown records the label's history, starting
    // with its value before Start.
    const auto click = [&](QWidget* control) {
        QTest::mouseClick(control, Qt::LeftButton);
        shown << form.pointsLabel->text();
    };
    click(form.startButton);      // Start: question 1
    click(form.nextButton);       // Next: 2
    click(form.nextButton);       // 3
    click(form.answerButtons[1]); // an answer shows question 3 again
    click(form.numberBoxes[3]);   // 4
    click(form.previousButton);   // Previous: 3
    click(form.numberBoxes[0]);   // 1
    // Trace: 1 before Start, then 2, 3 and 1 for questions 1 to 3, 1 again after the answer, 3 for
    // question 4, 1 back on question 3, and 2 on question 1.
    EXPECT_EQ(shown, (QStringList{"1", "2", "3", "1", "1", "3", "1", "2"}));
    EXPECT_TRUE(platform.messages.empty());
}

} // namespace
} // namespace corvane::test
