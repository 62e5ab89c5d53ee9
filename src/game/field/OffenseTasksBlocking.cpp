// Blocking: the drive block, pass protection, the pulling blocker and the block on the
// closest opponent. Each scans a box around the blocker over the other team's slots 1..12
// in order; the first opponent inside (edges included) is his man.
#include "game/field/OffenseTasks.h"
#include "game/core/modTorqFootball.h"
#include "game/core/modTorqGlobals.h"
#include "game/plays/modPlay.h"
#include <algorithm>
#include <string>

namespace torq {

namespace {

// How far across and along a lineman in his pass set looks for a rusher to mirror.
constexpr int32_t PassSetReachX = 45;
constexpr int32_t PassSetReachY = 60;

platform::Rect BoxAround(const clsTorqPlayer& self, int32_t halfWidth, int32_t halfHeight) {
    return platform::Rect{self.PCurrentX() - halfWidth, self.PCurrentY() - halfHeight,
                          self.PCurrentX() + halfWidth, self.PCurrentY() + halfHeight};
}

bool Inside(const platform::Rect& box, const clsTorqPlayer& p) {
    return p.PCurrentX() >= box.Left && p.PCurrentX() <= box.Right && p.PCurrentY() >= box.Top &&
           p.PCurrentY() <= box.Bottom;
}

int32_t SquaredDistance(const clsTorqPlayer& a, const clsTorqPlayer& b) {
    const int32_t dx = a.PCurrentX() - b.PCurrentX(), dy = a.PCurrentY() - b.PCurrentY();
    return dx * dx + dy * dy;
}

// Whether `a` is a better man to block than `b`: a man nobody has stood up yet before one
// already held by a block, then the nearer.
bool BetterMan(const clsTorqPlayer& self, const clsTorqPlayer& a, const clsTorqPlayer& b) {
    const bool aFree = a.StopDelay == 0, bFree = b.StopDelay == 0;
    if (aFree != bFree) return aFree;
    return SquaredDistance(self, a) < SquaredDistance(self, b);
}

// The man inside the box to block, or nullptr: the nearest who is not already held, else the
// nearest. `eachMiss` runs once for each opponent outside it. Taking the first inside by slot
// number sent the right tackle after the tackle inside him (slot 3 comes before the end in
// slot 4), so the right end was never blocked; and two blockers on the man nearest to both
// left the linebacker behind him free to stop every run to his side.
template <typename Miss>
clsTorqPlayer* ScanBox(clsTorqPlayer& self, const platform::Rect& box, Miss eachMiss) {
    OffenseMemory& m = MemoryOf(self);
    m.ScanBox = box;
    m.ScanSlot = 0;
    clsTorqPlayer* best = nullptr;
    for (int16_t slot = 1; slot <= 12; ++slot) {
        clsTorqPlayer& opponent = OpponentOf(self, slot);
        if (!Inside(box, opponent)) {
            eachMiss();
        } else if (!best || BetterMan(self, opponent, *best)) {
            best = &opponent;
            m.ScanSlot = slot;
        }
    }
    return best;
}

void Replace(clsTorqPlayer& self) {
    self.SetPlayer(self.PDirection(), self.PCurrentX(), self.PCurrentY());
}

// The pulling blocker's lane once he is past his depth: routes 4 and 5 run right, 3 and 6
// left; 0 for any other route.
int32_t PullLane(int16_t route) {
    if (route == 4 || route == 5) return 3;
    if (route == 3 || route == 6) return 7;
    return 0;
}

// The pulling blocker's hit: the opponent is put 17 pixels in front of him and stunned.
void PullHit(clsTorqPlayer& self, clsTorqPlayer& opponent) {
    if (RandomNumber(0, 99) < 10) PlayWave("Block" + std::to_string(RandomNumber(1, 2)), -500, false);
    const int32_t f = self.PDirection();
    int32_t x = opponent.PCurrentX();
    int32_t y = opponent.PCurrentY();
    if (f == 1 || f == 2 || f == 8) y = self.PCurrentY() - 17;
    if (f >= 4 && f <= 6) y = self.PCurrentY() + 17;
    if (f >= 2 && f <= 4) x = self.PCurrentX() + 17;
    if (f >= 6 && f <= 8) x = self.PCurrentX() - 17;
    opponent.SetPCurrentX(x);
    opponent.SetPCurrentY(y);
    opponent.TestPosition(x, y);
    opponent.StopDelay = 5;
    opponent.SetCurrentAction(2);
    opponent.LookAtPlayer(self);
    self.StopDelay = 1;
    self.PFrameNumber = 1;
    self.SetCurrentAction(self.CurrentAction() == 2 ? 3 : 2);
}

} // namespace

namespace {

clsTorqPlayer* ClosestInBox(clsTorqPlayer& self) {
    return ScanBox(self, BoxAround(self, 50, 95), [&] { Replace(self); });
}

void Engage(clsTorqPlayer& self, clsTorqPlayer& man) {
    if (self.ReachedPoint(man.PCurrentX(), man.PCurrentY()))
        self.aBlockPlayer(&man);
    else
        self.MovePlayerTo(man.PCurrentX(), man.PCurrentY());
}

} // namespace

void aBlockClosestPlayer(clsTorqPlayer& self) {
    if (clsTorqPlayer* man = ClosestInBox(self)) Engage(self, *man);
}

// A lineman fires out up to five yards, but only until a man stands in front of him: one who
// stepped up first and looked after, as before, ran past the rusher across from him and
// left him a free path into the backfield.
void aRunBlock(clsTorqPlayer& self) {
    const int16_t slot = SlotOf(self);
    if (slot == 7) return;
    clsTorqPlayer* man = ClosestInBox(self);
    if (!man && slot <= 5 && self.PCurrentY() > LineUpYOf(self) - 100) {
        self.MovePlayer(1, self.PSpeed);
        man = ClosestInBox(self);
    }
    if (man) Engage(self, *man);
}

void aPassBlock(clsTorqPlayer& self) {
    const int16_t slot = SlotOf(self);
    int32_t facing = self.PDirection();
    if (slot <= 5) {
        self.SetCurrentAction(3);
        facing = slot == 1 ? 8 : slot == 5 ? 2 : 1;
        const int32_t depth = slot == 3 ? 20 : 40;
        // He sets up behind the line by stepping straight back, without animation.
        if (self.PCurrentY() < ScrimmageY + depth) self.SetPCurrentY(self.PCurrentY() + self.PSpeed);
    }
    self.SetPlayer(facing, self.PCurrentX(), self.PCurrentY());
    // A lineman in his set mirrors the nearest rusher across: he slides to stay in front of
    // him and blocks him once he is there. Blocking only a man who ran straight into him, he
    // let every end who stepped around him through, and the rush met the passer in a second
    // and a half. A back in protection blocks the man who runs into him.
    const platform::Rect contact = BoxAround(self, 10, 19);
    const bool lineman = slot <= 5;
    clsTorqPlayer* man =
        ScanBox(self, lineman ? BoxAround(self, PassSetReachX, PassSetReachY) : contact, [] {});
    if (!man) return;
    if (Inside(contact, *man)) {
        self.aBlockPlayer(man, clsTorqPlayer::PassSetStandUp);
        return;
    }
    const int32_t speed = self.PSpeed / 2;
    const int32_t slide = std::clamp(man->PCurrentX() - self.PCurrentX(), -speed, speed);
    self.SetPlayer(facing, self.PCurrentX() + slide, self.PCurrentY());
}

void aPullBlock(clsTorqPlayer& self) {
    const int16_t route = OffensePlay.Assignments(SlotOf(self)).Route;
    const int32_t lane = PullLane(route);
    if (OffensePlay.PlayType != 0) {
        if (self.PCurrentY() > ScrimmageY - 100)
            RunIn(self, 1);
        else if (lane)
            RunIn(self, lane);
        else
            self.SetCurrentAction(3);
    } else {
        // Downfield means away from the line: a blocker set deeper than this keeps going.
        if (self.PCurrentY() > ScrimmageY + 100)
            RunIn(self, 5);
        else if (lane)
            RunIn(self, lane);
    }
    if (clsTorqPlayer* man = ScanBox(self, BoxAround(self, 19, 19), [] {})) PullHit(self, *man);
}

} // namespace torq
