// Pursuit: the straight chase steered by the chase tables, and the intercept course that
// meets the ball carrier where his last step will have taken him.
#include "game/field/ChaseTables.h"
#include "game/field/DefenseTasks.h"
#include "game/core/modTorqGlobals.h"
#include "platform/Rounding.h"
#include <algorithm>
#include <cmath>

namespace torq {

namespace {

constexpr int32_t LevelWindow = 35; // within this many pixels a chaser counts as level
// How far ahead a chaser leads a carrier at most: past a second and a half the carrier
// will have turned anyway.
constexpr double InterceptLookAheadFrames = 30;

// Where the chaser stands across the field from the target: 1 right, 2 left, 3 level.
int16_t AcrossRelation(const clsTorqPlayer& self, const clsTorqPlayer& target) {
    if (self.PCurrentX() > target.PCurrentX() + LevelWindow) return 1;
    if (self.PCurrentX() < target.PCurrentX() - LevelWindow) return 2;
    return 3;
}

// Along the field: 1 below the target, 2 above it, 0 level.
int16_t AlongRelation(const clsTorqPlayer& self, const clsTorqPlayer& target) {
    if (self.PCurrentY() > target.PCurrentY() + LevelWindow) return 1;
    if (self.PCurrentY() < target.PCurrentY() - LevelWindow) return 2;
    return 0;
}

// Turns the chaser by the tables for his remembered relations and runs one step.
void SteerAndRun(clsTorqPlayer& self, const DefenseMemory& m) {
    self.SetPDirection(ChaseTurn(ChaseSituation(m.ChaseH, m.ChaseV), self.PDirection()));
    self.MovePlayer(self.PDirection(), self.PSpeed);
}

} // namespace

bool TryTackle(clsTorqPlayer& tackler) {
    IMatchWindow* window = MatchWindow();
    if (!window) return false;
    if (!window->GoTackle(tackler)) return false;
    PlayState = psDeadBall;
    return true;
}

bool aChasePlayer(clsTorqPlayer& self, clsTorqPlayer* cplayer) {
    clsTorqPlayer* target = cplayer ? cplayer : BallCarrier;
    if (!target) return false;
    clsTorqPlayer& t = *target;
    self.CurrentAssignment = 10;
    self.SetCurrentAction(11);
    // Only a user-steered player is marked moving; anyone else is run at straight.
    if (!t.IsMoving) {
        self.MovePlayerTo(t.PCurrentX(), t.PCurrentY());
        return self.InReachOf(t.PCurrentX(), t.PCurrentY());
    }
    DefenseMemory& m = DefenseMemoryOf(self);
    m.ChaseH = AcrossRelation(self, t);
    const int16_t along = AlongRelation(self, t);
    if (along != 0) {
        m.ChaseV = along;
    } else if (m.ChaseH == 3) {
        // Level on both axes: straight at him; without contact v stays as it was.
        self.MovePlayerTo(t.PCurrentX(), t.PCurrentY());
        if (self.InReachOf(t.PCurrentX(), t.PCurrentY())) return true;
    } else {
        m.ChaseV = 3;
    }
    SteerAndRun(self, m);
    return false;
}

bool aChasePlayer_Far(clsTorqPlayer& self) {
    if (!BallCarrier) return false;
    return aChasePlayer_Far(self, *BallCarrier);
}

bool aChasePlayer_Far(clsTorqPlayer& self, clsTorqPlayer& target) {
    // The course that meets the target if he keeps running as he did last frame: the
    // smallest t >= 0 with |d + v t| = s t, d the gap, v his last step, s the chaser's speed.
    // A chaser who ran at the target's spot, or led him by his own last step, trailed a
    // carrier at his own speed up the sideline and never closed.
    // MovePlayerTo below speeds him up before it steps; the course is worked out for the
    // speed he will step at.
    const double s = std::max<int32_t>(self.AcceleratedSpeed(), 1);
    const double dx = target.PCurrentX() - self.PCurrentX();
    const double dy = target.PCurrentY() - self.PCurrentY();
    const double vx = target.VXx, vy = target.VXy;
    const double a = vx * vx + vy * vy - s * s;
    const double b = 2 * (dx * vx + dy * vy);
    const double c = dx * dx + dy * dy;
    double t = 0;
    if (std::fabs(a) < 1e-9) {
        t = b < 0 ? -c / b : 0;
    } else {
        const double disc = b * b - 4 * a * c;
        if (disc >= 0) {
            const double r = std::sqrt(disc);
            const double t1 = (-b - r) / (2 * a), t2 = (-b + r) / (2 * a);
            const double lo = std::min(t1, t2), hi = std::max(t1, t2);
            t = lo >= 0 ? lo : (hi >= 0 ? hi : 0);
        }
    }
    t = std::min(t, InterceptLookAheadFrames);
    const int32_t aimX = platform::CInt(target.PCurrentX() + vx * t);
    const int32_t aimY = platform::CInt(target.PCurrentY() + vy * t);
    self.CurrentAssignment = 10;
    self.SetCurrentAction(11);
    self.MovePlayerTo(aimX, aimY);
    return self.InReachOf(target.PCurrentX(), target.PCurrentY());
}

} // namespace torq
