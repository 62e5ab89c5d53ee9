// Man and zone coverage.
#include "game/field/DefenseTasks.h"
#include "game/field/OffenseTasks.h"
#include "game/field/clsBall.h"
#include "game/field/clsTorqTeam.h"
#include "game/core/modTorqGlobals.h"
#include "game/plays/modPlay.h"
#include <algorithm>

namespace torq {

namespace {

constexpr int16_t ZoneDropDepth = 285; // 15 yards
constexpr int16_t ZoneHalfWidth = 380; // 20 yards each way
constexpr int16_t ZoneTop = 158;

// Runs to where the ball in the air will come down.
void RunToBallTarget(clsTorqPlayer& self) {
    self.SetCurrentAction(11);
    self.MovePlayerTo(Ball().TargetX, Ball().TargetY);
}

// Backs up the field while still facing the offence (the drop of a zone defender): facing
// mDir, the running pose with the animation running backwards, PSpeed up the field (down
// for any facing but 5). A stunned player backs up all the same.
void BackpedalUpField(clsTorqPlayer& self, int32_t mDir) {
    self.SetPDirection(mDir);
    self.SetCurrentAction(11);
    self.PFrameNumber = static_cast<int16_t>(self.PFrameNumber - 1);
    if (self.PFrameNumber < 1) self.PFrameNumber = 16;
    const int16_t stopDelay = self.StopDelay;
    const bool frameSet = self.FrameSet;
    self.StopDelay = 0;
    self.MovePlayer(mDir == 5 ? 1 : 5, self.PSpeed);
    self.StopDelay = stopDelay;
    // The step and its position test flip FrameSet twice; a backpedal flips it once.
    self.FrameSet = !frameSet;
}

bool InZone(const platform::Rect& zone, const clsTorqPlayer& p) {
    return p.PCurrentX() > zone.Left && p.PCurrentX() < zone.Right && p.PCurrentY() < zone.Bottom;
}

} // namespace

void aMinorTaskCoverMan(clsTorqPlayer& self, clsTorqPlayer& cplayer) {
    if (Ball().BallVisible) {
        RunToBallTarget(self);
    } else if (self.PCurrentX() == cplayer.PCurrentX() && self.PCurrentY() == cplayer.PCurrentY()) {
        // On top of his man: mirror him.
        self.PSpeed = std::min(cplayer.PSpeed, self.BaseSpeed());
        self.SetPDirection(cplayer.PDirection());
        self.MovePlayer(self.PDirection(), self.PSpeed);
    } else {
        aChasePlayer(self, &cplayer);
    }
    self.TestPosition(self.PCurrentX(), self.PCurrentY());
}

void aMinorTaskCoverZone(clsTorqPlayer& self) {
    if (Ball().BallVisible) {
        RunToBallTarget(self);
        return;
    }
    DefenseMemory& m = DefenseMemoryOf(self);
    if (!m.ZoneDropped) {
        const int16_t slot = SlotOf(self);
        // Man-coverage players without a man (Task 0) wait for a pass in the air.
        if (DefensePlay.Assignments(slot).Task != 1) return;
        if (self.PCurrentY() > LineUpYOf(self) - ZoneDropDepth) {
            BackpedalUpField(self, 5);
            return;
        }
        m.ZoneDropped = true;
    }
    if (m.ZoneRect.Top == 0) {
        m.ZoneRect.Left = self.PCurrentX() - ZoneHalfWidth;
        m.ZoneRect.Right = self.PCurrentX() + ZoneHalfWidth;
        m.ZoneRect.Top = ZoneTop;
        m.ZoneRect.Bottom = ScrimmageY;
    }
    m.ZoneCount = 0;
    for (int16_t slot = 6; slot <= 12; ++slot) {
        const clsTorqPlayer& p = Teams(OffenseTeam).Player(slot);
        if (InZone(m.ZoneRect, p)) m.ZoneReceivers[static_cast<size_t>(m.ZoneCount++)] = slot;
    }
    if (m.ZoneCount == 0) {
        self.SetCurrentAction(3);
        self.SetPlayer(5, self.PCurrentX(), self.PCurrentY());
    }
}

} // namespace torq
