// The defensive dispatch: what a player of the defending team does in a frame of a play.
#include "game/field/DefenseTasks.h"
#include "game/field/CoverageSlots.h"
#include "game/field/OffenseTasks.h"
#include "game/field/clsTorqTeam.h"
#include "game/core/modTorqGlobals.h"
#include "game/plays/modPlay.h"

namespace torq {

namespace {} // namespace

void aFollowMotionDefense(clsTorqPlayer&) {}

void DefensiveDispatch(clsTorqPlayer& self) {
    const int16_t slot = SlotOf(self);
    switch (DefensePlay.Assignments(slot).Task) {
    case 0: {
        DefenseMemoryOf(self).CoverByZone = true;
        if (const int16_t man = ManCoverPartner(slot)) {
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
