/*
 * Tests the result window and its references window by key alone, and checks what each control
 * tells a screen reader. Every test builds its window through SitAndMark after any WriteRefs
 * calls, since references are read when a row is reviewed and the result window only appears once
 * the paper is marked. Key presses go through PressKey. The assertions read the session's open
 * windows, the results state, and the platform's printed log and message list.
 */
#include "result_fixture.h"
#include "tests/ui/keys.h"
#include "ui/figures/figure_window.h"
#include "ui/results/references_window.h"
#include "ui/results/references_window_layout.h"
#include "ui/selection/test_selection.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace corvane::test {
namespace {

// Reads the name that Qt's accessibility layer reports for a control, which is what a screen
// reader speaks.
QString Name(QObject* control) {
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

// The result and references windows by keys, and what they tell a screen reader.
class ResultWindowKeysTest : public ResultFixture {
protected:
    // The index of the focused control among areaCells, or -1 when focus is on the window or on
    // any control that is not an area cell.
    int FocusedRow(ResultWindow& form) {
        const auto row =
            std::find(form.areaCells.begin(), form.areaCells.end(), FocusedControl(form));
        return row == form.areaCells.end() ? -1 : static_cast<int>(row - form.areaCells.begin());
    }
};

// "rw-" marks three questions. Up at row 0 stays at 0. Down stops at kRowsPerPage - 1 even beyond
// the three filled rows, and kRowsPerPage - 2 Ups bring focus back to row 1.
TEST_F(ResultWindowKeysTest, UpAndDownMoveBetweenTheRowsAndEnterReviewsOne) {
    WriteRefs(1);
    WriteRefs(2);
    ResultWindow& form = SitAndMark("rw-");
    ASSERT_EQ(FocusedControl(form), &form);
    PressKey(form, Qt::Key_Down);
    EXPECT_EQ(FocusedRow(form), 0);
    PressKey(form, Qt::Key_Up);
    EXPECT_EQ(FocusedRow(form), 0);
    PressKey(form, Qt::Key_Down);
    EXPECT_EQ(FocusedRow(form), 1);
    for (int n = 0; n < kRowsPerPage + 3; ++n) {
        PressKey(form, Qt::Key_Down);
    }
    EXPECT_EQ(FocusedRow(form), kRowsPerPage - 1);
    for (int n = 0; n < kRowsPerPage - 2; ++n) {
        PressKey(form, Qt::Key_Up);
    }
    ASSERT_EQ(FocusedRow(form), 1);

    // Return reviews row 1, so the references window shows "Question 2" and ReviewedRow is 1. Up
    // then Space reviews row 0 in that same window, and no message box appears.
    PressKey(form, Qt::Key_Return);
    ASSERT_NE(session.Get<ReferencesWindow>(), nullptr);
    EXPECT_TRUE(session.Get<ReferencesWindow>()->isVisible());
    EXPECT_EQ(state->results.ReviewedRow, 1);
    EXPECT_EQ(session.Get<ReferencesWindow>()->questionPane->toPlainText(), "Question 2");
    PressKey(form, Qt::Key_Up);
    PressKey(form, Qt::Key_Space);
    EXPECT_EQ(session.Get<ReferencesWindow>()->questionPane->toPlainText(), "Question 1");
    EXPECT_TRUE(platform.messages.empty());
}

// 30 questions over 27-row pages leave 3 for page two, which starts at 28 and hides
// nextPageButton. Page Down on the last page changes nothing, and Home and Page Up go back to 1.
TEST_F(ResultWindowKeysTest, PageKeysTurnThePagesAndOnlyAltPrintsOrEnds) {
    ResultWindow& form = SitAndMark(std::string(30, 'r'));
    PressKey(form, Qt::Key_N);
    EXPECT_EQ(form.numberCells[0]->text(), "28");
    EXPECT_TRUE(form.nextPageButton->isHidden());
    PressKey(form, Qt::Key_PageDown); // no Next Page on the last page
    EXPECT_EQ(form.numberCells[0]->text(), "28");
    PressKey(form, Qt::Key_Home);
    EXPECT_EQ(form.numberCells[0]->text(), "1");
    PressKey(form, Qt::Key_PageDown);
    EXPECT_EQ(form.numberCells[0]->text(), "28");
    PressKey(form, Qt::Key_PageUp);
    EXPECT_EQ(form.numberCells[0]->text(), "1");

    // A stray letter neither prints nor throws the result away: a key that presses a button
    // shows it pressed at once and clicks it a moment later.
    PressKey(form, Qt::Key_P);
    // P and E without Alt must not press printButton or endButton, print anything or close the
    // window.
    PressKey(form, Qt::Key_E);
    EXPECT_FALSE(form.printButton->isDown());
    EXPECT_FALSE(form.endButton->isDown());
    EXPECT_TRUE(platform.printed.empty());
    ASSERT_EQ(session.Get<ResultWindow>(), &form);

    // Alt+P clicks printButton after a short delay, so QTRY_VERIFY waits until the printed log has
    // the job ending in "end".
    PressKey(form, Qt::Key_P, Qt::AltModifier);
    QTRY_VERIFY(!platform.printed.empty());
    EXPECT_EQ(platform.printed.back(), "end");

    // Alt+E closes both the result and exam windows, opens TestSelection and clears TestStarted.
    PressKey(form, Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(session.Get<ResultWindow>() == nullptr);
    EXPECT_EQ(session.Get<ExamWindow>(), nullptr);
    ASSERT_NE(session.Get<TestSelection>(), nullptr);
    EXPECT_EQ(exam().TestStarted, 0);
}

// 27 Tabs cover the area cells in row order, and three more reach print, next page and end.
TEST_F(ResultWindowKeysTest, TabGoesDownTheRowsAndThenAlongTheButtons) {
    ResultWindow& form = SitAndMark(std::string(30, 'r'));
    std::vector<QWidget*> visited;
    for (int n = 0; n < kRowsPerPage + 3; ++n) {
        PressKey(form, Qt::Key_Tab);
        visited.push_back(FocusedControl(form));
    }
    std::vector<QWidget*> designed(form.areaCells.begin(), form.areaCells.end());
    designed.insert(designed.end(), {form.printButton, form.nextPageButton, form.endButton});
    EXPECT_EQ(visited, designed); // First Page is hidden
    EXPECT_EQ(form.nextPageButton->toolTip(), "Next Page (N, Page Down)");
    EXPECT_EQ(form.printButton->toolTip(), "Print (Alt+P)");
    EXPECT_EQ(form.endButton->toolTip(), "End (Alt+E)");
}

// Only question 1 has references, so only its name includes an area. OnNextPageClicked shows rows
// 28 and 29 as Wrong and No Attempt, and the unused third row reads "Empty row".
TEST_F(ResultWindowKeysTest, EachRowTellsAScreenReaderItsQuestionAndResult) {
    WriteRefs(1);
    ResultWindow& form = SitAndMark(std::string(27, 'r') + "w-");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form.areaCells[0])->role(),
              QAccessible::Button);
    EXPECT_EQ(Name(form.areaCells[0]),
              "Question 1, Correct, area Area 1, topic Met, bank number 1");
    EXPECT_EQ(Name(form.areaCells[1]), "Question 2, Correct, topic Met, bank number 2");
    form.OnNextPageClicked();
    EXPECT_EQ(Name(form.areaCells[0]), "Question 28, Wrong, topic Met, bank number 28");
    EXPECT_EQ(Name(form.areaCells[1]), "Question 29, No Attempt, topic Met, bank number 29");
    EXPECT_EQ(Name(form.areaCells[2]), "Empty row");
}

// The rows are made from the bottom up, so that each stands in front of the row below; a
// reader still meets them from row 1 down, each from its number to its bank number.
TEST_F(ResultWindowKeysTest, AReaderMeetsTheRowsInReadingOrder) {
    // The five cells of each row, number, area, topic, result and bank number, must be consecutive
    // accessible children of the window, and each index must map back to its own widget.
    ResultWindow& form = SitAndMark("rw");
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
    ASSERT_NE(window, nullptr);
    const auto place = [&](QWidget* cell) {
        return window->indexOfChild(QAccessible::queryAccessibleInterface(cell));
    };
    std::vector<int> places;
    for (std::size_t r = 0; r < form.areaCells.size(); ++r) {
        for (QWidget* cell :
             {static_cast<QWidget*>(form.numberCells[r]), static_cast<QWidget*>(form.areaCells[r]),
              static_cast<QWidget*>(form.topicCells[r]), static_cast<QWidget*>(form.resultCells[r]),
              static_cast<QWidget*>(form.bankNoCells[r])}) {
            places.push_back(place(cell));
            ASSERT_EQ(window->child(places.back())->object(), cell);
        }
    }
    // Sorted indices whose span equals the number of cells means the rows form one unbroken run in
    // reading order, with bankNoHeading placed before it.
    EXPECT_TRUE(std::is_sorted(places.begin(), places.end()));
    EXPECT_EQ(places.back() - places.front() + 1, static_cast<int>(places.size()));
    EXPECT_LT(place(form.bankNoHeading), places.front()); // the headings come first
    // What is painted is as before: row 1 stands in front of row 2.
    const QObjectList children = form.children();
    // In widget child order, row 0's area cell comes after row 1's, which is why row 0 paints in
    // front.
    EXPECT_GT(children.indexOf(form.areaCells[0]), children.indexOf(form.areaCells[1]));
}

// Question 1 gets a question figure in slot one and an answer figure in slot two, so each list has
// an entry. Q must open questionFigureList's popup and A must open answerFigureList's, and Escape
// closes each popup without closing the window.
TEST_F(ResultWindowKeysTest, TheReferencesWindowOpensItsListsWithQAndAAndClosesWithEscape) {
    WriteRefs(1, {"c12", "", "", "", "", "", "", "", "", "", ""},
              {"", "c13", "", "", "", "", "", "", "", "", ""});
    ResultWindow& form = SitAndMark("r");
    form.OnAreaClicked(0);
    ASSERT_NE(session.Get<ReferencesWindow>(), nullptr);
    ReferencesWindow& references = *session.Get<ReferencesWindow>();
    EXPECT_EQ(Name(references.answerPanes[1]), "Answer b");
    EXPECT_EQ(references.closeButton->toolTip(), "Close (Escape, C)");

    PressKey(references, Qt::Key_Q);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->parentWidget(), references.questionFigureList);
    PressKey(*popup, Qt::Key_Escape);
    PressKey(references, Qt::Key_A);
    popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->parentWidget(), references.answerFigureList);
    PressKey(*popup, Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // With answerFigureList focused, C is typed into its edit field rather than closing. After a
    // Tab moves focus away, Escape closes the window.
    references.answerFigureList->setFocus(); // keys type in the list's edit field
    PressKey(references, Qt::Key_C);
    ASSERT_NE(session.Get<ReferencesWindow>(), nullptr);
    PressKey(references, Qt::Key_Tab);
    PressKey(references, Qt::Key_Escape);
    EXPECT_EQ(session.Get<ReferencesWindow>(), nullptr);
}

