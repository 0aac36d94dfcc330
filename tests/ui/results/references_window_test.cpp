/*
 * Tests of the references window opened from a result row. WriteRefs lays out a question's
 * reference files, and SitAndMark sits and marks a paper from a plan string. Each test then clicks
 * a row, or calls OnAreaClicked, and reads the window the session holds. The tests cover the
 * answer order as the candidate saw it, the answer lines and second-page rows. They also check
 * missing files with their single message, empty rows, the figure lists, a chosen figure, double
 * clicks and closing.
 */
#include "core/bank/bank_paths.h"
#include "core/bank/read_whole_file.h"
#include "result_fixture.h"
#include "tests/ui/figures/stored_jpeg.h"
#include "ui/figures/figure_window.h"
#include "ui/results/references_window.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <filesystem>

namespace corvane::test {
namespace {

const std::string kNoReference = "There is no refference for this question.";

// Returns every item text in list order. The current text can show a caption that is not one of
// them.
std::vector<QString> Items(const QComboBox& list) {
    std::vector<QString> items;
    for (int k = 0; k < list.count(); ++k) {
        items.push_back(list.itemText(k));
    }
    return items;
}

class ReferencesWindowTest : public ResultFixture {
protected:
    // Throws instead of returning null, so a test that expects the window fails at once if it is
    // missing.
    ReferencesWindow& References() {
        if (!session.Get<ReferencesWindow>()) {
            throw std::runtime_error("no references window");
        }
        return *session.Get<ReferencesWindow>();
    }
};

TEST_F(ReferencesWindowTest, ARowShowsItsQuestionAsTheCandidateSawIt) {
    WriteRefs(1);
    ResultWindow& form = SitAndMark("rwr");
    // Correct bank answer a, shown in box c.
    exam().ShownCorrectLetter[0] = "c";
    state->results.MarkedCorrectLetter[0] = "c";

    // The panes follow the boxes as shown: bank answer a sat in box c, so pane 1 shows C1 and pane
    // 3 A1, while B1 and D1 stay in place. The background pane shows Comments.txt whole, comma
    // included.
    QTest::mouseClick(form.areaCells[0], Qt::LeftButton);

    ReferencesWindow& references = References();
    EXPECT_TRUE(references.isVisible());
    EXPECT_EQ(references.windowTitle(), "References");
    EXPECT_EQ(references.backgroundPane->toPlainText(), "Comments on 1, more");
    EXPECT_EQ(references.questionPane->toPlainText(), "Question 1");
    EXPECT_EQ(references.answerPanes[0]->toPlainText(), "C1");
    EXPECT_EQ(references.answerPanes[1]->toPlainText(), "B1");
    EXPECT_EQ(references.answerPanes[2]->toPlainText(), "A1");
    EXPECT_EQ(references.answerPanes[3]->toPlainText(), "D1");
    EXPECT_EQ(references.correctAnswerBox->text(), "The correct answer is: (c)");
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(ReferencesWindowTest, TheAnswerLinesGiveTheCandidatesBoxOrSayThereWasNone) {
    WriteRefs(1);
    WriteRefs(2);
    // Plan b-: box b was chosen for question 1 and nothing for question 2.
    ResultWindow& form = SitAndMark("b-");
    form.OnAreaClicked(0);
    EXPECT_EQ(References().yourAnswerBox->text(), "Your answer was: (b)");
    form.OnAreaClicked(1);
    EXPECT_EQ(References().yourAnswerBox->text(), "You did not answer this question.");
    EXPECT_EQ(References().correctAnswerBox->text(),
              QString("The correct answer is: (%1)")
                  .arg(QString::fromStdString(exam().ShownCorrectLetter[1])));
}

TEST_F(ReferencesWindowTest, ARowOfTheSecondPageReviewsItsPosition) {
    WriteRefs(32);
    ResultWindow& form = SitAndMark(std::string(40, 'r'));
    // On page 2, row index 4 is position 27 + 4 = 31, which is question 32.
    form.OnNextPageClicked();
    form.OnAreaClicked(4);
    EXPECT_EQ(state->results.ReviewedQuestion, 31);
    EXPECT_EQ(References().questionPane->toPlainText(), "Question 32");
    EXPECT_EQ(References().backgroundPane->toPlainText(), "Comments on 32, more");
}

TEST_F(ReferencesWindowTest, AMissingCommentsFileKeepsWhatTheWindowShowsAndSaysSo) {
    WriteRefs(1);
    ResultWindow& form = SitAndMark("rw");
    form.OnAreaClicked(0);
    // Row 2 has no Comments.txt: one message, and the window keeps question 1's texts.
    form.OnAreaClicked(1); // no Comments.txt
    EXPECT_EQ(platform.messages, std::vector<std::string>{kNoReference});
    EXPECT_EQ(References().backgroundPane->toPlainText(), "Comments on 1, more");
    EXPECT_EQ(References().questionPane->toPlainText(), "Question 1");
}

TEST_F(ReferencesWindowTest, AnEmptyRowIsNoQuestionAndOpensNothing) {
    // A reference folder that the empty row's cells would name must not be read for it.
    bank.writer().WriteFile("C:\\Corvane\\Refs\\Ref\\Q\\Comments.txt", "someone else's");
    ResultWindow& form = SitAndMark("rr");
    form.OnAreaClicked(5);
    EXPECT_EQ(platform.messages, std::vector<std::string>{kNoReference});
    EXPECT_EQ(session.Get<ReferencesWindow>(), nullptr);
}

// The comments are read before the answer files. Removing answer C fails after them, so the
// background pane is already updated but the new window stays hidden, and there is the same single
// message.
TEST_F(ReferencesWindowTest, AFailureAfterTheCommentsLeavesTheNewWindowUnshown) {
    WriteRefs(1);
    ResultWindow& form = SitAndMark("r");
    std::filesystem::remove(
        bank.Native(bank_paths::QuestionFilePath(bank_paths::QuestionFile::AnswerC, kSet, 1)));
    form.OnAreaClicked(0);
    EXPECT_EQ(platform.messages, std::vector<std::string>{kNoReference});
    EXPECT_EQ(References().backgroundPane->toPlainText(), "Comments on 1, more");
    EXPECT_FALSE(References().isVisible());
}

// Figure items are named by the one-based slot of each non-empty name, so a1fig in the third slot
// gives Fig.3. The lists are filled only when the window is created. Row 2 in the open window
// keeps Fig.1, and only after Close does a new window show Fig.2.
TEST_F(ReferencesWindowTest, FigureListsAreFilledWhenTheWindowIsCreated) {
    WriteRefs(1, {"q1fig"}, {"", "", "a1fig"});
    WriteRefs(2, {"", "q2fig"});
    ResultWindow& form = SitAndMark("rr");

    form.OnAreaClicked(0);
    EXPECT_EQ(Items(*References().questionFigureList), std::vector<QString>{"Fig.1"});
    EXPECT_EQ(References().questionFigureList->currentText(), "Question Graphics");
    EXPECT_EQ(Items(*References().answerFigureList), std::vector<QString>{"Fig.3"});
    EXPECT_EQ(References().answerFigureList->currentText(), "Answer Graphics");

    form.OnAreaClicked(1); // the window stays: its lists too
    EXPECT_EQ(References().questionPane->toPlainText(), "Question 2");
    EXPECT_EQ(Items(*References().questionFigureList), std::vector<QString>{"Fig.1"});

    References().closeButton->click();
    EXPECT_EQ(session.Get<ReferencesWindow>(), nullptr);
    form.OnAreaClicked(1);
    EXPECT_EQ(Items(*References().questionFigureList), std::vector<QString>{"Fig.2"});
    EXPECT_EQ(References().answerFigureList->count(), 0);
}

// Without AnsFigArray.txt, the answer list is empty with no caption, while the question list is
// filled as usual.
TEST_F(ReferencesWindowTest, AQuestionWithoutAnAnswerFigureIndexHasAnEmptyAnswerList) {
    WriteRefs(1, {"q1fig"});
    std::filesystem::remove(bank.Native(bank_paths::RefsFile(kSet, 1, "AnsFigArray.txt")));
    ResultWindow& form = SitAndMark("r");
    form.OnAreaClicked(0);
    EXPECT_EQ(References().answerFigureList->count(), 0);
    EXPECT_EQ(References().answerFigureList->currentText(), "");
    EXPECT_EQ(Items(*References().questionFigureList), std::vector<QString>{"Fig.1"});
    EXPECT_EQ(References().questionFigureList->currentText(), "Question Graphics");
}

// Showing a chosen answer figure records the answer kind and leaves the stored file byte for byte
// as written.
TEST_F(ReferencesWindowTest, AChosenFigureIsShownAndItsFileMaskedAgain) {
    WriteRefs(1, {}, {"a1fig"});
    const std::string stored = StoredJpeg(64, 48);
    bank.writer().WriteFile(bank_paths::FigureFile("a1fig"), stored);
    ResultWindow& form = SitAndMark("r");
    form.OnAreaClicked(0);

    References().answerFigureList->setCurrentIndex(0);
    References().OnAnswerFigureChosen();

    ASSERT_NE(session.Get<FigureWindow>(), nullptr);
    EXPECT_TRUE(session.Get<FigureWindow>()->isVisible());
    EXPECT_EQ(state->figures.ChosenFigureKind, kAnswerFigureKind);
    EXPECT_EQ(ReadWholeFile(bank.root(), bank_paths::FigureFile("a1fig")), stored);
    EXPECT_TRUE(platform.messages.empty());
}

// As the window system delivers it: a click, then the double click and its release.
void DoubleClick(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
    const QPointF at = QRectF(widget->rect()).center();
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &doubleClick);
    QTest::mouseRelease(widget, Qt::LeftButton);
}

// Each double click gives one review: row 2's missing-file message appears once, not twice.
TEST_F(ReferencesWindowTest, ADoubleClickReviewsTheRowOnceAndBringsTheWindowToTheFront) {
    WriteRefs(1);
    ResultWindow& form = SitAndMark("rr");
    DoubleClick(form.areaCells[0]);
    EXPECT_EQ(state->results.ReviewedRow, 0);
    EXPECT_TRUE(References().isVisible());
    EXPECT_TRUE(platform.messages.empty());

    DoubleClick(form.areaCells[1]); // no Comments.txt: one review, one message
    EXPECT_EQ(platform.messages, std::vector<std::string>{kNoReference});
}

// close(), as the title bar's button calls it, removes the window from the session just as the
// Close button does.
TEST_F(ReferencesWindowTest, TheTitleBarsCloseButtonIsClose) {
    WriteRefs(1);
    ResultWindow& form = SitAndMark("r");
    form.OnAreaClicked(0);
    References().close();
    EXPECT_EQ(session.Get<ReferencesWindow>(), nullptr);
}

} // namespace
} // namespace corvane::test
