#pragma once

#include <stdexcept>
#include <string>

namespace corvane {

// The exam window's start-up cannot seat the paper. what() is the message for the candidate;
// the test-selection dialog stays open behind it.
class PaperRefused : public std::runtime_error {
public:
    explicit PaperRefused(const std::string& message) : std::runtime_error(message) {}
};

} // namespace corvane
