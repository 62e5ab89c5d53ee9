// The task dispatch during a play: the task of the player's slot in his side's play.
#include "game/field/OffenseTasks.h"
#include "game/core/modTorqGlobals.h"
#include "game/plays/modPlay.h"

#if __has_include("game/field/DefenseTasks.h")
#include "game/field/DefenseTasks.h"
#define TORQ_HAVE_DEFENSE_TASKS 1
#endif

namespace torq {

void aMajorTasks(clsTorqPlayer& self) {
    if (self.TeamNumber != OffenseTeam) {
#ifdef TORQ_HAVE_DEFENSE_TASKS
        DefensiveDispatch(self);
#endif
        return;
    }
    switch (OffensePlay.Assignments(SlotOf(self)).Task) {
    case 0:
        BlockerTask(self);
        break;
    case 1:
        aMinorTaskPassRoute(self);
        break;
    case 2:
        aMinorTaskQuarterBack(self);
        break;
    case 3:
        aMinorTaskRunRoutes(self);
        break;
    default:
        break; // a task this game does not know does nothing
    }
}

void BlockerTask(clsTorqPlayer& self) {
    const int16_t slot = SlotOf(self);
    const int16_t route = OffensePlay.Assignments(slot).Route;
    if (route != 1 && route != 2) {
        aPullBlock(self);
    } else if (slot < 1 || slot > 5) {
        if (route == 1)
            aRunBlock(self);
        else
            aBlockClosestPlayer(self);
    } else if (OffensePlay.PlayType != 0) {
        aRunBlock(self);
    } else {
        aPassBlock(self);
    }
}

} // namespace torq
