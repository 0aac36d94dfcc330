#include "draw_rule.h"

namespace corvane {

namespace {

// The largest number a uniform draw in [0, 1) can give.
constexpr double kLargestUniform = 1.0 - 0x1.0p-53;

} // namespace

int DrawnPoolIndex(double uniform, int poolCount) {
    return static_cast<int>(uniform * (poolCount - 1));
}

bool RefusesPoolIndex(Level level, int pick, int index) {
    return index == 0 && (pick > 0 || level == Level::Low);
}

// The first pick refuses least, so an index is drawable when the first pick may take it.
bool CanEverBeDrawn(Level level, int index, int poolCount) {
    return index >= 0 && index <= DrawnPoolIndex(kLargestUniform, poolCount) && index < poolCount &&
           !RefusesPoolIndex(level, 0, index);
}

bool CanAlwaysBeDrawn(Level level, int index, int poolCount) {
    constexpr int kLaterPick = 1;
    return CanEverBeDrawn(level, index, poolCount) &&
           (!RefusesPoolIndex(level, kLaterPick, index) ||
            DrawnPoolIndex(kLargestUniform, poolCount) == index);
}

} // namespace corvane
