/*
 * Tests reviewing a marked question. Clicking a cell of a row in the result window, Form2, opens
 * the references window, Form3, showing that question's comments, text and answers as the
 * candidate saw them, the two answer lines and the figure lists. WriteRefs writes the reference
 * files for each question, and a review whose files cannot be read shows kNoReference. Choosing a
 * figure from a list opens Form4.
 */
#include "core/bank/bank_paths.h"
#include "core/bank/read_whole_file.h"
#include "result_fixture.h"
#include "tests/ui/figures/stored_jpeg.h"
#include "ui/figures/form4.h"
#include "ui/results/form3.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <filesystem>

namespace corvane::test {
namespace {

const std::string kNoReference = "There is no refference for this question.";

std::vector<QString> Items(const QComboBox& list) {
    std::vector<QString> items;
    for (int k = 0; k < list.count(); ++k) {
        items.push_back(list.itemText(k));
    }
    return items;
}

class ReviewTest : public ResultFixture {
protected:
    // Throwing instead of returning null makes a test that expects the window fail at once, rather
    // than dereference nothing.
    Form3& References() {
        if (!session.form3()) {
            throw std::runtime_error("no references window");
        }
        return *session.form3();
    }
};

TEST_F(ReviewTest, ARowShowsItsQuestionAsTheCandidateSawIt) {
    WriteRefs(1);
    Form2& form = SitAndMark("rwr");
    // Correct bank answer a, shown in box c.
    exam().ShownCorrectLetter[0] = "c";
    state->results.MarkedCorrectLetter[0] = "c";

    // With the correct answer moved to box c, bank answers a and c trade places: box a shows C1
    // and box c shows A1, while b and d stay where they were.
    QTest::mouseClick(form.Text1[0], Qt::LeftButton);

    Form3& references = References();
    EXPECT_TRUE(references.isVisible());
    EXPECT_EQ(references.windowTitle(), "References");
    EXPECT_EQ(references.RichTextBox2->toPlainText(), "Comments on 1, more");
    EXPECT_EQ(references.RichTextBox3->toPlainText(), "Question 1");
    EXPECT_EQ(references.RichTextBox4->toPlainText(), "C1");
    EXPECT_EQ(references.RichTextBox5->toPlainText(), "B1");
    EXPECT_EQ(references.RichTextBox6->toPlainText(), "A1");
    EXPECT_EQ(references.RichTextBox7->toPlainText(), "D1");
    EXPECT_EQ(references.Text2->text(), "The correct answer is: (c)");
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(ReviewTest, TheAnswerLinesGiveTheCandidatesBoxOrSayThereWasNone) {
    WriteRefs(1);
    WriteRefs(2);
    // Question 1 is answered in box b and question 2 is left blank. The correct-answer line
    // follows each question's shown letter.
    Form2& form = SitAndMark("b-");
    form.Text1_Click(0);
    EXPECT_EQ(References().Text1->text(), "Your answer was: (b)");
    form.Text1_Click(1);
    EXPECT_EQ(References().Text1->text(), "You did not answer this question.");
    EXPECT_EQ(References().Text2->text(),
              QString("The correct answer is: (%1)")
                  .arg(QString::fromStdString(exam().ShownCorrectLetter[1])));
}

TEST_F(ReviewTest, ARowOfTheSecondPageReviewsItsPosition) {
    WriteRefs(32);
    Form2& form = SitAndMark(std::string(40, 'r'));
    // Forty questions. On page 2, row 5 (index 4) is position 27 + 4 = 31, which is question 32.
    form.Command3_Click();
    form.Text1_Click(4);
    EXPECT_EQ(state->results.ReviewedQuestion, 31);
    EXPECT_EQ(References().RichTextBox3->toPlainText(), "Question 32");
    EXPECT_EQ(References().RichTextBox2->toPlainText(), "Comments on 32, more");
}

TEST_F(ReviewTest, AMissingCommentsFileKeepsWhatTheWindowShowsAndSaysSo) {
    WriteRefs(1);
    Form2& form = SitAndMark("rw");
    form.Text1_Click(0);
    form.Text1_Click(1); // no Comments.txt
    // There is exactly one message, and the window keeps question 1 rather than being cleared.
    EXPECT_EQ(platform.messages, std::vector<std::string>{kNoReference});
    EXPECT_EQ(References().RichTextBox2->toPlainText(), "Comments on 1, more");
    EXPECT_EQ(References().RichTextBox3->toPlainText(), "Question 1");
}

TEST_F(ReviewTest, AnEmptyRowIsNoQuestionAndOpensNothing) {
    // A reference folder that the empty row's cells would name must not be read for it.
    bank.writer().WriteFile("C:\\Corvane\\Refs\\Ref\\Q\\Comments.txt", "someone else's");
    Form2& form = SitAndMark("rr");
    // Row 6 of a two-question paper is blank. Nothing is read for it, not even a file under a
    // folder the empty cells would name, and no window is created.
    form.Text1_Click(5);
    EXPECT_EQ(platform.messages, std::vector<std::string>{kNoReference});
    EXPECT_EQ(session.form3(), nullptr);
}

TEST_F(ReviewTest, AFailureAfterTheCommentsLeavesTheNewWindowUnshown) {
    WriteRefs(1);
    Form2& form = SitAndMark("r");
    // Removing answer C's file makes the review fail after the comments were read: the new window
    // holds them but is never shown.
    std::filesystem::remove(
        bank.Native(bank_paths::QuestionFilePath(bank_paths::QuestionFile::AnswerC, kSet, 1)));
    form.Text1_Click(0);
    EXPECT_EQ(platform.messages, std::vector<std::string>{kNoReference});
    EXPECT_EQ(References().RichTextBox2->toPlainText(), "Comments on 1, more");
    EXPECT_FALSE(References().isVisible());
}

TEST_F(ReviewTest, FigureListsAreFilledWhenTheWindowIsCreated) {
    // Question 1 has question figure 1 and answer figure 3; question 2 has question figure 2.
    // Empty entries add no item, and each list shows its placeholder text rather than an item.
    WriteRefs(1, {"q1fig"}, {"", "", "a1fig"});
    WriteRefs(2, {"", "q2fig"});
    Form2& form = SitAndMark("rr");

    form.Text1_Click(0);
    EXPECT_EQ(Items(*References().Combo1), std::vector<QString>{"Fig.1"});
    EXPECT_EQ(References().Combo1->currentText(), "Question Graphics");
    EXPECT_EQ(Items(*References().Combo2), std::vector<QString>{"Fig.3"});
    EXPECT_EQ(References().Combo2->currentText(), "Answer Graphics");

    form.Text1_Click(1); // the window stays: its lists too
    EXPECT_EQ(References().RichTextBox3->toPlainText(), "Question 2");
    EXPECT_EQ(Items(*References().Combo1), std::vector<QString>{"Fig.1"});

    // The lists are refilled only after the window is closed with Command1 and a row is reviewed
    // again, this time for question 2, which has no answer figures.
    References().Command1->click();
    EXPECT_EQ(session.form3(), nullptr);
    form.Text1_Click(1);
    EXPECT_EQ(Items(*References().Combo1), std::vector<QString>{"Fig.2"});
    EXPECT_EQ(References().Combo2->count(), 0);
}

TEST_F(ReviewTest, AQuestionWithoutAnAnswerFigureIndexHasAnEmptyAnswerList) {
    WriteRefs(1, {"q1fig"});
    // Without AnsFigArray.txt the answer list stays empty, without even its placeholder, while the
    // question list is filled as usual.
    std::filesystem::remove(bank.Native(bank_paths::RefsFile(kSet, 1, "AnsFigArray.txt")));
    Form2& form = SitAndMark("r");
    form.Text1_Click(0);
    EXPECT_EQ(References().Combo2->count(), 0);
    EXPECT_EQ(References().Combo2->currentText(), "");
    EXPECT_EQ(Items(*References().Combo1), std::vector<QString>{"Fig.1"});
    EXPECT_EQ(References().Combo1->currentText(), "Question Graphics");
}

TEST_F(ReviewTest, AChosenFigureIsShownAndItsFileMaskedAgain) {
    WriteRefs(1, {}, {"a1fig"});
    const std::string stored = StoredJpeg(64, 48);
    bank.writer().WriteFile(bank_paths::FigureFile("a1fig"), stored);
    Form2& form = SitAndMark("r");
    form.Text1_Click(0);

    // Choosing the first answer figure opens Form4 with the answer-figure kind, and afterwards the
    // stored file reads back byte for byte as it was written.
    References().Combo2->setCurrentIndex(0);
    References().Combo2_Click();

    ASSERT_NE(session.form4(), nullptr);
    EXPECT_TRUE(session.form4()->isVisible());
    EXPECT_EQ(state->figures.ChosenFigureKind, kAnswerFigureKind);
    EXPECT_EQ(ReadWholeFile(bank.root(), bank_paths::FigureFile("a1fig")), stored);
    EXPECT_TRUE(platform.messages.empty());
}

// As the window system delivers it: a click, then the double click and its release.
void DoubleClick(QWidget* widget) {
    // A plain click comes first, then a double-click event sent straight to the widget at its
    // centre, then the release.
    QTest::mouseClick(widget, Qt::LeftButton);
    const QPointF at = QRectF(widget->rect()).center();
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &doubleClick);
    QTest::mouseRelease(widget, Qt::LeftButton);
}

TEST_F(ReviewTest, ADoubleClickReviewsTheRowOnceAndBringsTheWindowToTheFront) {
    WriteRefs(1);
    Form2& form = SitAndMark("rr");
    // The double click reviews row 1 only once, as the single message for row 2 below also shows.
    DoubleClick(form.Text1[0]);
    EXPECT_EQ(state->results.ReviewedRow, 0);
    EXPECT_TRUE(References().isVisible());
    EXPECT_TRUE(platform.messages.empty());

    DoubleClick(form.Text1[1]); // no Comments.txt: one review, one message
    EXPECT_EQ(platform.messages, std::vector<std::string>{kNoReference});
}

TEST_F(ReviewTest, TheTitleBarsCloseButtonIsClose) {
    WriteRefs(1);
    Form2& form = SitAndMark("r");
    form.Text1_Click(0);
    // Closing through the title bar removes the window from the session, just as Command1 does.
    References().close();
    EXPECT_EQ(session.form3(), nullptr);
}

} // namespace
} // namespace corvane::test
