// The punting team's coverage, the blockers of kicking plays and the return of a punt or a
// missed field goal.
#include "game/field/DefenseTasks.h"
#include "game/field/KickingTasks.h"
#include "game/field/OffenseTasks.h"
#include "game/field/clsBall.h"
#include "game/field/clsTorqTeam.h"
#include "game/core/modTorqFootball.h"
#include "game/core/modTorqGlobals.h"
#include <string>

namespace torq {

namespace {

// A coverage lane: the player runs `up` (1) while left of (or right of) `edge`, else the
// diagonal toward the middle.
struct Lane {
    int16_t Slot;
    int16_t Edge;
    bool OutsideIsLeft; // true: run 1 while X < Edge, else 8; false: run 1 while X > Edge, else 2
};

constexpr Lane Lanes[] = {
    {6, 481, true}, {8, 1249, false}, {9, 691, true}, {10, 1044, false}, {11, 301, true}, {12, 1399, false},
};

const Lane* LaneOf(int16_t slot) {
    for (const Lane& lane : Lanes)
        if (lane.Slot == slot) return &lane;
    return nullptr;
}

void StandAndWatchTarget(clsTorqPlayer& self) {
    self.SetCurrentAction(3);
    self.LookAtSpot(Ball().TargetX, Ball().TargetY);
}

void RunLane(clsTorqPlayer& self, const Lane& lane) {
    const int16_t x = self.PCurrentX();
    const bool straight = lane.OutsideIsLeft ? x < lane.Edge : x > lane.Edge;
    RunIn(self, straight ? 1 : (lane.OutsideIsLeft ? 8 : 2));
}

} // namespace

bool aCoverPunt(clsTorqPlayer& self) {
    if (!Ball().BallVisible && BallCarrier && BallCarrier->TeamNumber != self.TeamNumber)
        return aChasePlayer_Far(self);

    self.SetCurrentAction(11);
    const clsBall& ball = Ball();
    const int16_t slot = SlotOf(self);
    if (const Lane* lane = LaneOf(slot)) {
        if (ball.TargetY < self.PCurrentY())
            RunLane(self, *lane);
        else
            StandAndWatchTarget(self);
    } else if (slot == 7) {
        // Across to the ball's line at his own depth.
        if (self.ReachedPoint(ball.TargetX, self.PCurrentY()))
            StandAndWatchTarget(self);
        else
            self.MovePlayerTo(ball.TargetX, self.PCurrentY());
    } else {
        if (self.ReachedPoint(ball.TargetX, ball.TargetY))
            StandAndWatchTarget(self);
        else
            self.MovePlayerTo(ball.TargetX, ball.TargetY);
    }
    return false;
}

bool aCoverKick(clsTorqPlayer&) {
    return false;
}

void aKickingPlayBlock(clsTorqPlayer& self) {
    DefenseMemory& m = DefenseMemoryOf(self);
    if (m.BlockOpponent < 1 || m.BlockOpponent > 12)
        m.BlockOpponent = static_cast<int16_t>(RandomNumber(1, 12));
    clsTorqPlayer& opponent = OpponentOf(self, m.BlockOpponent);
    if (!self.ReachedPoint(opponent.PCurrentX(), opponent.PCurrentY())) {
        self.MovePlayerTo(opponent.PCurrentX(), opponent.PCurrentY());
        return;
    }
    if (self.PDirection() == opponent.PDirection()) return; // from behind: nothing happens
    PlayWave("Block" + std::to_string(RandomNumber(1, 2)), -5, false);
    opponent.BounceBack(5, self.PDirection());
    opponent.StopDelay = 1;
    self.SetCurrentAction(2);
    self.StopDelay = 2;
    m.BlockOpponent = static_cast<int16_t>(RandomNumber(1, 12));
}

void aReturnKick(clsTorqPlayer& self, int16_t RunResult) {
    if (!self.PHasBall) {
        aBlockClosestPlayer(self);
        return;
    }
    if (self.CurrentTeam && self.CurrentTeam->PlayMode == 0)
        self.MoveUserPlayer();
    else
        aRunToDayLight(self, RunResult, 1);
}

} // namespace torq
