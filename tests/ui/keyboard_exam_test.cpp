#include "tests/ui/keys.h"
#include "tests/ui/sample_bank_fixture.h"
#include "ui/common/clickable_label.h"
#include "ui/exam/dialog2.h"
#include "ui/figures/form4.h"
#include "ui/results/form3.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTimer>

namespace corvane::test {
namespace {

constexpr std::array<Qt::Key, 4> kAnswerKeys = {Qt::Key_A, Qt::Key_B, Qt::Key_C, Qt::Key_D};

// A whole examination of the sample bank sat with the keys alone, from the first key in the
// exam window to End in the result window; the tables are only read, to choose the keys.
class KeyboardExamTest : public SampleBankFixture {
protected:
    // Tab until `button` of a small window has the focus, then Space.
    void TabAndPress(QWidget& window, QWidget* button) {
        for (int n = 0; n < 8 && FocusedControl(window) != button; ++n) {
            PressKey(window, Qt::Key_Tab);
        }
        ASSERT_EQ(FocusedControl(window), button) << "Tab never reached the button";
        PressKey(window, Qt::Key_Space);
    }

    void GoTo(Form1& form, int position) {
        TypeNumber(form, position + 1);
        PressKey(form, Qt::Key_Return);
        ASSERT_EQ(exam().CurrentQuestion, position);
    }
};

TEST_F(KeyboardExamTest, AWholePaperFromStartToEnd) {
    Form1& form = Choose(QStringLiteral("PPL Aeroplane"), QStringLiteral("PPL Full Theory Paper"));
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
    while (form.Combo1->count() == 0) {
        ASSERT_LT(++withFigures, questions) << "no question of the paper has figures";
        PressKey(form, Qt::Key_Right);
    }
    PressKey(form, Qt::Key_G);
    QWidget* list = QApplication::activePopupWidget();
    ASSERT_NE(list, nullptr);
    PressKey(*list, Qt::Key_Down);
    PressKey(*list, Qt::Key_Return);
    ASSERT_NE(session.form4(), nullptr);
    EXPECT_TRUE(session.form4()->isVisible());
    EXPECT_EQ(state->figures.ChosenFigure, "0");

    // Finish: the tag first ("Cancel all Tags"), then "Get Result".
    PressKey(form, Qt::Key_F);
    ASSERT_NE(session.dialog2(), nullptr);
    ASSERT_TRUE(session.dialog2()->isVisible());
    TabAndPress(*session.dialog2(), session.dialog2()->OKButton);
    EXPECT_EQ(exam().TagState[1], kUntagged);
    PressKey(form, Qt::Key_F);
    ASSERT_NE(session.dialog1(), nullptr);
    ASSERT_TRUE(session.dialog1()->isVisible());
    TabAndPress(*session.dialog1(), session.dialog1()->OKButton);
    ASSERT_NE(session.form2(), nullptr);
    Form2& results = *session.form2();
    EXPECT_EQ(results.Label9->text(), QString::number(marks));

    // Review of question 3, wrong, and back.
    for (int n = 0; n < 3; ++n) {
        PressKey(results, Qt::Key_Down);
    }
    PressKey(results, Qt::Key_Return);
    ASSERT_NE(session.form3(), nullptr);
    Form3& references = *session.form3();
    EXPECT_TRUE(references.isVisible());
    EXPECT_EQ(state->results.ReviewedRow, 2);
    EXPECT_TRUE(references.Text1->text().startsWith("Your answer was: ("));
    PressKey(references, Qt::Key_Escape);
    EXPECT_EQ(session.form3(), nullptr);

    PressKey(results, Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(session.form2() == nullptr);
    EXPECT_EQ(session.form1(), nullptr);
    ASSERT_NE(session.dialog(), nullptr);
    EXPECT_EQ(exam().TestStarted, 0);
    EXPECT_TRUE(platform.messages.empty());
}

} // namespace
} // namespace corvane::test
