/*
 * Tests of the result window (Form2), each built by SitAndMark, which sits a paper from a plan
 * string and marks it: one character per position, r right, w wrong, - left blank. The checks read
 * the window's cells. Text2 is the row-number column. Text3 holds three columns at offsets 0, 27
 * and 54: the set (Met), the verdict and the bank number. Buttons reports which command buttons
 * are shown. The tests cover paging, the score line, the area column, the window size, End, and
 * the close question, including the real platform's message box.
 */
#include "core/bank/bank_paths.h"
#include "result_fixture.h"
#include "tests/support/case_name.h"
#include "tests/ui/screenshot.h"
#include "ui/common/geometry.h"
#include "ui/common/qt_platform.h"
#include "ui/exam/dialog1.h"
#include "ui/figures/form4.h"
#include "ui/selection/dialog.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTest>

namespace corvane::test {
namespace {

// Builds the expected number column: prefix plus first, first+1, and so on for count rows. The
// list is then padded with empty strings (or cut) to kRowsPerPage, so the blank rows below the
// paper's end are checked too. For example, Numbers(55, 6) gives 55 to 60 and empty strings after
// them.
std::vector<QString> Numbers(int first, int count, const QString& prefix = {}) {
    std::vector<QString> numbers;
    for (int n = first; n < first + count; ++n) {
        numbers.push_back(prefix + QString::number(n));
    }
    // resize pads with default, empty QStrings, which is what an unused row's cell shows.
    numbers.resize(kRowsPerPage);
    return numbers;
}

// Which of Print, Next Page, First Page and End the window offers.
std::string Buttons(const Form2& form) {
    std::string shown;
    // Visits Command1, Command3, Command4, Command2, matching the captions Print, Next Page, First
    // Page, End in the order the expectations list them. Hidden buttons are left out, so a
    // one-page paper reads "Print, End".
    for (const QPushButton* button : {form.Command1, form.Command3, form.Command4, form.Command2}) {
        if (button->isVisible()) {
            // The caption without its mnemonic marker, as the candidate reads it.
            shown += (shown.empty() ? "" : ", ") +
                     button->text().remove(QLatin1Char('&')).trimmed().toStdString();
        }
    }
    return shown;
}

class Form2Test : public ResultFixture {};

// Plan rrwr- then fifteen rights: row 1 is Correct at cell 27, row 3 Wrong at 29, row 5 No Attempt
// at 31. Cell 58 is row 5's bank number, 5.
TEST_F(Form2Test, ATwentyQuestionPaperFillsTwentyRowsAndOffersPrintAndEnd) {
    Form2& form = SitAndMark("rrwr-" + std::string(15, 'r'));

    EXPECT_EQ(Column(form.Text2), Numbers(1, 20, "    "));
    // Rows 21 to the page's end must be blank in all three Text3 columns.
    for (std::size_t r = 20; r < kRowsPerPage; ++r) {
        EXPECT_EQ(form.Text3[r]->text() + form.Text3[27 + r]->text() + form.Text3[54 + r]->text(),
                  "")
            << "row " << r + 1;
    }
    EXPECT_EQ(form.Text3[0]->text(), "Met");
    EXPECT_EQ(form.Text3[27]->text(), "Correct");
    EXPECT_EQ(form.Text3[29]->text(), "Wrong");
    EXPECT_EQ(form.Text3[31]->text(), "No Attempt");
    EXPECT_EQ(form.Text3[54 + 4]->text(), "5");
    EXPECT_EQ(Buttons(form), "Print, End");
    EXPECT_TRUE(session.form1()->isVisible()); // the exam window stays behind
}

TEST_F(Form2Test, TheScoreLineShowsMarksPercentageAndVerdict) {
    // 48 of 50 possible marks is 96 percent, above the pass mark of 75, so the verdict is Passed.
    // Fifty rows are more than one page, so Next Page is offered.
    state->test.PassMark = 75;
    Form2& form = SitAndMark(std::string(48, 'r') + "w-");
    EXPECT_EQ(form.Label9->text(), "48");
    EXPECT_EQ(form.Label11->text(), "50");
    EXPECT_EQ(form.Label12->text(), "96");
    EXPECT_EQ(form.Label13->text(), "Passed");
    EXPECT_EQ(form.Label10->text(), "Marks out of a posible");
    EXPECT_EQ(form.Label2->text(), "Practice Candidate");
    EXPECT_EQ(form.Label4->text(), "10000");
    EXPECT_EQ(Buttons(form), "Print, Next Page, End");
}

TEST_F(Form2Test, SixtyQuestionsPageThroughThreePagesAndBack) {
    // Sixty wrong answers make three pages: 1 to 27, 28 to 54 and 55 to 60. Page 2 still offers
    // Next Page.
    Form2& form = SitAndMark(std::string(60, 'w'));

    form.Command3->click();
    EXPECT_EQ(Column(form.Text2), Numbers(28, 27));
    EXPECT_EQ(form.Text3[0]->text(), "Met");
    EXPECT_EQ(form.Text3[54]->text(), "28");
    EXPECT_EQ(Buttons(form), "Print, Next Page, End");

    // The last page has rows 1 to 6 filled and row 7 onward empty, and it swaps Next Page for
    // First Page.
    form.Command3->click();
    EXPECT_EQ(Column(form.Text2), Numbers(55, 6));
    EXPECT_EQ(form.Text3[54 + 5]->text(), "60");
    EXPECT_EQ(form.Text3[6]->text() + form.Text3[27 + 6]->text() + form.Text3[54 + 6]->text(), "");
    EXPECT_EQ(Buttons(form), "Print, First Page, End");

    // First Page returns to 1 to 27 and offers Next Page again, and paging forward from there
    // works as before.
    form.Command4->click();
    EXPECT_EQ(Column(form.Text2), Numbers(1, 27));
    EXPECT_EQ(form.Text3[54]->text(), "1");
    EXPECT_EQ(Buttons(form), "Print, Next Page, End");

    form.Command3->click();
    EXPECT_EQ(Column(form.Text2), Numbers(28, 27));
    EXPECT_EQ(Buttons(form), "Print, Next Page, End");
}

// Finish again with page 2 on screen, then "Get Result": page 1 is marked and shown anew.
TEST_F(Form2Test, ASecondGetResultWithPage2OnScreenShowsPage1) {
    // Two pages of rights; page 2 begins at 28.
    Form2& form = SitAndMark(std::string(30, 'r'));
    form.Command3->click();
    ASSERT_EQ(form.Text2[0]->text(), "28");

    QTest::mouseClick(session.form1()->Label17, Qt::LeftButton); // Finish
    ASSERT_NE(session.dialog1(), nullptr);
    ASSERT_TRUE(session.dialog1()->isVisible());
    session.dialog1()->OKButton->click(); // "Get Result"

    // The same Form2 object is reused and reset to page 1; no second result window is made.
    ASSERT_EQ(session.form2(), &form);
    EXPECT_EQ(Column(form.Text2), Numbers(1, 27));
    for (std::size_t r = 0; r < kRowsPerPage; ++r) {
        EXPECT_EQ(form.Text3[27 + r]->text(), "Correct") << "row " << r + 1;
        EXPECT_EQ(form.Text3[54 + r]->text(), QString::number(r + 1)) << "row " << r + 1;
    }
    EXPECT_EQ(Buttons(form), "Print, Next Page, End");
    EXPECT_EQ(form.Label9->text(), "30");
    EXPECT_TRUE(platform.messages.empty());
}

// One paper length, with the buttons expected on page 1 and on page 2 when there is one.
// lastNumberOnPage2 is the last row's number cell (Text2[26]), empty when the paper ends before
// that row.
struct PagingCase {
    const char* name;
    std::size_t questions;
    std::string firstPage;
    std::string secondPage; // empty: no second page
    QString lastNumberOnPage2;
};

class Form2Paging : public Form2Test, public ::testing::WithParamInterface<PagingCase> {};

TEST_P(Form2Paging, ThePaperLengthDecidesThePagingButtons) {
    const PagingCase& c = GetParam();
    Form2& form = SitAndMark(std::string(c.questions, 'r'));
    EXPECT_EQ(Buttons(form), c.firstPage);
    if (!c.secondPage.empty()) {
        form.Command3->click();
        EXPECT_EQ(Buttons(form), c.secondPage);
        EXPECT_EQ(form.Text2[26]->text(), c.lastNumberOnPage2);
    }
}

// 27 questions fit one page. 28 and 40 need a page 2 that ends early. 54 fills page 2 exactly, so
// its last row reads 54, and page 2 still offers First Page rather than a third page.
INSTANTIATE_TEST_SUITE_P(
    Papers, Form2Paging,
    ::testing::Values(PagingCase{"q27", 27, "Print, End", "", ""},
                      PagingCase{"q28", 28, "Print, Next Page, End", "Print, First Page, End", ""},
                      PagingCase{"q40", 40, "Print, Next Page, End", "Print, First Page, End", ""},
                      PagingCase{"q54", 54, "Print, Next Page, End", "Print, First Page, End",
                                 "54"}),
    CaseName{});

// The area column shows the first comma-separated field of Area.txt. An unquoted comma ends the
// field, while a quoted field keeps its comma and loses its quotes. Question 3 has no Area file,
// so its cell is empty and no message is shown.
TEST_F(Form2Test, AreasShowTheFirstFieldOfEachQuestionsAreaFile) {
    bank.writer().WriteFile(bank_paths::RefsFile("Met", 1, "Area.txt"),
                            "Rules of the air, altimetry\r\n");
    bank.writer().WriteFile(bank_paths::RefsFile("Met", 2, "Area.txt"),
                            "\"Airspace, classes and VFR minima\"\r\n");
    Form2& form = SitAndMark("rrr");
    EXPECT_EQ(form.Text1[0]->text(), "Rules of the air");
    EXPECT_EQ(form.Text1[1]->text(), "Airspace, classes and VFR minima");
    EXPECT_EQ(form.Text1[2]->text(), "");
    EXPECT_TRUE(platform.messages.empty());
}

// The boundary case: a work area exactly 12000 twips wide maximises the window.
TEST_F(Form2Test, AWorkAreaOfExactly12000TwipsMaximisesTheWindow) {
    platform.workAreaWidth = 12000;
    EXPECT_TRUE(SitAndMark("r").windowState() & Qt::WindowMaximized);
}

// One twip wider keeps the window unmaximised at its designed 12000 by 9000 twips.
TEST_F(Form2Test, OtherwiseTheWindowHasItsDesignedSize) {
    platform.workAreaWidth = 12001;
    Form2& form = SitAndMark("r");
    EXPECT_FALSE(form.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(form.size(), QSize(Twips(12000), Twips(9000)));
}

// End closes the exam and result windows and shows the selection dialog again. An open figure
// window is left as it is. The exam and result tables are emptied for the next paper.
TEST_F(Form2Test, EndStartsTheNextExaminationFromEmptyTablesWithItsFullCountdown) {
    Form2& form = SitAndMark("rw-r");
    Form4& figure = session.LoadForm4();
    figure.show();

    QTest::mouseClick(form.Command2, Qt::LeftButton);

    EXPECT_EQ(session.form1(), nullptr);
    EXPECT_EQ(session.form2(), nullptr);
    ASSERT_NE(session.dialog(), nullptr);
    EXPECT_TRUE(session.dialog()->isVisible());
    EXPECT_EQ(session.form4(), &figure);
    EXPECT_TRUE(figure.isVisible());
    EXPECT_EQ(exam().QuestionText[0], "");
    EXPECT_EQ(exam().CandidateAnswer[1], "");
    EXPECT_EQ(state->results.QuestionResult[0], "");
    EXPECT_EQ(state->results.QuestionCount, 0);

    // The composer lays the next paper into the emptied tables.
    WritePaper(3, "2");
    // The next paper starts with its whole 12 minutes: after Label16_Click no time has elapsed, no
    // time-over is set and no answer is carried over.
    Form1& next = Open();
    EXPECT_EQ(next.Label5->text(), "12");
    next.Label16_Click();
    EXPECT_EQ(exam().ElapsedMinutes, 0);
    EXPECT_EQ(exam().CandidateAnswer[0], "");
    EXPECT_EQ(exam().TimeOver, 0);
    EXPECT_EQ(next.Label5->text(), "12");
}

// answerYes is not set, so the platform refuses the question and close() returns false. The
// question is asked once, and the window keeps its marks.
TEST_F(Form2Test, ClosingTheWindowAsksFirstAndNoKeepsTheResult) {
    Form2& form = SitAndMark("rr");
    EXPECT_FALSE(form.close());
    EXPECT_EQ(platform.questions,
              std::vector<std::string>{"End this examination? Its result will be gone."});
    EXPECT_EQ(session.form2(), &form);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.Label9->text(), "2");
}

// Saying Yes ends the examination as End does: the exam and result windows both go, and the
// selection dialog returns.
TEST_F(Form2Test, ClosingTheWindowAndSayingYesEndsTheExaminationLikeEnd) {
    platform.answerYes = true;
    SitAndMark("rr").close();
    EXPECT_EQ(platform.questions.size(), 1u);
    EXPECT_EQ(session.form1(), nullptr);
    EXPECT_EQ(session.form2(), nullptr);
    ASSERT_NE(session.dialog(), nullptr);
    EXPECT_TRUE(session.dialog()->isVisible());
}

// The real question box, as the candidate meets it on closing the result window: centred on
// it, No the default, so that Enter or Escape keeps the result (docs/result-window-close.png).
TEST_F(Form2Test, TheRealQuestionOpensCentredOnTheResultWindowAndKeepsTheResultByDefault) {
    Form2& form = SitAndMark("rr");
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QRect box;
    QString text;
    bool noIsDefault = false;
    QPixmap picture;
    // Queued with zero delay, this runs once the message box's own event loop is running. It
    // records the box's frame, text and default button. It paints the box onto a grab of the
    // result window for the screenshot, then presses Return, which picks the default button.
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
    // Return on the default No makes Ask return false.
    QtPlatform real;
    EXPECT_FALSE(real.Ask("End this examination? Its result will be gone."));
    EXPECT_EQ(text, "End this examination? Its result will be gone.");
    EXPECT_TRUE(noIsDefault);
    // The box's centre must lie within 4 pixels (Manhattan distance) of the result window's
    // centre.
    EXPECT_LE((box.center() - form.frameGeometry().center()).manhattanLength(), 4);
    // The picture is saved only when ScreenshotPath yields a path.
    if (const QString path = ScreenshotPath(QStringLiteral("result-window-close.png"));
        !path.isEmpty()) {
        EXPECT_TRUE(picture.save(path, "PNG"));
    }
}

} // namespace
} // namespace corvane::test
