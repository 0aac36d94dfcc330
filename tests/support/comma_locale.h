#pragma once

#include <string>

namespace corvane::test {

// The C library's LC_NUMERIC set to a German locale (decimal comma, "59,9") for the life of
// the object, as on a German desktop. The locale is compiled once per process with localedef
// (package locales) into a temporary folder and found through LOCPATH, so the machine's own
// locales are neither needed nor changed.
class CommaLocale {
public:
    CommaLocale();
    ~CommaLocale();
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    // Empty when the comma locale is in force; otherwise why it is not.
    const std::string& failure() const { return failure_; }

private:
    std::string failure_;
    std::string savedNumeric_;
    std::string savedLocPath_;
    bool hadLocPath_ = false;
};

} // namespace corvane::test
