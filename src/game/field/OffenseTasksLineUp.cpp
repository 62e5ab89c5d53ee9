// Before the snap: walking to the huddle and from it to the formation, placing both units at
// once, the receivers' pre-snap motion and the quarterback's snap decision.
#include "game/field/OffenseTasks.h"
#include "game/field/CoverageSlots.h"
#include "game/field/clsTorqTeam.h"
#include "game/core/modTorqFootball.h"
#include "game/core/modTorqGlobals.h"
#include "game/input/clsDirectInput.h"
#include "game/plays/modPlay.h"
#include "platform/Rounding.h"

#if __has_include("game/field/DefenseTasks.h")
#include "game/field/DefenseTasks.h"
#define TORQ_HAVE_DEFENSE_TASKS 1
#endif

namespace torq {

namespace {

// A slot of 0 (the passer of the last play) is slot 7 again from the line-up on.
int16_t TakeSlot(clsTorqPlayer& self) {
    // The change is written back into Index, so SlotOf and every later reader of this player see 7
    // from here on, not only this call.
    if (self.Index == 0) self.Index = 7;
    return self.Index;
}

bool IsAttacking(const clsTorqPlayer& self) {
    return self.TeamNumber == OffenseTeam;
}

// Offsets of the formation are scaled by 1.5 from the ball spot.
int16_t Scaled(int32_t centre, int16_t offset) {
    // Example: an offset of -40 from a centre of 600 gives -40 * 1.5 + 600 = 540, rounded by CInt
    // to a whole pixel.
    return platform::CInt(offset * 1.5 + centre);
}

// Defenders face 5, except slot 7, who faces 1. Attacking slots 6, 7, 8, 11 and 12 each get their
// own facing, and every other attacking slot faces 5.
int32_t HuddleFacing(bool attacking, int16_t slot) {
    if (!attacking) return slot == 7 ? 5 : 1;
    switch (slot) {
    case 6:
        return 4;
    case 7:
        return 1;
    case 8:
        return 6;
    case 11:
        return 3;
    case 12:
        return 7;
    default:
        return 5;
    }
}

// Walk to a spot with the running action, or stand on it with the given facing once there.
void WalkOrStand(clsTorqPlayer& self, int32_t x, int32_t y, int32_t facing) {
    // Each call moves at most one step, so the caller has to repeat it frame by frame until
    // ReachedPoint holds. Only then is the player set exactly on the spot with the given facing.
    if (!self.ReachedPoint(x, y)) {
        self.SetCurrentAction(11);
        self.MovePlayerTo(x, y);
        return;
    }
    self.SetCurrentAction(3);
    self.SetPlayer(facing, x, y);
}

// The flags that no play may inherit: the out-of-bounds report and the tackle.
void ClearDeadBallFlags(clsTorqPlayer& self) {
    self.SetIsOutofBounds(false);
    self.HasBeenTackled = false;
}

} // namespace

void aLineUpForhuddle(clsTorqPlayer& self, int32_t CenterAtX, int32_t CenterAtY) {
    self.StopDelay = 0;
    ClearDeadBallFlags(self);
    const int16_t slot = TakeSlot(self);
    const bool attacking = IsAttacking(self);
    OffenseMemory& m = MemoryOf(self);
    // Attacking slot 3 stands on the huddle centre itself. Everyone else stands at his start
    // offsets, unscaled here, while the break and the line-up scale the same offsets by 1.5.
    if (attacking && slot == 3) {
        m.TargetX = CenterAtX;
        m.TargetY = CenterAtY;
    } else {
        const PlayerAssignment& a = (attacking ? OffensePlay : DefensePlay).Assignments(slot);
        m.TargetX = CenterAtX + a.StartX;
        m.TargetY = CenterAtY + a.StartY;
    }
    WalkOrStand(self, m.TargetX, m.TargetY, HuddleFacing(attacking, slot));
}

void aBreakHuddle(clsTorqPlayer& self, int32_t CenterAtX, int32_t CenterAtY) {
    self.StopDelay = 0;
    ClearDeadBallFlags(self);
    const int16_t slot = TakeSlot(self);
    OffenseMemory& m = MemoryOf(self);
    // Attackers face 1 at their formation spot, and defenders are switched to 5 below.
    int32_t facing = 1;
    if (IsAttacking(self)) {
        const PlayerAssignment& a = OffensePlay.Assignments(slot);
        m.TargetX = slot == 3 ? CenterAtX : Scaled(CenterAtX, a.StartX);
        m.TargetY = slot == 3 ? CenterAtY : Scaled(CenterAtY, a.StartY);
    } else {
        const PlayerAssignment& a = DefensePlay.Assignments(slot);
        // A nonzero partner slot makes the defender take his X from that attacker's current
        // position, mirroring his man. He takes only his Y from the formation.
        const int16_t man = ManCoverPartner(slot);
        m.TargetX = man ? Teams(OffenseTeam).Player(man).PCurrentX() : Scaled(CenterAtX, a.StartX);
        m.TargetY = Scaled(CenterAtY, a.StartY);
        facing = 5;
    }
    WalkOrStand(self, m.TargetX, m.TargetY, facing);
}

void aLineUpForOffense(clsTorqPlayer& self, int32_t CenterAtX, int32_t CenterAtY) {
    self.DoneMotion = false;
    self.PCurrentTarget = false;
    self.PlayerState = 0;
    self.HasScoredTD = false;
    self.PHasBall = false;
    self.IsCoveredByDB = false;
    self.SetPassSpotSet(false);
    self.SetScrambling(false);
    ClearDeadBallFlags(self);
    // The reading state of the last play is cleared before placement, and TargetReceiver is zeroed
    // so that no pass target carries over.
    ResetOffenseMemory(self);
    self.PFrameNumber = 1;
    self.StopDelay = 0;
    TargetReceiver = 0;

    const int16_t slot = TakeSlot(self);
    const PlayerAssignment& a = OffensePlay.Assignments(slot);
    int32_t x = Scaled(CenterAtX, a.StartX);
    int32_t y = Scaled(CenterAtY, a.StartY);
    int32_t action = 1;
    // Slot 3 stands on the ball spot itself, unscaled. Slots 6, 8, 11 and 12 get action 3, slot 7
    // gets action 10, and every other slot keeps action 1.
    if (slot == 3) {
        x = CenterAtX;
        y = CenterAtY;
    } else if (slot == 6 || slot == 8 || slot == 11 || slot == 12) {
        action = 3;
    } else if (slot == 7) {
        action = 10;
    }
    self.SetCurrentAction(action);
    // The spot is kept both as the line-up spot and as PStart. Later steps measure the drop, the
    // roll-outs and the run legs from the line-up spot, and several pass spots from PStartY.
    SetLineUpSpot(self, static_cast<int16_t>(x), static_cast<int16_t>(y));
    self.PStartX = static_cast<int16_t>(x);
    self.PStartY = static_cast<int16_t>(y);
    self.SetPlayer(1, x, y);
}

void aLineUpForDefense(clsTorqPlayer& self, int32_t CenterAtX, int32_t CenterAtY) {
    self.DoneMotion = false;
    self.PCurrentTarget = false;
    self.PlayerState = 0;
    self.PHasBall = false;
    self.PUserControlled = false;
    self.IsCoveredByDB = false;
    self.SetScrambling(false);
    ClearDeadBallFlags(self);
    ResetOffenseMemory(self);
#ifdef TORQ_HAVE_DEFENSE_TASKS
    ResetDefenseMemory(self); // zone drop, zone rectangle, rush, zone-for-man flag
#endif
    TargetReceiver = 0;
    self.PFrameNumber = 1;
    // Every defender starts the play slow and speeds up only while he runs at a point.
    self.PSpeed = static_cast<int16_t>(RandomNumber(10, 17));

    const int16_t slot = TakeSlot(self);
    const PlayerAssignment& a = DefensePlay.Assignments(slot);
    const int16_t man = ManCoverPartner(slot);
    // The attacker's current X is read, so the offense has to be lined up before this call for a
    // defender to mirror his man's formation spot rather than his last position.
    const int32_t x = man ? Teams(OffenseTeam).Player(man).PCurrentX() : Scaled(CenterAtX, a.StartX);
    const int32_t y = Scaled(CenterAtY, a.StartY);
    // Slots 1 to 4 take action 1; the rest take action 3.
    self.SetCurrentAction(slot <= 4 ? 1 : 3);
    // When a person plays the defending team (PlayMode 0), slot 7 becomes his controlled man and
    // the window's focus moves to his spot. Without a window, only the flag is set.
    if (slot == 7 && self.CurrentTeam && self.CurrentTeam->PlayMode == 0) {
        self.PUserControlled = true;
        if (IMatchWindow* window = MatchWindow())
            window->MoveFocus(self.TeamNumber, static_cast<int16_t>(x), static_cast<int16_t>(y));
    }
    SetLineUpSpot(self, static_cast<int16_t>(x), static_cast<int16_t>(y));
    self.SetPlayer(5, x, y);
}

void aFollowMotion(clsTorqPlayer& self) {
    const PlayerAssignment& a = OffensePlay.Assignments(SlotOf(self));
    // A player whose motion point equals his start has no motion, so he counts as done at once and
    // never walks.
    if (a.MotionX == a.StartX && a.MotionY == a.StartY) self.DoneMotion = true;
    if (self.DoneMotion) {
        self.SetCurrentAction(3);
        self.SetPlayer(1, self.PCurrentX(), self.PCurrentY());
        return;
    }
    self.SetCurrentAction(11);
    // Motion points are unscaled offsets from the scrimmage spot, unlike the 1.5-scaled start
    // offsets.
    self.MovePlayerTo(a.MotionX + ScrimmageX, a.MotionY + ScrimmageY);
    if (self.ReachedMotionPoint()) self.DoneMotion = true;
}

namespace {

// The snap waits for the passer's own motion and for the DoneMotion flag of each of slots 6 to 12
// on his team. A single player still moving holds it back.
bool ComputerWantsSnap(clsTorqPlayer& self) {
    const PlayerAssignment& a = OffensePlay.Assignments(SlotOf(self));
    if (a.MotionX == a.StartX && a.MotionY == a.StartY) self.DoneMotion = true;
    if (!self.DoneMotion) {
        self.SetCurrentAction(11);
        self.MovePlayerTo(a.MotionX + ScrimmageX, a.MotionY + ScrimmageY);
        if (self.ReachedMotionPoint()) self.DoneMotion = true;
        return false;
    }
    clsTorqTeam& team = Teams(self.TeamNumber);
    for (int16_t slot = 6; slot <= 12; ++slot)
        if (!team.Player(slot).DoneMotion) return false;
    return true;
}

bool UserWantsSnap(const clsTorqPlayer& self) {
    clsDirectInput* input = InputDevice(self.TeamNumber);
    // A person's team without an input device never asks for the snap.
    if (!input) return false;
    input->PollDevice();
    return input->Button1Down();
}

} // namespace

bool aQBMotion(clsTorqPlayer& self) {
    self.SetCurrentAction(10);
    // A missing team, or any PlayMode other than 0, counts as computer control.
    const bool computer = !self.CurrentTeam || self.CurrentTeam->PlayMode != 0;
    // The wish is taken every frame, so the computer passer's motion keeps stepping even on frames
    // whose answer is thrown away.
    const bool wanted = computer ? ComputerWantsSnap(self) : UserWantsSnap(self);
    self.MovePlayer(1, 0);
    // The snap is decided on every tenth frame only.
    OffenseMemory& m = MemoryOf(self);
    // Example: starting from 0, frames 1 to 9 return false. On the tenth the counter resets to 0
    // and that frame's wish is returned, so a button that is up on that exact frame is not seen.
    ++m.SnapFrames;
    if (m.SnapFrames < 10) return false;
    m.SnapFrames = 0;
    return wanted;
}

} // namespace torq
