#pragma once

#include "core/platform/platform.h"
#include "recording_printer.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace corvane::test {

// Records what the program asks of the world instead of doing it.
class RecordingPlatform : public Platform {
public:
    explicit RecordingPlatform(uint64_t seed = 1) : random_(seed) {}

    void Message(const std::string& text) override { messages.push_back(text); }
    bool Ask(const std::string& question) override {
        questions.push_back(question);
        return answerYes;
    }
    void Quit() override { ++quitCount; }
    std::optional<int> WorkAreaWidthTwips() override { return workAreaWidth; }
    RandomSource& Random() override { return random_; }
    // A recording document, or PrinterError while `printerInstalled` is false.
    std::unique_ptr<ReportPrinter> StartReport() override {
        if (realPrinter) {
            return realPrinter();
        }
        if (!printerInstalled) {
            throw PrinterError("no default printer");
        }
        printed.push_back("start");
        return std::make_unique<RecordingPrinter>(printed, printerFailsAt);
    }

    std::vector<std::string> messages;
    std::vector<std::string> questions;
    bool answerYes = false; // the answer to every question
    int quitCount = 0;
    std::optional<int> workAreaWidth = 19200;
    bool printerInstalled = true;
    // When set, reports go to this printer instead of being recorded.
    std::function<std::unique_ptr<ReportPrinter>()> realPrinter;
    std::optional<int> printerFailsAt;
    std::vector<std::string> printed;

private:
    RandomSource random_;
};

} // namespace corvane::test
