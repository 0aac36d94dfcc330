/*
 * Checks the result window's Print against a fake platform that records each print operation as a
 * string, covering a missing default printer, a printer that fails partway and a repeat print.
 * ResultWindowCupsPrintTest instead routes Print through a private CUPS scheduler whose default
 * queue writes PDFs, then checks the page count and that the rendered page has ink on it.
 */
#include "result_fixture.h"
#include "tests/ui/results/private_cups.h"
#include "ui/common/qt_report_printer.h"

#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <algorithm>

namespace corvane::test {
namespace {

// The message every failed print must show, whether no printer is installed or the printer fails
// partway.
const std::string kPrinterSetUp = "Please check your printer set-up. A default printer must be "
                                  "installed before the print button can be used.";

// Whether any entry in the print log matches the operation exactly.
bool Printed(const std::vector<std::string>& log, const std::string& operation) {
    return std::find(log.begin(), log.end(), operation) != log.end();
}

class ResultWindowPrintTest : public ResultFixture {};

// A pass mark of 75 with three right of four gives 75 percent, which meets the mark and prints
// "Passed". endButton is hidden first so the test can check that printing shows it again.
TEST_F(ResultWindowPrintTest, PrintWritesTheTestNameLineOfTheExamWindowAndTheResult) {
    state->test.PassMark = 75;
    ResultWindow& form = SitAndMark("rrrw");
    form.endButton->hide();

    form.printButton->click();

    EXPECT_TRUE(form.endButton->isVisible());
    EXPECT_TRUE(Printed(platform.printed,
                        "text 700 2000 'PPL Meteorology  Test Percentage =  75 %    Passed'"));
    EXPECT_TRUE(Printed(platform.printed, "text 9200 2900 'Wrong'"));
    EXPECT_EQ(platform.printed.back(), "end");
    EXPECT_TRUE(platform.messages.empty());
}

// With no printer, Print shows the set-up message once and prints nothing. Once a printer is
// installed, the same button prints a full job without adding a message.
TEST_F(ResultWindowPrintTest, WithoutADefaultPrinterPrintSaysSoAndALaterPrintWorks) {
    ResultWindow& form = SitAndMark("rw");
    platform.printerInstalled = false;
    form.printButton->click();
    EXPECT_EQ(platform.messages, std::vector<std::string>{kPrinterSetUp});
    EXPECT_TRUE(platform.printed.empty());

    platform.printerInstalled = true;
    form.printButton->click();
    EXPECT_EQ(platform.printed.back(), "end");
    EXPECT_EQ(platform.messages.size(), 1u);
}

// The failure set partway through the job makes it end with "abort" and the set-up message.
TEST_F(ResultWindowPrintTest, APrinterThatFailsPartWayAbandonsTheJobAndTheNextOneStartsAfresh) {
    ResultWindow& form = SitAndMark("rw");
    platform.printerFailsAt = 6;
    form.printButton->click();
    EXPECT_EQ(platform.messages, std::vector<std::string>{kPrinterSetUp});
    EXPECT_EQ(platform.printed.back(), "abort");

    // The size of the log after the first job marks where the retry starts, so the slice must open
    // with "start" and not carry on from the aborted job.
    const auto firstJob = platform.printed.size();
    platform.printerFailsAt.reset();
    form.printButton->click();
    const std::vector<std::string> second(platform.printed.begin() + static_cast<long>(firstJob),
                                          platform.printed.end());
    EXPECT_EQ(second.front(), "start");
    EXPECT_EQ(second.back(), "end");
}

// Sixty questions printed twice must give identical logs, so printing leaves no state that changes
// the next report.
TEST_F(ResultWindowPrintTest, PrintingTwiceGivesTheSameReport) {
    ResultWindow& form = SitAndMark(std::string(45, 'w') + std::string(15, '-'));
    form.printButton->click();
    const std::vector<std::string> first = platform.printed;
    platform.printed.clear();
    form.printButton->click();
    EXPECT_EQ(platform.printed, first);
}

// The report through the system's printing: a CUPS scheduler of the test's own with a PDF
// queue as its default, the real result window's Print, and the PDF that comes out.
class ResultWindowCupsPrintTest : public ResultFixture {
protected:
    // Fails at once if the shared scheduler could not start. Otherwise realPrinter sends Print to
    // the system's default queue.
    void SetUp() override {
        if (!cups.failure().isEmpty()) {
            FAIL() << "the private CUPS scheduler could not be started: "
                   << cups.failure().toStdString();
        }
        platform.realPrinter = [] { return StartDefaultPrinterReport(); };
    }

    // Clears earlier output before clicking so that WaitForOutput returns this job's PDF. An empty
    // path reports the scheduler's failure text.
    QString PrintedPdf(std::string_view answers) {
        ResultWindow& form = SitAndMark(answers);
        cups.ClearOutput();
        form.printButton->click();
        EXPECT_TRUE(platform.messages.empty());
        const QString pdf = cups.WaitForOutput();
        EXPECT_FALSE(pdf.isEmpty()) << cups.failure().toStdString();
        return pdf;
    }

    PrivateCups& cups = PrivateCups::Shared();
};

// 20 right, 5 wrong, 5 blank and 10 right make 40 questions, and the report for them must fit on
// one page.
TEST_F(ResultWindowCupsPrintTest, FortyQuestionsWithTenNotCorrectPrintOnePageThatIsNotBlank) {
    const QString pdf = PrintedPdf(std::string(20, 'r') + std::string(5, 'w') +
                                   std::string(5, '-') + std::string(10, 'r'));
    EXPECT_EQ(PdfPageCount(pdf), 1);

    const QString page = pdf + QStringLiteral("-page");
    ASSERT_EQ(QProcess::execute(QStringLiteral("pdftoppm"),
                                {QStringLiteral("-r"), QStringLiteral("40"),
                                 QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, page}),
              0);
    const QImage image(page + QStringLiteral(".png"));
    ASSERT_FALSE(image.isNull());
    // Counts pixels with a grey level below 128 in the 40 dpi render. Fewer than 201 means the
    // page came out blank.
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 200) << "the rendered page is blank";
}

// Sixty questions whose first 45 are wrong must produce a two-page PDF.
TEST_F(ResultWindowCupsPrintTest, SixtyQuestionsWhoseFirst45AreNotCorrectPrintTwoPages) {
    EXPECT_EQ(PdfPageCount(PrintedPdf(std::string(45, 'w') + std::string(15, 'r'))), 2);
}

} // namespace
} // namespace corvane::test
