#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

namespace corvane::test {

// Root reads and writes whatever the permissions say: for a journey that must meet them, the test
// takes the rights of an ordinary user and gives them back after.
class Unprivileged {
public:
    explicit Unprivileged(bool wanted) : active_(wanted && ::geteuid() == 0) {
        if (active_ && ::seteuid(kNobody) != 0) {
            active_ = false;
            ADD_FAILURE() << "could not take an ordinary user's rights";
        }
    }
    ~Unprivileged() {
        if (active_ && ::seteuid(0) != 0) {
            ADD_FAILURE() << "could not take the test's rights back";
        }
    }
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;

private:
    static constexpr uid_t kNobody = 65534;
    bool active_;
};

} // namespace corvane::test
