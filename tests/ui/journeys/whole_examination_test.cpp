#include "core/exam/countdown.h"
#include "tests/support/bank_snapshot.h"
#include "tests/ui/sample_bank_fixture.h"
#include "ui/common/clickable_label.h"
#include "ui/figures/figure_window.h"
#include "ui/results/references_window.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTest>

namespace corvane::test {
namespace {

// The candidate's plan per paper position: right, wrong, left blank, in turn.
char Plan(int position) {
    return "rw-"[position % 3];
}

const char* Verdict(char plan) {
    return plan == 'r' ? "Correct" : plan == 'w' ? "Wrong" : "No Attempt";
}

// One whole examination on the sample bank through the real windows, from the test selection
// to the result window, the review, the report and End, and the next examination after it.
class WholeExaminationJourneyTest : public SampleBankFixture {
protected:
    void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

    // Answers the question on screen as planned.
    void AnswerAsPlanned(ExamWindow& form, int position) {
        const std::string& correct = exam().ShownCorrectLetter[static_cast<std::size_t>(position)];
        const std::array<QPushButton*, 4> buttons = {form.answerButtons[0], form.answerButtons[1],
                                                     form.answerButtons[2], form.answerButtons[3]};
        const int right = AnswerBoxIndex(correct);
        if (Plan(position) == 'r') {
            Click(buttons[static_cast<std::size_t>(right)]);
        } else if (Plan(position) == 'w') {
            Click(buttons[static_cast<std::size_t>((right + 1) % 3)]);
        }
    }
};

TEST_F(WholeExaminationJourneyTest, AnExaminationFromTheChoiceOfTestToTheNextOne) {
    const BankSnapshot before = SnapshotOf(bank.root().native());
    ExamWindow& form =
        Choose(QStringLiteral("PPL Aeroplane"), QStringLiteral("PPL Mock Examination"));
    EXPECT_EQ(form.minutesLabel->text(), "120");
    Click(form.startButton); // Start
    const int questions = PaperLength(exam());
    ASSERT_GT(questions, kRowsPerPage) << "the mock examination fills two result pages";

    // Questions 1 to 6 one after the other with Next, the rest through the number list.
    for (int i = 0; i < questions; ++i) {
        if (i > 0 && i < 6) {
            Click(form.nextButton);
        } else {
            Click(form.numberBoxes[static_cast<std::size_t>(i)]);
        }
        ASSERT_EQ(exam().CurrentQuestion, i);
        EXPECT_EQ(form.questionNumberLabel->text(), QString::number(i + 1));
        AnswerAsPlanned(form, i);
    }
    Click(form.previousButton); // Previous
    EXPECT_EQ(exam().CurrentQuestion, questions - 2);

    // Tag a question, and take the tag off again.
    Click(form.tagButton);
    EXPECT_EQ(form.numberBoxes[static_cast<std::size_t>(questions - 2)]->text(),
              QString::number(questions - 1) + "*");
    Click(form.tagButton);
    EXPECT_EQ(form.numberBoxes[static_cast<std::size_t>(questions - 2)]->text(),
              QString::number(questions - 1));

    // A figure of the first question that has one.
    int withFigure = -1;
    for (int i = 0; i < questions && withFigure < 0; ++i) {
        Click(form.numberBoxes[static_cast<std::size_t>(i)]);
        if (form.figureList->count() > 0) {
            withFigure = i;
        }
    }
    ASSERT_GE(withFigure, 0) << "no question of the paper has a figure";
    form.figureList->setCurrentIndex(0);
    form.OnFigureChosen();
    ASSERT_NE(session.Get<FigureWindow>(), nullptr);
    EXPECT_TRUE(session.Get<FigureWindow>()->isVisible());
    EXPECT_FALSE(session.Get<FigureWindow>()->picture->pixmap().isNull());

    ResultWindow& results = FinishAndGetResult(form);
    EXPECT_TRUE(form.isVisible()); // behind the result window

    // Page 1, then page 2 with the rest of the paper, then page 1 again.
    int marks = 0;
    for (int i = 0; i < questions; ++i) {
        if (Plan(i) == 'r') {
            marks += std::stoi(exam().QuestionPoints[static_cast<std::size_t>(i)]);
        }
    }
    EXPECT_EQ(results.marksLabel->text(), QString::number(marks));
    EXPECT_EQ(results.possibleMarksLabel->text(), "60");
    for (int r = 0; r < kRowsPerPage; ++r) {
        const auto row = static_cast<std::size_t>(r);
        EXPECT_EQ(results.numberCells[row]->text(), "    " + QString::number(r + 1));
        EXPECT_EQ(results.resultCells[row]->text(), Verdict(Plan(r))) << "row " << r + 1;
        EXPECT_EQ(results.bankNoCells[row]->text(), QString::number(exam().QuestionBankNo[row]));
    }
    Click(results.nextPageButton); // Next Page
    for (int r = 0; r < kRowsPerPage; ++r) {
        const auto row = static_cast<std::size_t>(r);
        const int position = kRowsPerPage + r;
        EXPECT_EQ(results.resultCells[row]->text(),
                  position < questions ? Verdict(Plan(position)) : "")
            << "row " << position + 1;
    }
    EXPECT_TRUE(results.firstPageButton->isVisible());
    Click(results.firstPageButton); // First Page
    EXPECT_EQ(results.numberCells[0]->text(), "1");

    // The review of the question with the figure, with its figure lists.
    if (withFigure >= kRowsPerPage) {
        Click(results.nextPageButton);
    }
    results.OnAreaClicked(withFigure % kRowsPerPage);
    ASSERT_NE(session.Get<ReferencesWindow>(), nullptr);
    ReferencesWindow& references = *session.Get<ReferencesWindow>();
    EXPECT_TRUE(references.isVisible());
    EXPECT_GT(references.questionFigureList->count(), 0);
    EXPECT_EQ(references.questionPane->toPlainText().isEmpty(), false);
    EXPECT_EQ(references.yourAnswerBox->text().startsWith(
                  Plan(withFigure) == '-' ? "You did not" : "Your answer was"),
              true);

    // The report lists every question not answered correctly.
    Click(results.printButton);
    int reportRows = 0;
    for (const std::string& operation : platform.printed) {
        reportRows +=
            operation.rfind("text 9200 ", 0) == 0 && operation != "text 9200 2500 'Reason'";
    }
    int notCorrect = 0;
    for (int i = 0; i < questions; ++i) {
        notCorrect += Plan(i) != 'r';
    }
    EXPECT_EQ(reportRows, notCorrect);
    EXPECT_EQ(platform.printed.back(), "end");

    // End: the next examination starts from empty tables with its whole time.
    Click(results.endButton);
    ASSERT_NE(session.Get<TestSelection>(), nullptr);
    EXPECT_TRUE(session.Get<TestSelection>()->isVisible());
    EXPECT_NE(session.Get<FigureWindow>(), nullptr);     // the figure window stays open
    EXPECT_NE(session.Get<ReferencesWindow>(), nullptr); // and so does the references window
    ExamWindow& next =
        Choose(QStringLiteral("PPL Aeroplane"), QStringLiteral("Principles of Flight"));
    EXPECT_NE(&next, &form);
    EXPECT_EQ(next.minutesLabel->text(), "40");
    Click(next.startButton);
    next.OnCountdownTick();
    EXPECT_EQ(next.minutesLabel->text(), "39.9");
    EXPECT_EQ(next.countdownBar->value(), 0);
    const int secondLength = PaperLength(exam());
    for (int i = 0; i < static_cast<int>(kPaperCapacity); ++i) {
        const auto position = static_cast<std::size_t>(i);
        EXPECT_EQ(exam().CandidateAnswer[position], "") << i;
        EXPECT_EQ(state->results.QuestionResult[position], "") << i;
        EXPECT_EQ(exam().QuestionText[position].empty(), i >= secondLength) << i;
    }
    EXPECT_EQ(state->results.QuestionCount, 0);

    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(SnapshotOf(bank.root().native()), before); // figures masked again, nothing written
}

} // namespace
} // namespace corvane::test
