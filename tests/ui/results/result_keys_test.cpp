/*
 * Drives the marked result window and the references window it opens through real key presses,
 * then checks focus, paging, the Alt-only Print and End shortcuts, tab order and what Qt's
 * accessibility interfaces report. Each test first writes bank references with WriteRefs where it
 * needs an area or figures, then calls SitAndMark, because the result window only exists once a
 * paper has been sat and marked. The fixture's session, state and platform hold the open windows,
 * the reviewed row, the printed operations and the messages that the assertions read back.
 */
#include "result_fixture.h"
#include "tests/ui/keys.h"
#include "ui/figures/form4.h"
#include "ui/results/form3.h"
#include "ui/results/form3_layout.h"
#include "ui/selection/dialog.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace corvane::test {
namespace {

// The accessible name that Qt's accessibility interface gives for the control, which is the text a
// screen reader would announce.
QString Name(QObject* control) {
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

// The result and references windows by keys, and what they tell a screen reader.
class ResultKeysTest : public ResultFixture {
protected:
    // The index in Text1 of the focused cell, or -1 when focus is on the window itself or on any
    // control outside that column.
    int FocusedRow(Form2& form) {
        const auto row = std::find(form.Text1.begin(), form.Text1.end(), FocusedControl(form));
        return row == form.Text1.end() ? -1 : static_cast<int>(row - form.Text1.begin());
    }
};

// "rw-" gives three questions. Up on row 0 stays at row 0, and Down stops at the last grid row,
// kRowsPerPage - 1, even past the filled rows. kRowsPerPage - 2 Ups from there land back on row 1.
TEST_F(ResultKeysTest, UpAndDownMoveBetweenTheRowsAndEnterReviewsOne) {
    WriteRefs(1);
    WriteRefs(2);
    Form2& form = SitAndMark("rw-");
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

    // Return on row 1 opens references for question 2 and records ReviewedRow 1. Up then Space
    // reviews row 0 in the same references window, with no message raised.
    PressKey(form, Qt::Key_Return);
    ASSERT_NE(session.form3(), nullptr);
    EXPECT_TRUE(session.form3()->isVisible());
    EXPECT_EQ(state->results.ReviewedRow, 1);
    EXPECT_EQ(session.form3()->RichTextBox3->toPlainText(), "Question 2");
    PressKey(form, Qt::Key_Up);
    PressKey(form, Qt::Key_Space);
    EXPECT_EQ(session.form3()->RichTextBox3->toPlainText(), "Question 1");
    EXPECT_TRUE(platform.messages.empty());
}

// Thirty answers put 27 rows on page one and 3 on page two, so page two starts at number 28 and
// hides Next Page. Page Down does nothing there, and Home and Page Up both return to number 1.
TEST_F(ResultKeysTest, PageKeysTurnThePagesAndOnlyAltPrintsOrEnds) {
    Form2& form = SitAndMark(std::string(30, 'r'));
    PressKey(form, Qt::Key_N);
    EXPECT_EQ(form.Text2[0]->text(), "28");
    EXPECT_TRUE(form.Command3->isHidden());
    PressKey(form, Qt::Key_PageDown); // no Next Page on the last page
    EXPECT_EQ(form.Text2[0]->text(), "28");
    PressKey(form, Qt::Key_Home);
    EXPECT_EQ(form.Text2[0]->text(), "1");
    PressKey(form, Qt::Key_PageDown);
    EXPECT_EQ(form.Text2[0]->text(), "28");
    PressKey(form, Qt::Key_PageUp);
    EXPECT_EQ(form.Text2[0]->text(), "1");

    // A stray letter neither prints nor throws the result away: a key that presses a button
    // shows it pressed at once and clicks it a moment later.
    PressKey(form, Qt::Key_P);
    // Without Alt, P and E must leave both buttons up, print nothing and keep the same window as
    // form2.
    PressKey(form, Qt::Key_E);
    EXPECT_FALSE(form.Command1->isDown());
    EXPECT_FALSE(form.Command2->isDown());
    EXPECT_TRUE(platform.printed.empty());
    ASSERT_EQ(session.form2(), &form);

    // Alt+P clicks Print only after a delay, so QTRY_VERIFY polls until the printed log fills. The
    // job must close with "end".
    PressKey(form, Qt::Key_P, Qt::AltModifier);
    QTRY_VERIFY(!platform.printed.empty());
    EXPECT_EQ(platform.printed.back(), "end");

    // Alt+E ends the result: the result and exam windows close, the selection dialog opens and
    // TestStarted goes back to 0.
    PressKey(form, Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(session.form2() == nullptr);
    EXPECT_EQ(session.form1(), nullptr);
    ASSERT_NE(session.dialog(), nullptr);
    EXPECT_EQ(exam().TestStarted, 0);
}

// The first 27 Tabs visit the Text1 cells from top to bottom, and the next three reach Print, Next
// Page and End in that order.
TEST_F(ResultKeysTest, TabGoesDownTheRowsAndThenAlongTheButtons) {
    Form2& form = SitAndMark(std::string(30, 'r'));
    std::vector<QWidget*> visited;
    for (int n = 0; n < kRowsPerPage + 3; ++n) {
        PressKey(form, Qt::Key_Tab);
        visited.push_back(FocusedControl(form));
    }
    std::vector<QWidget*> designed(form.Text1.begin(), form.Text1.end());
    designed.insert(designed.end(), {form.Command1, form.Command3, form.Command2});
    EXPECT_EQ(visited, designed); // First Page is hidden
    EXPECT_EQ(form.Command3->toolTip(), "Next Page (N, Page Down)");
    EXPECT_EQ(form.Command1->toolTip(), "Print (Alt+P)");
    EXPECT_EQ(form.Command2->toolTip(), "End (Alt+E)");
}

// Only bank question 1 has references, so only row 1 names an area. On page two, 27 + 2 questions
// fill two rows, and the third row reads "Empty row".
TEST_F(ResultKeysTest, EachRowTellsAScreenReaderItsQuestionAndResult) {
    WriteRefs(1);
    Form2& form = SitAndMark(std::string(27, 'r') + "w-");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form.Text1[0])->role(), QAccessible::Button);
    EXPECT_EQ(Name(form.Text1[0]), "Question 1, Correct, area Area 1, topic Met, bank number 1");
    EXPECT_EQ(Name(form.Text1[1]), "Question 2, Correct, topic Met, bank number 2");
    form.Command3_Click();
    EXPECT_EQ(Name(form.Text1[0]), "Question 28, Wrong, topic Met, bank number 28");
    EXPECT_EQ(Name(form.Text1[1]), "Question 29, No Attempt, topic Met, bank number 29");
    EXPECT_EQ(Name(form.Text1[2]), "Empty row");
}

// The rows are made from the bottom up, so that each stands in front of the row below; a
// reader still meets them from row 1 down, each from its number to its bank number.
TEST_F(ResultKeysTest, AReaderMeetsTheRowsInReadingOrder) {
    // Each row's cells are its Text2 and Text1 entries plus three Text3 entries at offsets 0, 27
    // and 54, so Text3 holds three columns of 27.
    Form2& form = SitAndMark("rw");
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
    ASSERT_NE(window, nullptr);
    const auto place = [&](QWidget* cell) {
        return window->indexOfChild(QAccessible::queryAccessibleInterface(cell));
    };
    std::vector<int> places;
    for (std::size_t r = 0; r < form.Text1.size(); ++r) {
        for (QWidget* cell :
             {static_cast<QWidget*>(form.Text2[r]), static_cast<QWidget*>(form.Text1[r]),
              static_cast<QWidget*>(form.Text3[r]), static_cast<QWidget*>(form.Text3[27 + r]),
              static_cast<QWidget*>(form.Text3[54 + r])}) {
            places.push_back(place(cell));
            ASSERT_EQ(window->child(places.back())->object(), cell);
        }
    }
    // The indices must be sorted and have no gaps, because the span from first to last equals the
    // count, so nothing sits between the cells. Label15 must come before all of them.
    EXPECT_TRUE(std::is_sorted(places.begin(), places.end()));
    EXPECT_EQ(places.back() - places.front() + 1, static_cast<int>(places.size()));
    EXPECT_LT(place(form.Label15), places.front()); // the headings come first
    // What is painted is as before: row 1 stands in front of row 2.
    const QObjectList children = form.children();
    // In widget child order, row 1 sits after row 2, so row 1 paints on top even though a reader
    // meets it first.
    EXPECT_GT(children.indexOf(form.Text1[0]), children.indexOf(form.Text1[1]));
}

// Bank question 1 gets one question figure in the first slot and one answer figure in the second.
// Q must pop up Combo1's list and A must pop up Combo2's, and Escape on each popup closes only
// that popup.
TEST_F(ResultKeysTest, TheReferencesWindowOpensItsListsWithQAndAAndClosesWithEscape) {
    WriteRefs(1, {"c12", "", "", "", "", "", "", "", "", "", ""},
              {"", "c13", "", "", "", "", "", "", "", "", ""});
    Form2& form = SitAndMark("r");
    form.Text1_Click(0);
    ASSERT_NE(session.form3(), nullptr);
    Form3& references = *session.form3();
    EXPECT_EQ(Name(references.RichTextBox5), "Answer b");
    EXPECT_EQ(references.Command1->toolTip(), "Close (Escape, C)");

    PressKey(references, Qt::Key_Q);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->parentWidget(), references.Combo1);
    PressKey(*popup, Qt::Key_Escape);
    PressKey(references, Qt::Key_A);
    popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->parentWidget(), references.Combo2);
    PressKey(*popup, Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // While Combo2 has focus, C goes into its edit field and does not close the window. Once Tab
    // moves focus on, Escape closes the window.
    references.Combo2->setFocus(); // keys type in the list's edit field
    PressKey(references, Qt::Key_C);
    ASSERT_NE(session.form3(), nullptr);
    PressKey(references, Qt::Key_Tab);
    PressKey(references, Qt::Key_Escape);
    EXPECT_EQ(session.form3(), nullptr);
}

// Each kControls entry is looked up by its name as an object name, and only controls with tab
// focus are kept. At least eight must qualify, and Tabs from the window itself must visit them in
// table order.
TEST_F(ResultKeysTest, TabGoesThroughTheReferencesWindowInTheOrderOfItsLayoutTable) {
    WriteRefs(1);
    Form2& form = SitAndMark("r");
    form.Text1_Click(0);
    ASSERT_NE(session.form3(), nullptr);
    Form3& references = *session.form3();
    ASSERT_EQ(FocusedControl(references), &references);
    std::vector<QWidget*> designed;
    for (const ControlRow& row : form3_layout::kControls) {
        auto* control = references.findChild<QWidget*>(
            QString::fromLatin1(row.name.data(), static_cast<qsizetype>(row.name.size())));
        ASSERT_NE(control, nullptr);
        if (control->focusPolicy() & Qt::TabFocus) {
            designed.push_back(control);
        }
    }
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
