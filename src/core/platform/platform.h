#pragma once

#include "random_source.h"
#include "report_printer.h"

#include <memory>
#include <optional>
#include <string>

namespace corvane {

// Everything the program asks of the world. The app fills it with the real thing; tests fill
// it with recorders. Texts are bank bytes (Windows-1252), like every text in core.
class Platform {
public:
    virtual ~Platform() = default;

    // A modal message box with one OK button.
    virtual void Message(const std::string& text) = 0;
    // A modal question over the window in use, with Yes and No, No the default; true for Yes.
    virtual bool Ask(const std::string& question) = 0;
    // Ends the program.
    virtual void Quit() = 0;
    // The width of the screen's work area in twips, if it can be read.
    virtual std::optional<int> WorkAreaWidthTwips() = 0;
    // The program's one random engine.
    virtual RandomSource& Random() = 0;
    // A new document on the system's default printer; throws PrinterError when there is no
    // default printer or it cannot start a document.
    virtual std::unique_ptr<ReportPrinter> StartReport() = 0;
};

} // namespace corvane
