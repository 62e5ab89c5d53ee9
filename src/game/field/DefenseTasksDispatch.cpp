// The defensive dispatch: what a player of the defending team does in a frame of a play.
#include "game/field/DefenseTasks.h"
#include "game/field/OffenseTasks.h"
#include "game/field/clsTorqTeam.h"
#include "game/flow/modTorqGlobals.h"
#include "game/plays/modPlay.h"

namespace torq {

namespace {

// Man coverage partners: defensive slot -> the attacking slot he covers (0 none).
int16_t ManOf(int slot) {
    switch (slot) {
    case 8:
        return 11;
    case 9:
        return 6;
    case 10:
        return 12;
    case 11:
        return 8;
    default:
        return 0;
    }
}

} // namespace

void aFollowMotionDefense(clsTorqPlayer&) {}

void DefensiveDispatch(clsTorqPlayer& self) {
    const int16_t slot = SlotOf(self);
    switch (DefensePlay.Assignments(slot).Task) {
    case 0: {
        DefenseMemoryOf(self).CoverByZone = true;
        if (const int16_t man = ManOf(slot)) {
            aMinorTaskCoverMan(self, Teams(OffenseTeam).Player(man));
        } else if (slot >= 5 && slot <= 7) {
            aMinorTaskCoverZone(self);
        }
        return;
    }
    case 1:
        aMinorTaskCoverZone(self);
        return;
    case 2:
        RushTask(self);
        return;
    default:
        return;
    }
}

} // namespace torq
