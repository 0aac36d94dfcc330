#pragma once

#include "core/bank/bank_rules.h"

namespace corvane {

// Refused and repeated draws a level may meet before it ends in its shortage.
inline constexpr int kRepeatLimit = 500;

// The pool index a draw gives for a uniform number in [0, 1) from a pool of poolCount entries:
// Int(uniform × (poolCount − 1)). The last entry of a pool of two or more is never drawn.
int DrawnPoolIndex(double uniform, int poolCount);

// Whether the composer draws again on index at pick number pick (0 for the level's first
// pick): entry 0 is refused at Low always, at High and Medium for every pick but the first.
bool RefusesPoolIndex(Level level, int pick, int index);

// Whether any composition can draw entry index of a level's pool of poolCount entries.
bool CanEverBeDrawn(Level level, int index, int poolCount);

// Whether every draw of the level can take entry index, whatever its first pick gave: an entry
// drawable at every pick, or the one entry a first pick always gives (a pool of one or two).
// Entry 0 of a larger High or Medium pool can be drawn, but only as the level's first pick.
bool CanAlwaysBeDrawn(Level level, int index, int poolCount);

} // namespace corvane
