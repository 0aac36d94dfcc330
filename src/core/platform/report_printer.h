#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace corvane {

// The printer refused the job or a step of it.
class PrinterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One document on the default printer, as the result report needs it. Positions are twips from
// the top left corner of the printable area; a text starts at the current position (its top
// left). Every operation throws PrinterError when the printer fails. A document destroyed
// before EndDocument is abandoned, so a later one starts afresh.
class ReportPrinter {
public:
    virtual ~ReportPrinter() = default;

    virtual void MoveTo(int x, int y) = 0;
    virtual void SetFontSize(double points) = 0;
    virtual void SetBold(bool bold) = 0;
    // One line of bank text (Windows-1252) at the current position.
    virtual void PrintText(std::string_view text) = 0;
    // In printer dots.
    virtual void SetLineWidth(int dots) = 0;
    virtual void DrawLine(int x1, int y1, int x2, int y2) = 0;
    virtual void NewPage() = 0;
    // Sends the document to the printer.
    virtual void EndDocument() = 0;
};

} // namespace corvane
