// Running the ball: the hand-off, the nine run paths and running to daylight.
#include "game/field/OffenseTasks.h"
#include "game/field/clsTorqTeam.h"
#include "game/core/modTorqGlobals.h"
#include "game/plays/modPlay.h"
#include "platform/Rounding.h"

namespace torq {

namespace {

// The quarterback walks to the runner; on reaching him the runner takes the ball.
void HandOff(clsTorqPlayer& runner) {
    clsTorqPlayer& qb = Teams(runner.TeamNumber).Player(7);
    if (!qb.ReachedPoint(runner.PCurrentX(), runner.PCurrentY())) {
        qb.SetCurrentAction(8);
        qb.MovePlayerTo(runner.PCurrentX(), runner.PCurrentY());
        return;
    }
    qb.PHasBall = false;
    qb.PUserControlled = false;
    qb.SetCurrentAction(3);
    if (IMatchWindow* window = MatchWindow()) window->CameraFollowPlayer(runner);
    BallCarrier = &runner;
    runner.PHasBall = true;
    PlayState = psCarrierRunning;
    if (runner.CurrentTeam && runner.CurrentTeam->PlayMode == 0) runner.PUserControlled = true;
}

// Run paths 1 to 6: one or two legs across (to the right while X <= LineUpX + limit, to the
// left while X >= LineUpX - limit), then daylight once deep, else the last direction.
struct RunPath {
    bool Right;
    int32_t FirstDir, FirstLimit;
    int32_t SecondDir, SecondLimit; // 0: no second leg
    int32_t LastDir;
};
constexpr RunPath Paths[7] = {
    {},
    {true, 4, 60, 0, 0, 1},
    {false, 6, 60, 0, 0, 1},
    {true, 4, 60, 0, 0, 2},
    {false, 6, 60, 0, 0, 8},
    {true, 4, 60, 3, 140, 2},
    {false, 6, 60, 7, 140, 8},
};

bool WithinLeg(const RunPath& path, int32_t x, int32_t lineUpX, int32_t limit) {
    return path.Right ? x <= lineUpX + limit : x >= lineUpX - limit;
}

void FollowRunPath(clsTorqPlayer& self, int16_t route) {
    const int32_t x = self.PCurrentX();
    const int32_t lineUpX = LineUpXOf(self);
    const bool deep = self.PCurrentY() < ScrimmageY - 200;
    if (route >= 1 && route <= 6) {
        const RunPath& path = Paths[route];
        if (WithinLeg(path, x, lineUpX, path.FirstLimit))
            RunIn(self, path.FirstDir);
        else if (path.SecondDir && WithinLeg(path, x, lineUpX, path.SecondLimit))
            RunIn(self, path.SecondDir);
        else if (deep)
            aRunToDayLight(self, ReturnLane, 0);
        else
            RunIn(self, path.LastDir);
    } else if (route == 7) {
        if (x <= lineUpX + 260)
            RunIn(self, 3);
        else
            RunIn(self, x > 1400 ? 1 : 2);
    } else if (route == 8) {
        if (x >= lineUpX - 260)
            RunIn(self, 7);
        else
            RunIn(self, x > 274 ? 8 : 1);
    } else if (route == 9) {
        if (deep) {
            aRunToDayLight(self, ReturnLane, 0);
        } else {
            self.SetCurrentAction(11); // straight on, facing as he is
            self.MovePlayer(1, self.PSpeed);
        }
    }
}

} // namespace

void aMinorTaskRunRoutes(clsTorqPlayer& self) {
    if (!self.PHasBall) {
        HandOff(self);
        return;
    }
    if (self.PUserControlled)
        self.MoveUserPlayer();
    else
        FollowRunPath(self, OffensePlay.Assignments(SlotOf(self)).Route);
    if (PlayState == psSnapped && self.PCurrentY() < ScrimmageY - 19) PlayState = psCarrierRunning;
}

void aRunToDayLight(clsTorqPlayer& self, int32_t GoDir, int32_t TargetDIR) {
    const int32_t x = self.PCurrentX();
    int32_t facing = self.PDirection();
    if (TargetDIR == 0) {
        if (GoDir == 1) facing = x > 1399 ? 1 : 2;
        if (GoDir == 2) facing = 1;
        if (GoDir == 3) facing = x < 301 ? 1 : 8;
    } else if (TargetDIR == 1) {
        if (GoDir == 1) facing = x > 1399 ? 5 : 4;
        if (GoDir == 2) facing = 5;
        if (GoDir == 3) facing = x < 301 ? 5 : 6;
    }
    self.SetCurrentAction(11);
    self.SetPDirection(facing);
    // A computer carrier runs at 80 percent of his speed.
    self.MovePlayer(facing, platform::CInt(self.PSpeed / 1.25));
}

} // namespace torq
