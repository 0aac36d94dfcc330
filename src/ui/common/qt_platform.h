#pragma once

#include "core/platform/platform.h"

namespace corvane {

// The real platform: Qt message boxes, the application's event loop, the primary screen.
class QtPlatform : public Platform {
public:
    QtPlatform() = default;

    void Message(const std::string& text) override;
    void Quit() override;
    std::optional<int> WorkAreaWidthTwips() override;
    RandomSource& Random() override { return random_; }

    // True once Quit() was asked, also before the event loop runs.
    bool quitRequested() const { return quitRequested_; }

private:
    RandomSource random_;
    bool quitRequested_ = false;
};

} // namespace corvane
