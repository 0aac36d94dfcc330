#include "core/program_state.h"
#include "core/results/mark_paper.h"
#include "core/results/print_result_report.h"
#include "tests/support/paper_fixture.h"
#include "ui/common/qt_report_printer.h"

#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace corvane {
namespace {

// A report written by Qt itself as a PDF file, through the program's own printer class.
std::unique_ptr<ReportPrinter> StartPdfReport(const QString& fileName) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(fileName);
    return std::make_unique<QtReportPrinter>(std::move(printer));
}

// The text of a PDF, as poppler's pdftotext reads it (layout kept, so a line stays a line).
QString PdfText(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext could not read " << pdf.toStdString() << " (is poppler-utils "
                      << "installed?)";
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Qt's own PDF output keeps the text searchable, so the report's words can be read back.
TEST(QtReportPrinterTest, TheReportsTitleTestNameLineAndRowsAreOnThePage) {
    auto state = std::make_unique<ProgramState>();
    test::SeatPaper(state->exam, test::Answers(35, 'r') + "w-" + test::Answers(3, 'r'));
    state->test.PassMark = 75;
    const ScoreLine score = MarkPaper(state->exam, state->test, state->results);
    state->results.AreaText[35] = "Airspace classification";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));

    PrintResultReport(*StartPdfReport(pdf), state->exam, state->results,
                      {"PPL Air Law", score.percentage, score.verdict});

    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Result Statistics"))) << text.toStdString();
    // pdftotext closes up runs of blanks; the recording printer checks them exactly.
    EXPECT_TRUE(text.contains(
        QRegularExpression(QStringLiteral("PPL Air Law +Test Percentage = +95 % +Passed"))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(
        QRegularExpression(QStringLiteral("36 +Airspace classification +Set3 +Wrong +36"))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("37 +Set3 +No Attempt +37"))))
        << text.toStdString();
}

} // namespace
} // namespace corvane
