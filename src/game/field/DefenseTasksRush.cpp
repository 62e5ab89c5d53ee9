// The pass rush: a path from the line-up spot, then pushing on kicks, standing while a pass
// is in the air, and chasing the ball carrier.
#include "game/field/DefenseTasks.h"
#include "game/field/OffenseTasks.h"
#include "game/field/clsBall.h"
#include "game/core/modTorqGlobals.h"
#include "game/plays/modPlay.h"

namespace torq {

namespace {

constexpr int16_t RushDepth = 95;    // 5 yards past the line-up spot
constexpr int16_t ShuffleWidth = 57; // 3 yards across

// Rushers run without acceleration, at the speed drawn at the line-up; the facing is only
// changed where the path says so.
void Run(clsTorqPlayer& self, int32_t direction) {
    self.SetCurrentAction(11);
    self.MovePlayer(direction, self.PSpeed);
}

void FaceAndRun(clsTorqPlayer& self, int32_t direction) {
    self.SetPDirection(direction);
    Run(self, direction);
}

void Shuffle(clsTorqPlayer& self, int32_t dx) {
    self.SetCurrentAction(2);
    self.SetPlayer(5, self.PCurrentX() + dx, self.PCurrentY());
}

// True when the path is complete (tested before the frame's move); else makes the move.
bool FollowRushPath(clsTorqPlayer& self, int16_t route) {
    const int32_t x = self.PCurrentX();
    const int32_t y = self.PCurrentY();
    const int32_t deep = LineUpYOf(self) + RushDepth;
    const int32_t lineUpX = LineUpXOf(self);
    switch (route) {
    case 1:
        if (y > deep) return true;
        Run(self, 5);
        return false;
    case 2:
    case 3:
        if (y > deep) return true;
        FaceAndRun(self, 5);
        return false;
    case 4:
        if (y >= deep) return true;
        Run(self, 4);
        return false;
    case 5:
    case 7:
        if (y > deep) return true;
        FaceAndRun(self, 6);
        return false;
    case 6:
        if (y > deep) return true;
        FaceAndRun(self, 4);
        return false;
    case 8:
        if (x > lineUpX + ShuffleWidth) return true;
        Shuffle(self, self.PSpeed);
        return false;
    case 9:
        if (x < lineUpX - ShuffleWidth) return true;
        Shuffle(self, -self.PSpeed);
        return false;
    default:
        return false; // an unknown path does nothing
    }
}

} // namespace

void RushTask(clsTorqPlayer& self) {
    DefenseMemory& m = DefenseMemoryOf(self);
    if (!m.RushComplete) {
        const int16_t slot = SlotOf(self);
        if (FollowRushPath(self, DefensePlay.Assignments(slot).Route)) m.RushComplete = true;
        self.TestPosition(self.PCurrentX(), self.PCurrentY());
        return;
    }
    switch (PlayState) {
    case psDeadBall:
        self.TestPosition(self.PCurrentX(), self.PCurrentY());
        return;
    case psPuntPlay:
    case psFieldGoalPlay:
        // Keep pushing into the kicking unit.
        self.SetCurrentAction(2);
        self.MovePlayer(5, self.PSpeed - 10);
        return;
    default:
        break;
    }
    if (Ball().BallVisible) {
        self.SetCurrentAction(3);
        return;
    }
    if (aChasePlayer(self)) TryTackle(self);
}

} // namespace torq
