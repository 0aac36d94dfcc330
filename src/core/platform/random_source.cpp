#include "random_source.h"

namespace corvane {

namespace {

uint64_t EntropySeed() {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}

} // namespace

RandomSource::RandomSource(std::optional<uint64_t> seed) : engine_(seed ? *seed : EntropySeed()) {}

// The top 53 bits of one draw, scaled: exactly uniform on a grid in [0, 1), never 1.
double RandomSource::Uniform() {
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

int RandomSource::Below(int n) {
    const int value = static_cast<int>(Uniform() * n);
    return value < n ? value : n - 1;
}

} // namespace corvane
