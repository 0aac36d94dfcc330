/*
 * Logs each printer call as one text line in a vector the caller owns. It can also throw
 * PrinterError at a chosen call. MoveTo counts as a call but logs nothing, and a printer destroyed
 * before EndDocument logs "abort".
 */
#include "recording_printer.h"

namespace corvane::test {

RecordingPrinter::~RecordingPrinter() {
    if (!ended_) {
        log_.push_back("abort");
    }
}

void RecordingPrinter::Record(std::string operation) {
    // operations_ counts from 0 and only while failAt_ is set; failAt 2 throws on the third call,
    // before anything is logged.
    if (failAt_ && operations_++ == *failAt_) {
        throw PrinterError("the printer refused " + operation);
    }
    log_.push_back(std::move(operation));
}

void RecordingPrinter::MoveTo(int x, int y) {
    // Positions are recorded with the text printed there.
    if (failAt_ && operations_++ == *failAt_) {
        throw PrinterError("the printer refused a position");
    }
    x_ = x;
    y_ = y;
}

void RecordingPrinter::SetFontSize(double points) {
    // The size is truncated to whole points, so 10.5 is logged as "size 10".
    Record("size " + std::to_string(static_cast<int>(points)));
}

void RecordingPrinter::SetBold(bool bold) {
    Record(bold ? "bold" : "regular");
}

void RecordingPrinter::PrintText(std::string_view text) {
    Record("text " + std::to_string(x_) + " " + std::to_string(y_) + " '" + std::string(text) +
           "'");
}

void RecordingPrinter::SetLineWidth(int dots) {
    Record("width " + std::to_string(dots));
}

void RecordingPrinter::DrawLine(int x1, int y1, int x2, int y2) {
    Record("line " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) +
           " " + std::to_string(y2));
}

void RecordingPrinter::NewPage() {
    Record("page");
}

void RecordingPrinter::EndDocument() {
    Record("end");
    ended_ = true;
}

} // namespace corvane::test
