#pragma once

#include <stdexcept>
#include <string>

namespace corvane {

// A reading failure inside one user action: a missing file, too few fields, a number that
// does not convert, a table that would overflow. The handler behind the action catches it and
// shows its own fixed message; `path` names the bank file involved (Windows form), if any.
class BankError : public std::runtime_error {
public:
    BankError(const std::string& what, std::string path = {})
        : std::runtime_error(path.empty() ? what : what + ": " + path), path_(std::move(path)) {}

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace corvane
