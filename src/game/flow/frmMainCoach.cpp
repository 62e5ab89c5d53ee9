// The computer coach's hand on the clock: gathers each team's situation for the rules of
// ClockManagement and acts on their answers. A person's team is left alone: the rules give it
// no plan, so it calls its own time-outs (the dialog) and snaps its own plays.
#include "game/flow/frmMain.h"

#include "game/field/clsTorqTeam.h"
#include "game/flow/ClockManagement.h"
#include "game/core/clsGameInfo.h"

namespace torq {

namespace {

ClockSituation SituationOf(int16_t team, bool computer) {
    const clsGameInfo& g = GameInfo();
    ClockSituation s;
    s.Computer = computer;
    s.Lead = Teams(team).Score - Teams(3 - team).Score;
    s.Quarter = g.Quarter;
    s.QuarterMinutes = g.QuarterMinutes;
    s.QuarterSeconds = g.QuarterSeconds;
    s.TimeOutsLeft = Teams(team).TimeOutsLeft;
    return s;
}

} // namespace

void frmMain::ComputerTimeOuts() {
    // A down that ended the period leaves nothing to save in it.
    if (GameInfo().Quarter != QuarterSeen || GameInfo().GameOver) return;
    for (int16_t team = 1; team <= 2; ++team) {
        if (TakesTimeOut(SituationOf(team, IsComputer(team)), !downOutOfPlay_, GameInfo().GameClockRunning))
            TakeComputerTimeOut(team);
    }
}

void frmMain::TakeComputerTimeOut(int16_t team) {
    Teams(team).TimeOutsLeft = 0;
    ++Tally.Team[static_cast<size_t>(team)].TimeOutsUsed;
    GameInfo().GameClockRunning = false;
    timeOutHoldsClock_ = true;
    RecordTimeOut(team);
}

int frmMain::ComputerSnapHold() const {
    const clsGameInfo& g = GameInfo();
    const ClockPlan plan = PlanFor(SituationOf(OffenseTeam, IsComputer(OffenseTeam)));
    return SnapHoldSeconds(plan, PlayClockTime(), g.UsePlayClock, g.GameClockRunning);
}

int frmMain::ComputerPreferredPlayType(int16_t team) const {
    return PreferredPlayType(PlanFor(SituationOf(team, IsComputer(team))));
}

} // namespace torq
