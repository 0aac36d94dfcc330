/*
 * Checks three figure lists against one rule: the exam window's list, and the references window's
 * question-figure and answer-figure lists. Text typed into a list's editable field never selects a
 * figure, even when it matches an item exactly, while an item picked from the drop-down shows its
 * figure. SetUp gives question 1 one question figure and one answer figure, sits and marks a
 * paper, and opens the references window, so each list holds exactly one item. The test parameter
 * decides which list TheList returns.
 */
#include "core/bank/bank_paths.h"
#include "tests/support/case_name.h"
#include "tests/ui/figures/stored_jpeg.h"
#include "tests/ui/results/result_fixture.h"
#include "ui/figures/figure_window.h"
#include "ui/results/references_window.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace corvane::test {
namespace {

enum class List { ExamFigures, ReferencesQuestionFigures, ReferencesAnswerFigures };

struct ListCase {
    const char* name;
    List list;
};

// The three figure lists: what is typed into a list's text field chooses nothing, whatever
// it names; an item chosen from the drop-down list shows its figure.
class FigureListTypingTest : public ResultFixture, public ::testing::WithParamInterface<ListCase> {
protected:
    void SetUp() override {
        bank.writer().WriteQuestionRefs(kSet, 1, {"Area", "Comments", {"q1fig"}, {"a1fig"}});
        bank.writer().WriteFile(bank_paths::FigureFile("q1fig"), StoredJpeg(40, 30));
        bank.writer().WriteFile(bank_paths::FigureFile("a1fig"), StoredJpeg(40, 30));
        // The exam window stays open behind the result window, on question 1.
        ResultWindow& results = SitAndMark("r");
        results.OnAreaClicked(0);
        ASSERT_NE(session.Get<ReferencesWindow>(), nullptr);
    }

    QComboBox& TheList() {
        switch (GetParam().list) {
        case List::ExamFigures:
            return *session.Get<ExamWindow>()->figureList;
        case List::ReferencesQuestionFigures:
            return *session.Get<ReferencesWindow>()->questionFigureList;
        case List::ReferencesAnswerFigures:
            return *session.Get<ReferencesWindow>()->answerFigureList;
        }
        throw std::logic_error("no such list");
    }
};

TEST_P(FigureListTypingTest, TypedTextChoosesNothingNotEvenItsLabel) {
    QComboBox& list = TheList();
    ASSERT_EQ(list.count(), 1);
    const QString label = list.itemText(0);
    list.setFocus();
    list.lineEdit()->clear();
    // Typing the item's own label is the hardest case: it matches item 0 exactly, yet it must
    // still choose nothing.
    QTest::keyClicks(list.lineEdit(), label);
    // Return and the keypad's Enter are distinct keys in Qt, so both are pressed.
    QTest::keyClick(list.lineEdit(), Qt::Key_Return);
    QTest::keyClick(list.lineEdit(), Qt::Key_Enter);
    emit list.lineEdit()->editingFinished(); // as when the field loses the focus

    EXPECT_EQ(session.Get<FigureWindow>(), nullptr);
    // Index -1 with the typed text still in the field shows the text stayed plain text, and a
    // count of 1 shows it was not added as a new item.
    EXPECT_EQ(list.currentIndex(), -1);
    EXPECT_EQ(list.currentText(), label);
    EXPECT_EQ(list.count(), 1);
    EXPECT_TRUE(state->figures.ChosenFigure.empty());
    EXPECT_TRUE(platform.messages.empty());
}

TEST_P(FigureListTypingTest, AnItemChosenFromTheDropDownListShowsItsFigure) {
    QComboBox& list = TheList();
    list.showPopup();
    QAbstractItemView& items = *list.view();
    ASSERT_TRUE(items.isVisible());
    // The click lands on the centre of row 0 in the popup's view, as a mouse pick would.
    QTest::mouseClick(items.viewport(), Qt::LeftButton, {},
                      items.visualRect(items.model()->index(0, 0)).center());

    ASSERT_NE(session.Get<FigureWindow>(), nullptr);
    EXPECT_TRUE(session.Get<FigureWindow>()->isVisible());
    // ChosenFigure holds the picked item's zero-based index as text, so row 0 gives "0".
    EXPECT_EQ(state->figures.ChosenFigure, "0");
    EXPECT_TRUE(platform.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Lists, FigureListTypingTest,
    ::testing::Values(ListCase{"ExamFigures", List::ExamFigures},
                      ListCase{"ReferencesQuestionFigures", List::ReferencesQuestionFigures},
                      ListCase{"ReferencesAnswerFigures", List::ReferencesAnswerFigures}),
    CaseName{});

} // namespace
} // namespace corvane::test