// Each kControls role is looked up as an object name, and controls without tab focus are dropped.
// At least eight remain, and successive Tabs from the window itself must visit them in table
// order.
TEST_F(ResultWindowKeysTest, TabGoesThroughTheReferencesWindowInTheOrderOfItsLayoutTable) {
    WriteRefs(1);
    ResultWindow& form = SitAndMark("r");
    form.OnAreaClicked(0);
    ASSERT_NE(session.Get<ReferencesWindow>(), nullptr);
    ReferencesWindow& references = *session.Get<ReferencesWindow>();
    ASSERT_EQ(FocusedControl(references), &references);
    std::vector<QWidget*> designed;
    for (const ControlRow& row : references_window_layout::kControls) {
        auto* control = references.findChild<QWidget*>(
            QString::fromLatin1(row.role.data(), static_cast<qsizetype>(row.role.size())));
        ASSERT_NE(control, nullptr);
        if (control->focusPolicy() & Qt::TabFocus) {
            designed.push_back(control);
        }
    }
    // Checking at least eight guards against the table matching no focusable controls, which would
    // let an empty comparison pass.
    ASSERT_GE(designed.size(), 8u);
    std::vector<QWidget*> visited;
    for (std::size_t n = 0; n < designed.size(); ++n) {
        PressKey(references, Qt::Key_Tab);
        visited.push_back(FocusedControl(references));
    }
    EXPECT_EQ(visited, designed);
}

} // namespace
} // namespace corvane::test
