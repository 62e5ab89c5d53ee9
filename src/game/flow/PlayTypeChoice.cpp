/*
 * Picks a computer offence's call from down, distance and field position.
 */
#include "game/flow/PlayTypeChoice.h"

namespace torq {

int16_t ComputerPlayType(int down, int yardsToGo, int ballOn, bool inAttackedHalf) {
    if (down == 1 || down == 2) return 1;
    if (down != 3) return 0;
    if (inAttackedHalf && ballOn < FieldGoalRangeYards) return 3;
    const bool farEnough = inAttackedHalf || ballOn >= GambleFromOwnYardLine;
    // Third and 2 from its own 40 plays on; third and 3 there punts.
    if (yardsToGo <= GambleYardsToGo && farEnough) return 1;
    return 2;
}

} // namespace torq
