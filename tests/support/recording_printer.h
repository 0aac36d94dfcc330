#pragma once

#include "core/platform/report_printer.h"

#include <optional>
#include <string>
#include <vector>

namespace corvane::test {

// Writes every printer operation as one line of text ("text 700 2900 ' 1 '"), so that a test
// compares a report with what it expects. Can be told to fail at the n-th operation.
class RecordingPrinter : public ReportPrinter {
public:
    explicit RecordingPrinter(std::vector<std::string>& log,
                              std::optional<int> failAtOperation = std::nullopt)
        : log_(log), failAt_(failAtOperation) {}
    ~RecordingPrinter() override;

    void MoveTo(int x, int y) override;
    void SetFontSize(double points) override;
    void SetBold(bool bold) override;
    void PrintText(std::string_view text) override;
    void SetLineWidth(int dots) override;
    void DrawLine(int x1, int y1, int x2, int y2) override;
    void NewPage() override;
    void EndDocument() override;

private:
    void Record(std::string operation);

    std::vector<std::string>& log_;
    std::optional<int> failAt_;
    int operations_ = 0;
    int x_ = 0;
    int y_ = 0;
    bool ended_ = false;
};

} // namespace corvane::test
