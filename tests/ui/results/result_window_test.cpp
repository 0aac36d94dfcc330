/*
 * Sits papers through ResultFixture and checks the result window. Each letter of the SitAndMark
 * string is one question: "r" is marked Correct, "w" Wrong and "-" No Attempt. The window shows 27
 * rows a page: Next Page walks forward, and the last page offers First Page instead. Further tests
 * cover the score line, the area column read from each question's Area.txt, the size rule against
 * the work area, and End and closing, which empty the tables and return to the test selection.
 */
#include "core/bank/bank_paths.h"
#include "result_fixture.h"
#include "tests/support/case_name.h"
#include "tests/ui/screenshot.h"
#include "ui/common/geometry.h"
#include "ui/common/qt_platform.h"
#include "ui/exam/finish_confirmation.h"
#include "ui/figures/figure_window.h"
#include "ui/selection/test_selection.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTest>

namespace corvane::test {
namespace {

// Builds the expected number column of one page: count numbers from first, each after prefix,
// padded with empty strings to kRowsPerPage so that blank rows are compared too. For example,
// Numbers(55, 6) gives "55" to "60" followed by 21 empty texts.
std::vector<QString> Numbers(int first, int count, const QString& prefix = {}) {
    std::vector<QString> numbers;
    for (int n = first; n < first + count; ++n) {
        numbers.push_back(prefix + QString::number(n));
    }
    numbers.resize(kRowsPerPage);
    return numbers;
}

// Which of Print, Next Page, First Page and End the window offers.
std::string Buttons(const ResultWindow& form) {
    std::string shown;
    // The four buttons are read in this fixed order, and only the visible ones are added, joined
    // by ", ". With none visible the result is an empty string.
    for (const QPushButton* button :
         {form.printButton, form.nextPageButton, form.firstPageButton, form.endButton}) {
        if (button->isVisible()) {
            // The caption without its mnemonic marker, as the candidate reads it.
            shown += (shown.empty() ? "" : ", ") +
                     button->text().remove(QLatin1Char('&')).trimmed().toStdString();
        }
    }
    return shown;
}

class ResultWindowTest : public ResultFixture {};

TEST_F(ResultWindowTest, ATwentyQuestionPaperFillsTwentyRowsAndOffersPrintAndEnd) {
    // Twenty questions: row 1 is Correct, row 3 Wrong, row 5 No Attempt and the rest right. They
    // fit on one page, so there is no Next Page.
    ResultWindow& form = SitAndMark("rrwr-" + std::string(15, 'r'));

    EXPECT_EQ(Column(form.numberCells), Numbers(1, 20, "    "));
    // Rows 21 to 27 hold no question: their topic, result and bank number join to an empty string.
    for (std::size_t r = 20; r < kRowsPerPage; ++r) {
        EXPECT_EQ(form.topicCells[r]->text() + form.resultCells[r]->text() +
                      form.bankNoCells[r]->text(),
                  "")
            << "row " << r + 1;
    }
    EXPECT_EQ(form.topicCells[0]->text(), "Met");
    EXPECT_EQ(form.resultCells[0]->text(), "Correct");
    EXPECT_EQ(form.resultCells[2]->text(), "Wrong");
    EXPECT_EQ(form.resultCells[4]->text(), "No Attempt");
    EXPECT_EQ(form.bankNoCells[4]->text(), "5");
    EXPECT_EQ(Buttons(form), "Print, End");
    EXPECT_TRUE(session.Get<ExamWindow>()->isVisible()); // the exam window stays behind
}

TEST_F(ResultWindowTest, TheScoreLineShowsMarksPercentageAndVerdict) {
    // 48 right out of 50 is 96 per cent, at least the pass mark of 75, hence Passed. Fifty rows
    // need a second page, hence Next Page.
    state->test.PassMark = 75;
    ResultWindow& form = SitAndMark(std::string(48, 'r') + "w-");
    EXPECT_EQ(form.marksLabel->text(), "48");
    EXPECT_EQ(form.possibleMarksLabel->text(), "50");
    EXPECT_EQ(form.percentageLabel->text(), "96");
    EXPECT_EQ(form.verdictLabel->text(), "Passed");
    EXPECT_EQ(form.marksOutOfHeading->text(), "Marks out of a posible");
    EXPECT_EQ(form.candidateLabel->text(), "Practice Candidate");
    EXPECT_EQ(form.testNoLabel->text(), "10000");
    EXPECT_EQ(Buttons(form), "Print, Next Page, End");
}

TEST_F(ResultWindowTest, SixtyQuestionsPageThroughThreePagesAndBack) {
    // Sixty questions give page 1 rows 1 to 27, page 2 rows 28 to 54 and page 3 rows 55 to 60, so
    // row 7 of page 3 is blank.
    ResultWindow& form = SitAndMark(std::string(60, 'w'));

    form.nextPageButton->click();
    EXPECT_EQ(Column(form.numberCells), Numbers(28, 27));
    EXPECT_EQ(form.topicCells[0]->text(), "Met");
    EXPECT_EQ(form.bankNoCells[0]->text(), "28");
    EXPECT_EQ(Buttons(form), "Print, Next Page, End");

    form.nextPageButton->click();
    EXPECT_EQ(Column(form.numberCells), Numbers(55, 6));
    EXPECT_EQ(form.bankNoCells[5]->text(), "60");
    EXPECT_EQ(
        form.topicCells[6]->text() + form.resultCells[6]->text() + form.bankNoCells[6]->text(), "");
    // On the last page, First Page takes the place of Next Page.
    EXPECT_EQ(Buttons(form), "Print, First Page, End");

    // First Page goes back to rows 1 to 27, and paging forward works again from there.
    form.firstPageButton->click();
    EXPECT_EQ(Column(form.numberCells), Numbers(1, 27));
    EXPECT_EQ(form.bankNoCells[0]->text(), "1");
    EXPECT_EQ(Buttons(form), "Print, Next Page, End");

    form.nextPageButton->click();
    EXPECT_EQ(Column(form.numberCells), Numbers(28, 27));
    EXPECT_EQ(Buttons(form), "Print, Next Page, End");
}

// Finish again with page 2 on screen, then "Get Result": page 1 is marked and shown anew.
TEST_F(ResultWindowTest, ASecondGetResultWithPage2OnScreenShowsPage1) {
    // Thirty right answers, so page 2 shows questions 28 to 30 before the paper is finished again.
    ResultWindow& form = SitAndMark(std::string(30, 'r'));
    form.nextPageButton->click();
    ASSERT_EQ(form.numberCells[0]->text(), "28");

    QTest::mouseClick(session.Get<ExamWindow>()->finishButton, Qt::LeftButton); // Finish
    ASSERT_NE(session.Get<FinishWithTimeLeft>(), nullptr);
    ASSERT_TRUE(session.Get<FinishWithTimeLeft>()->isVisible());
    session.Get<FinishWithTimeLeft>()->okButton->click(); // "Get Result"

    // The same window object is reused, marked anew and reset to page 1, with every row Correct
    // and 30 marks.
    ASSERT_EQ(session.Get<ResultWindow>(), &form);
    EXPECT_EQ(Column(form.numberCells), Numbers(1, 27));
    for (std::size_t r = 0; r < kRowsPerPage; ++r) {
        EXPECT_EQ(form.resultCells[r]->text(), "Correct") << "row " << r + 1;
        EXPECT_EQ(form.bankNoCells[r]->text(), QString::number(r + 1)) << "row " << r + 1;
    }
    EXPECT_EQ(Buttons(form), "Print, Next Page, End");
    EXPECT_EQ(form.marksLabel->text(), "30");
    EXPECT_TRUE(platform.messages.empty());
}

// firstPage and secondPage are the expected Buttons() strings on pages 1 and 2.
struct PagingCase {
    const char* name;
    std::size_t questions;
    std::string firstPage;
    std::string secondPage; // empty: no second page
    // The expected text of row 27 on page 2; it is empty when the paper ends before that row.
    QString lastNumberOnPage2;
};

class ResultWindowPagingTest : public ResultWindowTest,
                               public ::testing::WithParamInterface<PagingCase> {};

TEST_P(ResultWindowPagingTest, ThePaperLengthDecidesThePagingButtons) {
    const PagingCase& c = GetParam();
    ResultWindow& form = SitAndMark(std::string(c.questions, 'r'));
    EXPECT_EQ(Buttons(form), c.firstPage);
    if (!c.secondPage.empty()) {
        form.nextPageButton->click();
        EXPECT_EQ(Buttons(form), c.secondPage);
        EXPECT_EQ(form.numberCells[26]->text(), c.lastNumberOnPage2);
    }
}

// The boundaries of the 27-row page: 27 questions fit on one page, 28 spill one row onto page 2,
// 40 part-fill it, and 54 fill it exactly. So row 27 of page 2 reads "54", and page 2 still offers
// no Next Page.
INSTANTIATE_TEST_SUITE_P(
    Papers, ResultWindowPagingTest,
    ::testing::Values(PagingCase{"q27", 27, "Print, End", "", ""},
                      PagingCase{"q28", 28, "Print, Next Page, End", "Print, First Page, End", ""},
                      PagingCase{"q40", 40, "Print, Next Page, End", "Print, First Page, End", ""},
                      PagingCase{"q54", 54, "Print, Next Page, End", "Print, First Page, End",
                                 "54"}),
    CaseName{});

TEST_F(ResultWindowTest, AreasShowTheFirstFieldOfEachQuestionsAreaFile) {
    // Only the first comma-separated field is shown, so "Rules of the air, altimetry" gives "Rules
    // of the air", while a quoted field keeps its commas. Question 3 has no Area.txt and gets an
    // empty cell with no message.
    bank.writer().WriteFile(bank_paths::RefsFile("Met", 1, "Area.txt"),
                            "Rules of the air, altimetry\r\n");
    bank.writer().WriteFile(bank_paths::RefsFile("Met", 2, "Area.txt"),
                            "\"Airspace, classes and VFR minima\"\r\n");
    ResultWindow& form = SitAndMark("rrr");
    EXPECT_EQ(form.areaCells[0]->text(), "Rules of the air");
    EXPECT_EQ(form.areaCells[1]->text(), "Airspace, classes and VFR minima");
    EXPECT_EQ(form.areaCells[2]->text(), "");
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(ResultWindowTest, AWorkAreaOfExactly12000TwipsMaximisesTheWindow) {
    // A width of exactly 12000 twips still maximises; one twip more, in the next test, keeps the
    // designed 12000 by 9000 twips.
    platform.workAreaWidth = 12000;
    EXPECT_TRUE(SitAndMark("r").windowState() & Qt::WindowMaximized);
}

TEST_F(ResultWindowTest, OtherwiseTheWindowHasItsDesignedSize) {
    platform.workAreaWidth = 12001;
    ResultWindow& form = SitAndMark("r");
    EXPECT_FALSE(form.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(form.size(), QSize(Twips(12000), Twips(9000)));
}

TEST_F(ResultWindowTest, EndStartsTheNextExaminationFromEmptyTablesWithItsFullCountdown) {
    // A figure window is shown beside the result window. End closes the exam and result windows
    // but leaves the figure window open and visible.
    ResultWindow& form = SitAndMark("rw-r");
    FigureWindow& figure = session.Load<FigureWindow>();
    figure.show();

    QTest::mouseClick(form.endButton, Qt::LeftButton);

    EXPECT_EQ(session.Get<ExamWindow>(), nullptr);
    EXPECT_EQ(session.Get<ResultWindow>(), nullptr);
    ASSERT_NE(session.Get<TestSelection>(), nullptr);
    EXPECT_TRUE(session.Get<TestSelection>()->isVisible());
    EXPECT_EQ(session.Get<FigureWindow>(), &figure);
    EXPECT_TRUE(figure.isVisible());
    // End empties the exam and result tables: the question text, the answers, the results and the
    // question count.
    EXPECT_EQ(exam().QuestionText[0], "");
    EXPECT_EQ(exam().CandidateAnswer[1], "");
    EXPECT_EQ(state->results.QuestionResult[0], "");
    EXPECT_EQ(state->results.QuestionCount, 0);

    // The composer lays the next paper into the emptied tables.
    WritePaper(3, "2");
    // The next paper starts from zero elapsed minutes and no time-over flag, so its minutes label
    // shows 12 both before and after Start.
    ExamWindow& next = Open();
    EXPECT_EQ(next.minutesLabel->text(), "12");
    next.OnStartClicked();
    EXPECT_EQ(exam().ElapsedMinutes, 0);
    EXPECT_EQ(exam().CandidateAnswer[0], "");
    EXPECT_EQ(exam().TimeOver, 0);
    EXPECT_EQ(next.minutesLabel->text(), "12");
}

TEST_F(ResultWindowTest, ClosingTheWindowAsksFirstAndNoKeepsTheResult) {
    ResultWindow& form = SitAndMark("rr");
    // The question is asked once and answered No, so close() returns false and the window keeps
    // its marks.
    EXPECT_FALSE(form.close());
    EXPECT_EQ(platform.questions,
              std::vector<std::string>{"End this examination? Its result will be gone."});
    EXPECT_EQ(session.Get<ResultWindow>(), &form);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.marksLabel->text(), "2");
}

TEST_F(ResultWindowTest, ClosingTheWindowAndSayingYesEndsTheExaminationLikeEnd) {
    platform.answerYes = true;
    // Answering Yes makes closing act as End: one question is asked, then the exam and result
    // windows are gone and the test selection is shown.
    SitAndMark("rr").close();
    EXPECT_EQ(platform.questions.size(), 1u);
    EXPECT_EQ(session.Get<ExamWindow>(), nullptr);
    EXPECT_EQ(session.Get<ResultWindow>(), nullptr);
    ASSERT_NE(session.Get<TestSelection>(), nullptr);
    EXPECT_TRUE(session.Get<TestSelection>()->isVisible());
}

// The real question box, as the candidate meets it on closing the result window: centred on
// it, No the default, so that Enter or Escape keeps the result (docs/result-window-close.png).
TEST_F(ResultWindowTest, TheRealQuestionOpensCentredOnTheResultWindowAndKeepsTheResultByDefault) {
    ResultWindow& form = SitAndMark("rr");
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QRect box;
    QString text;
    bool noIsDefault = false;
    QPixmap picture;
    // The zero-delay timer fires inside the modal box's own event loop once Ask has shown it. It
    // records the box's geometry, text and default button, paints the box into a grab of the
    // window at its offset, and presses Return, which picks the default button.
    QTimer::singleShot(0, [&] {
        auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!question) {
            return;
        }
        box = question->frameGeometry();
        text = question->text();
        noIsDefault = question->defaultButton() == question->button(QMessageBox::No);
        picture = form.grab();
        QPainter(&picture).drawPixmap(question->geometry().topLeft() - form.geometry().topLeft(),
                                      question->grab());
        QTest::keyClick(question, Qt::Key_Return);
    });
    QtPlatform real;
    EXPECT_FALSE(real.Ask("End this examination? Its result will be gone."));
    EXPECT_EQ(text, "End this examination? Its result will be gone.");
    EXPECT_TRUE(noIsDefault);
    // The box counts as centred when its frame centre is within 4 pixels of the window's, measured
    // as a Manhattan distance.
    EXPECT_LE((box.center() - form.frameGeometry().center()).manhattanLength(), 4);
    if (const QString path = ScreenshotPath(QStringLiteral("result-window-close.png"));
        !path.isEmpty()) {
        EXPECT_TRUE(picture.save(path, "PNG"));
    }
}

} // namespace
} // namespace corvane::test
