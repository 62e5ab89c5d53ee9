// The six kicking line-ups. Offsets come unscaled from the play loaded for the kick: the
// kicking team's in OffensePlay, the receiving team's in DefensePlay (kick-offs use fixed
// spots). Every line-up also clears the dead-ball flags of the last play, so that a player
// who was tackled or ran out of bounds then can be tackled and reported again.
#include "game/field/DefenseTasks.h"
#include "game/field/KickingTasks.h"
#include "game/field/clsBall.h"
#include "game/core/modTorqGlobals.h"
#include "game/plays/modPlay.h"
#include <algorithm>

namespace torq {

namespace {

constexpr int16_t ReturnerMinY = 300; // deep returners never line up nearer the top than this

enum class Clears { TouchDownAndFrame, FrameOnly, TouchDownOnly };

// What every kicking line-up does first; returns the slot (0 becomes 7).
int16_t BeginKickingLineUp(clsTorqPlayer& self, Clears clears) {
    self.PHasBall = false;
    TargetReceiver = 0;
    if (self.Index == 0) self.Index = 7;
    if (clears != Clears::FrameOnly) self.HasScoredTD = false;
    if (clears != Clears::TouchDownOnly) self.PFrameNumber = 1;
    self.HasBeenTackled = false;
    self.SetIsOutofBounds(false);
    return self.Index;
}

void Place(clsTorqPlayer& self, int32_t action, int32_t facing, int32_t x, int32_t y) {
    self.SetCurrentAction(action);
    self.SetPlayer(facing, x, y);
}

void PutBallAt(int32_t x, int32_t y) {
    Ball().CurrentX = x;
    Ball().CurrentY = y;
}

} // namespace

void aLineUpForPunt(clsTorqPlayer& self, int32_t CenterAtX, int32_t CenterAtY) {
    const int16_t slot = BeginKickingLineUp(self, Clears::TouchDownAndFrame);
    self.PCurrentTarget = false;
    DefenseMemory& m = DefenseMemoryOf(self);
    m.PuntPhase = 0; // every punt asks for power, then accuracy
    const PlayerAssignment& a = OffensePlay.Assignments(slot);
    if (slot == 3) {
        self.PHasBall = true;
        PutBallAt(CenterAtX, CenterAtY);
        Place(self, 1, 1, CenterAtX, CenterAtY);
    } else if (slot == 7) {
        Place(self, 3, 1, CenterAtX + a.StartX, CenterAtY + 285);
    } else {
        const int32_t action = slot <= 5 ? 1 : 3;
        Place(self, action, 1, CenterAtX + a.StartX, CenterAtY + a.StartY);
    }
}

void aLineUpForPuntReturn(clsTorqPlayer& self, int32_t CenterAtX, int32_t CenterAtY) {
    const int16_t slot = BeginKickingLineUp(self, Clears::TouchDownAndFrame);
    const PlayerAssignment& a = DefensePlay.Assignments(slot);
    if (slot == 11 || slot == 12) {
        const int32_t y = std::max<int32_t>(ScrimmageY - 760, ReturnerMinY);
        Place(self, 3, 5, slot == 11 ? 870 : 525, y);
    } else {
        Place(self, slot <= 4 ? 1 : 3, 5, CenterAtX + a.StartX, CenterAtY + a.StartY - 38);
    }
}

void aLineupForFieldGoal(clsTorqPlayer& self, int32_t atX, int32_t atY) {
    const int16_t slot = BeginKickingLineUp(self, Clears::FrameOnly);
    DefenseMemoryOf(self).HolderKnown = false;
    const PlayerAssignment& a = OffensePlay.Assignments(slot);
    switch (slot) {
    case 3:
        PutBallAt(atX, atY);
        Place(self, 1, 1, atX, atY);
        break;
    case 7:
        Place(self, 3, 2, atX - 76, atY + 190);
        break;
    case 12:
        Place(self, 3, 7, atX + 19, atY + 95);
        break;
    default:
        Place(self, slot <= 5 ? 1 : 3, 1, atX + a.StartX, atY + a.StartY);
        break;
    }
}

void aLineUpForFieldGoalReturn(clsTorqPlayer& self, int32_t atX, int32_t atY) {
    const int16_t slot = BeginKickingLineUp(self, Clears::TouchDownAndFrame);
    const PlayerAssignment& a = DefensePlay.Assignments(slot);
    if (slot == 12) {
        Place(self, 3, 5, 870, std::max<int32_t>(atY - 798, ReturnerMinY));
    } else {
        Place(self, slot <= 4 ? 1 : 3, 5, atX + a.StartX, atY + a.StartY - 38);
    }
}

void aLineUpForKickOff(clsTorqPlayer& self, int32_t atY) {
    const int16_t slot = BeginKickingLineUp(self, Clears::TouchDownAndFrame);
    self.PCurrentTarget = false;
    if (slot == 7)
        Place(self, 7, 5, 900, atY + 19);
    else
        Place(self, 3, 5, slot * 90 + 265, atY);
}

void aLineUpForKickOffReturn(clsTorqPlayer& self, int32_t atY) {
    const int16_t slot = BeginKickingLineUp(self, Clears::TouchDownOnly);
    self.PCurrentTarget = false;
    int32_t x = 0, y = 0;
    switch (slot) {
    case 8:
        x = 870, y = atY + 665;
        break;
    case 9:
        x = 860, y = atY + 665;
        break;
    case 10:
        x = 525, y = atY + 665;
        break;
    case 11:
        x = 965, y = 2400;
        break;
    case 12:
        x = 430, y = 2400;
        break;
    default:
        x = slot * 165 + 265, y = atY + 380;
        break;
    }
    Place(self, 3, 1, x, y);
}

} // namespace torq
