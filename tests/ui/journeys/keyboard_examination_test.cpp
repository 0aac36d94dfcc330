#include "tests/ui/keys.h"
#include "tests/ui/sample_bank_fixture.h"
#include "ui/common/clickable_label.h"
#include "ui/exam/finish_confirmation.h"
#include "ui/figures/figure_window.h"
#include "ui/results/references_window.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTimer>

namespace corvane::test {
namespace {

constexpr std::array<Qt::Key, 4> kAnswerKeys = {Qt::Key_A, Qt::Key_B, Qt::Key_C, Qt::Key_D};

// A whole examination of the sample bank sat with the keys alone, from the first key in the
// exam window to End in the result window; the tables are only read, to choose the keys.
class KeyboardExaminationJourneyTest : public SampleBankFixture {
protected:
    // Tab until `button` of a small window has the focus, then Space.
    void TabAndPress(QWidget& window, QWidget* button) {
        for (int n = 0; n < 8 && FocusedControl(window) != button; ++n) {
            PressKey(window, Qt::Key_Tab);
        }
        ASSERT_EQ(FocusedControl(window), button) << "Tab never reached the button";
        PressKey(window, Qt::Key_Space);
    }

    void GoTo(ExamWindow& form, int position) {
        TypeNumber(form, position + 1);
        PressKey(form, Qt::Key_Return);
        ASSERT_EQ(exam().CurrentQuestion, position);
    }
};

TEST_F(KeyboardExaminationJourneyTest, AWholePaperFromStartToEnd) {
    ExamWindow& form =
        Choose(QStringLiteral("PPL Aeroplane"), QStringLiteral("PPL Full Theory Paper"));
    PressKey(form, Qt::Key_B); // before Start: the refusal a click gets
    EXPECT_EQ(platform.messages, std::vector<std::string>{"Please click 'Start' to proceed."});
    platform.messages.clear();

    PressKey(form, Qt::Key_S);
    ASSERT_EQ(exam().TestStarted, 1);
    const int questions = PaperLength(exam());
    ASSERT_GT(questions, 10);

    // Every third question wrong, every fifth left blank, the others right; Next in between.
    int marks = 0;
    for (int i = 0; i < questions; ++i) {
        ASSERT_EQ(exam().CurrentQuestion, i);
        const auto position = static_cast<std::size_t>(i);
        const int shown = AnswerBoxIndex(exam().ShownCorrectLetter[position]);
        if (i % 5 != 4) {
            const int box = i % 3 == 2 ? (shown + 1) % 3 : shown;
            marks += box == shown ? std::stoi(exam().QuestionPoints[position]) : 0;
            PressKey(form, kAnswerKeys[static_cast<std::size_t>(box)]);
            EXPECT_EQ(exam().CandidateAnswer[position],
                      AnswerLetter(static_cast<std::size_t>(box)));
        }
        PressKey(form, i % 2 ? Qt::Key_Right : Qt::Key_PageDown);
    }
    EXPECT_EQ(exam().CurrentQuestion, questions - 1);

    // A tag on question 2, and back by Previous.
    GoTo(form, 1);
    PressKey(form, Qt::Key_T);
    EXPECT_EQ(exam().TagState[1], kTagged);
    PressKey(form, Qt::Key_Left);
    EXPECT_EQ(exam().CurrentQuestion, 0);

    // The first figure of the first question that has one.
    int withFigures = 0;
    while (form.figureList->count() == 0) {
        ASSERT_LT(++withFigures, questions) << "no question of the paper has figures";
        PressKey(form, Qt::Key_Right);
    }
    PressKey(form, Qt::Key_G);
    QWidget* list = QApplication::activePopupWidget();
    ASSERT_NE(list, nullptr);
    PressKey(*list, Qt::Key_Down);
    PressKey(*list, Qt::Key_Return);
    ASSERT_NE(session.Get<FigureWindow>(), nullptr);
    EXPECT_TRUE(session.Get<FigureWindow>()->isVisible());
    EXPECT_EQ(state->figures.ChosenFigure, "0");

    // Finish: the tag first ("Cancel all Tags"), then "Get Result".
    PressKey(form, Qt::Key_F);
    ASSERT_NE(session.Get<FinishWithTags>(), nullptr);
    ASSERT_TRUE(session.Get<FinishWithTags>()->isVisible());
    TabAndPress(*session.Get<FinishWithTags>(), session.Get<FinishWithTags>()->okButton);
    EXPECT_EQ(exam().TagState[1], kUntagged);
    PressKey(form, Qt::Key_F);
    ASSERT_NE(session.Get<FinishWithTimeLeft>(), nullptr);
    ASSERT_TRUE(session.Get<FinishWithTimeLeft>()->isVisible());
    TabAndPress(*session.Get<FinishWithTimeLeft>(), session.Get<FinishWithTimeLeft>()->okButton);
    ASSERT_NE(session.Get<ResultWindow>(), nullptr);
    ResultWindow& results = *session.Get<ResultWindow>();
    EXPECT_EQ(results.marksLabel->text(), QString::number(marks));

    // Review of question 3, wrong, and back.
    for (int n = 0; n < 3; ++n) {
        PressKey(results, Qt::Key_Down);
    }
    PressKey(results, Qt::Key_Return);
    ASSERT_NE(session.Get<ReferencesWindow>(), nullptr);
    ReferencesWindow& references = *session.Get<ReferencesWindow>();
    EXPECT_TRUE(references.isVisible());
    EXPECT_EQ(state->results.ReviewedRow, 2);
    EXPECT_TRUE(references.yourAnswerBox->text().startsWith("Your answer was: ("));
    PressKey(references, Qt::Key_Escape);
    EXPECT_EQ(session.Get<ReferencesWindow>(), nullptr);

    PressKey(results, Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(session.Get<ResultWindow>() == nullptr);
    EXPECT_EQ(session.Get<ExamWindow>(), nullptr);
    ASSERT_NE(session.Get<TestSelection>(), nullptr);
    EXPECT_EQ(exam().TestStarted, 0);
    EXPECT_TRUE(platform.messages.empty());
}

} // namespace
} // namespace corvane::test
