// Pursuit: the straight chase steered by the chase tables, and the intercept course that
// leads the ball carrier by the chaser's own last displacement.
#include "game/field/ChaseTables.h"
#include "game/field/DefenseTasks.h"
#include "game/flow/modTorqGlobals.h"
#include "platform/Rounding.h"
#include <cmath>

namespace torq {

namespace {

constexpr int32_t LevelWindow = 35; // within this many pixels a chaser counts as level
constexpr float NoTime = 1E20f;     // the time of a root whose denominator is zero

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
    // Single precision throughout, with the vertical axis turned so that up is positive.
    const float vx = static_cast<float>(self.VXx);
    const float vy = static_cast<float>(self.VXy);
    const float x = static_cast<float>(self.PCurrentX());
    const float y = static_cast<float>(self.PCurrentY());
    const float speed = static_cast<float>(self.PSpeed);
    const float px = static_cast<float>(target.PCurrentX()) - vx;
    const float py = -static_cast<float>(target.PCurrentY()) - vy;
    const float dx = px - x;
    const float dy = py + y;
    if (dx == 0.0f && dy == 0.0f) return aChasePlayer(self, &target);

    float m = 0.0f, a = 0.0f, b = 0.0f, c = 0.0f;
    if (dy == 0.0f) {
        a = 1.0f;
        b = 0.0f;
        c = vy * vy - speed;
    } else {
        m = dx / dy;
        const float lead = m * vy - vx;
        a = m * m + 1.0f;
        b = -2.0f * m * lead;
        c = lead * lead - speed;
    }
    const float d = b * b - 4.0f * a * c;
    if (d < 0.0f) return aChasePlayer(self, &target);

    const float root = std::sqrt(d);
    const float r1 = (root - b) / (2.0f * a);
    const float r2 = (-root - b) / (2.0f * a);
    auto timeOf = [&](float r) {
        const float denominator = dy != 0.0f ? r - vy : r - vx;
        if (denominator == 0.0f) return NoTime;
        return dy != 0.0f ? dy / denominator : dx / denominator;
    };
    const float t1 = timeOf(r1);
    const float t2 = timeOf(r2);
    float r = 0.0f, t = 0.0f;
    if (t1 < t2 && t1 >= 0.0f) {
        r = r1;
        t = t1;
    } else if (t2 >= 0.0f) {
        r = r2;
        t = t2;
    } else {
        return aChasePlayer(self, &target);
    }

    float sx = 0.0f, sy = 0.0f;
    if (dy != 0.0f) {
        sy = r;
        sx = r * m - (m * vy - vx);
    } else {
        sx = r;
        sy = vy;
    }

    if (t < 1.0f) {
        // He would be there within the frame: put him on the carrier; contact comes next frame.
        self.SetPCurrentX(target.PCurrentX());
        self.SetPCurrentY(target.PCurrentY());
        self.TestPosition(self.PCurrentX(), self.PCurrentY());
        return false;
    }

    // The lead step is a jump, without animation; then the usual steered step.
    const float newX = x + sx + 0.5f;
    const float newY = y - sy + 0.5f;
    self.SetPCurrentX(static_cast<int32_t>(platform::RoundHalfEven(newX)));
    self.SetPCurrentY(static_cast<int32_t>(platform::RoundHalfEven(newY)));
    self.CurrentAssignment = 10;
    self.SetCurrentAction(11);
    DefenseMemory& mem = DefenseMemoryOf(self);
    mem.ChaseH = AcrossRelation(self, target);
    const int16_t along = AlongRelation(self, target);
    if (along != 0) {
        mem.ChaseV = along;
    } else if (mem.ChaseH == 3) {
        self.MovePlayerTo(target.PCurrentX(), target.PCurrentY());
        if (aChasePlayer(self, &target)) return true;
    } else {
        mem.ChaseV = 3;
    }
    SteerAndRun(self, mem);
    return false;
}

} // namespace torq
