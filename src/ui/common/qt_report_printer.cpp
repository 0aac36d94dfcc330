/*
 * Prints a report through a QPainter on a QPrinter whose resolution is set to 1440, so all
 * coordinates are twips. The constructor starts the document, and text and lines are drawn from
 * the position kept in position_. Font changes go to font_ and then to the painter, so size and
 * bold accumulate. EndDocument finishes the job; if it was never called, the destructor aborts it.
 * A printer that refuses a step throws PrinterError.
 */
#include "qt_report_printer.h"

#include "bank_text.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace corvane {

namespace {

constexpr int kTwipsPerInch = 1440;
// Line widths are given in printer dots; a dot is taken at a common printer resolution.
constexpr int kPrinterDotsPerInch = 600;

} // namespace

QtReportPrinter::QtReportPrinter(std::unique_ptr<QPrinter> printer)
    : printer_(std::move(printer)), font_(QStringLiteral("Arial")) {
    // The resolution is set before begin, since painting units are fixed once the painter starts.
    printer_->setResolution(kTwipsPerInch);
    printer_->setFullPage(false);
    if (!painter_.begin(printer_.get())) {
        throw PrinterError("the printer did not start the document");
    }
    painter_.setFont(font_);
}

QtReportPrinter::~QtReportPrinter() {
    // A document that was never ended is aborted, so an abandoned report does not print.
    if (!ended_) {
        printer_->abort();
        if (painter_.isActive()) {
            painter_.end();
        }
    }
}

void QtReportPrinter::MoveTo(int x, int y) {
    position_ = QPoint(x, y);
}

void QtReportPrinter::SetFontSize(double points) {
    font_.setPointSizeF(points);
    painter_.setFont(font_);
}

void QtReportPrinter::SetBold(bool bold) {
    font_.setBold(bold);
    painter_.setFont(font_);
}

void QtReportPrinter::PrintText(std::string_view text) {
    // The position is the text's top left; QPainter draws from the baseline.
    const int baseline = position_.y() + painter_.fontMetrics().ascent();
    painter_.drawText(QPoint(position_.x(), baseline), FromBankText(text));
    // After each text the position moves to x 0 of the next line, one font height down, whatever x
    // it started from.
    position_ = QPoint(0, position_.y() + painter_.fontMetrics().height());
}

void QtReportPrinter::SetLineWidth(int dots) {
    QPen pen = painter_.pen();
    // Example: 3 dots is 3 * 1440 / 600 = 4320 / 600, which integer division makes 7 twips.
    pen.setWidth(dots * kTwipsPerInch / kPrinterDotsPerInch);
    painter_.setPen(pen);
}

void QtReportPrinter::DrawLine(int x1, int y1, int x2, int y2) {
    painter_.drawLine(x1, y1, x2, y2);
}

void QtReportPrinter::NewPage() {
    if (!printer_->newPage()) {
        throw PrinterError("the printer did not start a new page");
    }
}

void QtReportPrinter::EndDocument() {
    // ended_ is set first, so the destructor does not abort even when ending fails and this
    // throws.
    ended_ = true;
    if (!painter_.end() || printer_->printerState() == QPrinter::Error) {
        throw PrinterError("the printer did not take the document");
    }
}

std::unique_ptr<ReportPrinter> StartDefaultPrinterReport() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        throw PrinterError("no default printer is installed");
    }
    return std::make_unique<QtReportPrinter>(
        std::make_unique<QPrinter>(info, QPrinter::HighResolution));
}

} // namespace corvane
