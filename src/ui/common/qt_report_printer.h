#pragma once

#include "core/platform/report_printer.h"

#include <QFont>
#include <QPainter>
#include <QPoint>
#include <QString>
#include <memory>

class QPrinter;

namespace corvane {

// The report on a QPrinter, in twips: the printer's resolution is set to 1440 dots an inch
// before the document starts, so painter units are twips and point sizes stay true.
class QtReportPrinter : public ReportPrinter {
public:
    // Starts the document; throws PrinterError when the printer will not start it.
    explicit QtReportPrinter(std::unique_ptr<QPrinter> printer);
    ~QtReportPrinter() override;

    void MoveTo(int x, int y) override;
    void SetFontSize(double points) override;
    void SetBold(bool bold) override;
    void PrintText(std::string_view text) override;
    void SetLineWidth(int dots) override;
    void DrawLine(int x1, int y1, int x2, int y2) override;
    void NewPage() override;
    void EndDocument() override;

private:
    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    QFont font_;
    QPoint position_;
    bool ended_ = false;
};

// A report on the system's default printer; throws PrinterError when there is none.
std::unique_ptr<ReportPrinter> StartDefaultPrinterReport();

} // namespace corvane
