#pragma once
// The two constant tables that steer a chaser toward his target.
//
// Situation(h, v): the compass direction from the target to the chaser, from where the
// chaser stands across the field (h: 1 right of the target, 2 left of it, 3 level) and along
// it (v: 1 below the target, 2 above it, 3 level). Anything else, level on both axes
// included, and the 0 that v holds before a player's first chase, gives 0.
//
// Turn(s, c): the new facing for situation s (1..8) and current facing c (1..8). It steers
// toward d, the direction opposite to s: a chaser facing s reverses to d, one within 45
// degrees of d keeps his facing, any other turns 45 degrees toward d (90 degrees for a
// diagonal s when he faces three steps from d). s or c outside 1..8 gives 0, which a facing
// turns into 1.
#include <cstdint>

namespace torq {

int32_t ChaseSituation(int32_t h, int32_t v);
int32_t ChaseTurn(int32_t situation, int32_t facing);

} // namespace torq
