/*
 * Sits a whole paper of the sample bank through the real windows, answering some questions wrongly
 * and leaving some blank, then checks and grabs the result window. It then opens the references
 * window on the first row of page 1 whose question has figures, and grabs that too. Last, it
 * prints the report through the shared private CUPS scheduler and checks that the PDF has one
 * page. Pictures are saved only when ScreenshotPath names a folder.
 */
#include "tests/ui/results/private_cups.h"
#include "tests/ui/sample_bank_fixture.h"
#include "tests/ui/screenshot.h"
#include "ui/common/clickable_label.h"
#include "ui/common/qt_report_printer.h"
#include "ui/results/references_window.h"

#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProcess>

namespace corvane::test {
namespace {

// The result and references windows on a paper of the sample bank, grabbed as the candidate
// sees them, and its report printed through a CUPS scheduler of the test's own
// (docs/result-window.png, docs/references-window.png, docs/report-page.png).
class ResultWindowScreenshotTest : public SampleBankFixture {};

// With CORVANE_SCREENSHOTS unset the path is empty, and the picture is neither saved nor checked.
void SavePicture(const QPixmap& picture, const char* name) {
    const QString path = ScreenshotPath(QString::fromLatin1(name));
    if (!path.isEmpty()) {
        EXPECT_TRUE(picture.save(path, "PNG"));
    }
}

TEST_F(ResultWindowScreenshotTest, GrabTheRealWindowsAfterAPaperOfTheSampleBank) {
    ExamWindow& form =
        Choose(QStringLiteral("PPL Aeroplane"), QStringLiteral("PPL Full Theory Paper"));
    form.OnStartClicked();
    const int questions = PaperLength(exam());
    for (int i = 0; i < questions; ++i) {
        const std::string& correct = exam().ShownCorrectLetter[static_cast<std::size_t>(i)];
        // Indices 3, 10, 17 and so on stay unanswered. This check comes first, so index 31, which
        // is also 1 modulo 5, is left blank rather than answered wrongly.
        if (i % 7 == 3) {
            continue; // No Attempt
        }
        // Every other index that is 1 modulo 5 gets a letter other than the correct one: "b" when
        // the correct letter is "a", else "a". So index 1 reads Wrong and index 0 reads Correct.
        Answer(form, i, i % 5 == 1 ? (correct == "a" ? "b" : "a") : correct);
    }
    ResultWindow& results = FinishAndGetResult(form);

    EXPECT_EQ(results.resultCells[0]->text(), "Correct");
    EXPECT_EQ(results.resultCells[1]->text(), "Wrong");
    EXPECT_EQ(results.resultCells[3]->text(), "No Attempt");
    EXPECT_FALSE(results.areaCells[0]->text().isEmpty()); // the area of knowledge
    const QPixmap resultShot = results.grab();
    ASSERT_FALSE(resultShot.isNull());

    // The first question of page 1 that has figures of its own.
    ReferencesWindow* references = nullptr;
    // A row without figures has its references window closed before the next row is tried, so the
    // window kept is the first one with figures.
    for (int row = 0; row < kRowsPerPage && !references; ++row) {
        results.OnAreaClicked(row);
        if (session.Get<ReferencesWindow>() &&
            session.Get<ReferencesWindow>()->questionFigureList->count() > 0) {
            references = session.Get<ReferencesWindow>();
        } else if (session.Get<ReferencesWindow>()) {
            session.Get<ReferencesWindow>()->OnCloseClicked();
        }
    }
    ASSERT_NE(references, nullptr) << "no question of the paper has figures";
    EXPECT_FALSE(references->backgroundPane->toPlainText().isEmpty());
    EXPECT_FALSE(references->questionPane->toPlainText().isEmpty());
    EXPECT_TRUE(platform.messages.empty());
    const QPixmap referencesShot = references->grab();
    ASSERT_FALSE(referencesShot.isNull());

    SavePicture(resultShot, "result-window.png");
    SavePicture(referencesShot, "references-window.png");

    PrivateCups& cups = PrivateCups::Shared();
    ASSERT_TRUE(cups.failure().isEmpty())
        << "the private CUPS scheduler could not be started: " << cups.failure().toStdString();
    platform.realPrinter = [] { return StartDefaultPrinterReport(); };
    // Clearing first keeps an earlier job's PDF from being taken for this print.
    cups.ClearOutput();
    results.printButton->click();
    const QString pdf = cups.WaitForOutput();
    ASSERT_FALSE(pdf.isEmpty()) << cups.failure().toStdString();
    EXPECT_EQ(PdfPageCount(pdf), 1);
    // With -singlefile, pdftoppm adds ".png" to this root itself; the page is rendered at 72 dpi,
    // and a zero exit code means it was written.
    const QString page = ScreenshotPath(QStringLiteral("report-page"));
    if (!page.isEmpty()) {
        EXPECT_EQ(
            QProcess::execute(QStringLiteral("pdftoppm"),
                              {QStringLiteral("-r"), QStringLiteral("72"),
                               QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, page}),
            0);
    }
}

} // namespace
} // namespace corvane::test
