#pragma once
// The computer's behaviour of a player before the snap and on offence: walking to the huddle
// and from it to the formation, placing both units at once, pre-snap motion and the snap,
// the task dispatch during a play, blocking, pass routes, run routes with the hand-off,
// running to daylight, the quarterback's drop, read, scramble and pass, and the catch test.
//
// Every routine takes the player it drives first and is called once per frame by the match
// window's phases. Each moves its player only through the player's movement operations.
//
// What a routine remembers about a player between frames (huddle target, read counters, the
// pass spot, the snap counter...) lives in OffenseMemory, one per team (1, 2) and line-up slot
// (1..12; a slot of 0 counts as 7, the passer after his throw). The flags the player record
// itself carries (line-up spot, Scrambling, PassSpotSet) stay there.
#include "game/field/clsTorqPlayer.h"
#include "platform/Surface.h"
#include <cstdint>
#include <vector>

namespace torq {

struct OffenseMemory {
    // The spot aLineUpForhuddle / aBreakHuddle walk to.
    int32_t TargetX = 0, TargetY = 0;
    // Quarterback: reads without a target this play; after ten he scrambles.
    int16_t ReadCounter = 0;
    // Quarterback: frames he has stood set at the end of his drop, before his first read.
    int16_t SetFrames = 0;
    // A person's quarterback: set once the stick has steered him this play (until then he
    // takes the play's drop, as the computer's passer does).
    bool UserSteered = false;
    // aCheckReceivers: failed picks this play, and the open receivers of the last read.
    int16_t FailedPicks = 0;
    std::vector<int16_t> OpenReceivers;
    // aPassBall: where this pass goes, fixed once per play (while the player's PassSpotSet).
    int32_t PassSpotX = 0, PassSpotY = 0;
    // Blockers: the box scanned this frame and the slot the scan stopped at (0 none).
    platform::Rect ScanBox;
    int16_t ScanSlot = 0;
    // aQBMotion: frames since the last snap decision.
    int16_t SnapFrames = 0;
    // aPause: calls since it last returned true.
    int16_t PauseCounter = 0;
};

// The memory of a player by his team and slot. Players outside teams 1..2 or slots 0..12
// share one scratch memory.
OffenseMemory& MemoryOf(const clsTorqPlayer& player);
// Clears the per-play values (read and pick counters, open list, scan).
// The line-ups call it; the snap and pause counters carry over, as the routines count them.
void ResetOffenseMemory(const clsTorqPlayer& player);
// Forgets everything of every player (a new match; tests).
void ResetAllOffenseMemory();

// The line-up spot of this play, as the line-ups set it (the player's LineUpX, LineUpY).
int16_t LineUpXOf(const clsTorqPlayer& player);
int16_t LineUpYOf(const clsTorqPlayer& player);
void SetLineUpSpot(clsTorqPlayer& player, int16_t x, int16_t y);

// The line-up slot a routine reads: Index, with 0 taken as 7.
int16_t SlotOf(const clsTorqPlayer& player);
// "Run d": face d, take the running action and step PSpeed pixels that way.
void RunIn(clsTorqPlayer& self, int32_t d);
// The player of the other team in a slot (through the team, as every reader of a player).
clsTorqPlayer& OpponentOf(const clsTorqPlayer& self, int16_t slot);

// ---- Before the snap -------------------------------------------------------------------
void aLineUpForhuddle(clsTorqPlayer& self, int32_t CenterAtX, int32_t CenterAtY);
void aBreakHuddle(clsTorqPlayer& self, int32_t CenterAtX, int32_t CenterAtY);
void aLineUpForOffense(clsTorqPlayer& self, int32_t CenterAtX, int32_t CenterAtY);
void aLineUpForDefense(clsTorqPlayer& self, int32_t CenterAtX, int32_t CenterAtY);
void aFollowMotion(clsTorqPlayer& self);
// True when the ball is to be snapped now (at most on every tenth call).
bool aQBMotion(clsTorqPlayer& self);

// ---- During the play -------------------------------------------------------------------
// The task of the player's slot in his side's play.
void aMajorTasks(clsTorqPlayer& self);
void BlockerTask(clsTorqPlayer& self);
void aRunBlock(clsTorqPlayer& self);
void aPassBlock(clsTorqPlayer& self);
void aPullBlock(clsTorqPlayer& self);
void aBlockClosestPlayer(clsTorqPlayer& self);
void aMinorTaskPassRoute(clsTorqPlayer& self);
void aMinorTaskRunRoutes(clsTorqPlayer& self);
// GoDir: lane 1..3; TargetDIR: 0 upfield (smaller Y), 1 downfield (kick returns).
void aRunToDayLight(clsTorqPlayer& self, int32_t GoDir, int32_t TargetDIR);
void aMinorTaskQuarterBack(clsTorqPlayer& self);
// True once the quarterback is more than NumberOfYards behind StartingSpot.
bool aQBDropBack(clsTorqPlayer& self, int32_t StartingSpot, int32_t NumberOfYards);
// The receiver slot to throw to, 0 for none.
int16_t aCheckReceivers(clsTorqPlayer& self);
// The throw to the receiver in slot TargetPlayer of the passer's team; called every frame
// while the passer's throwing action runs.
void aPassBall(clsTorqPlayer& self, int16_t TargetPlayer);
bool aDidCatchBall(clsTorqPlayer& self);
// The chance, in percent, that a defender picks off a pass coming down defenderDistance pixels
// from him while the receiver it was meant for is receiverDistance pixels from it; 0 when the
// ball is out of the defender's reach.
int32_t InterceptChancePercent(int32_t defenderDistance, int32_t receiverDistance, int16_t catchRating);
// The defender who intercepts a pass coming down at (spotX, spotY) for this receiver, or
// nullptr: the defender with the best chance (the lowest slot among equals) gets the one try.
clsTorqPlayer* PassInterceptor(const clsTorqPlayer& receiver, int32_t spotX, int32_t spotY);
// True on every (PauseTiming + 1)-th call.
bool aPause(clsTorqPlayer& self, int32_t PauseTiming);

} // namespace torq
