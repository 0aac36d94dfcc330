#include "test_checks.h"

#include <vector>

namespace corvane::tool {

std::span<const TestCheck> TestChecks() {
    static const std::vector<TestCheck> checks = {
        // The checks that compose with the program's own composer join here.
    };
    return checks;
}

} // namespace corvane::tool
