#pragma once

#include "core/platform/platform.h"

namespace corvane {

// The real platform: Qt message boxes, the application's event loop, the primary screen and
// the system's default printer.
class QtPlatform : public Platform {
public:
    QtPlatform() = default;

    void Message(const std::string& text) override;
    bool Ask(const std::string& question) override;
    void Quit() override;
    std::optional<int> WorkAreaWidthTwips() override;
    RandomSource& Random() override { return random_; }
    std::unique_ptr<ReportPrinter> StartReport() override;

    // True once Quit() was asked, also before the event loop runs.
    bool quitRequested() const { return quitRequested_; }

private:
    RandomSource random_;
    bool quitRequested_ = false;
};

} // namespace corvane
