#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace corvane {

// The program's one random engine: seeded once, from the system's entropy source unless a
// seed is given (tests and the bank tool pass one to repeat a run).
class RandomSource {
public:
    explicit RandomSource(std::optional<uint64_t> seed = std::nullopt);

    // Uniform in [0, 1).
    double Uniform();
    // Uniform whole number in [0, n) for n > 0: floor(Uniform() * n).
    int Below(int n);

private:
    std::mt19937_64 engine_;
};

} // namespace corvane
