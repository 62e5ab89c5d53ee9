#pragma once
// The computer's defensive tasks (man and zone coverage, the pass rush), the two pursuit
// routines that bring a defender to the ball carrier and report contact, and the memory
// each player keeps for them between frames.
//
// Every routine takes the player it moves first and moves him only through the player's own
// movement operations. Contacts are handed to the match window's GoTackle.
#include "game/field/clsTorqPlayer.h"
#include "platform/Surface.h"
#include <array>
#include <cstdint>

namespace torq {

// What the defensive and kicking tasks remember for one player between frames. One record
// per team (1, 2) and line-up slot (1..12).
struct DefenseMemory {
    // Per play (ResetDefenseMemory): the coverage and rush progress. (The line-up spot the
    // rush paths and the zone drop measure from is kept by the line-ups: LineUpXOf/LineUpYOf.)
    bool RushComplete = false;
    bool ZoneDropped = false;
    bool CoverByZone = false;
    platform::Rect ZoneRect{}; // Top 0 until the zone is set in a play
    // The attacking slots found in the zone this frame (ZoneCount of them).
    std::array<int16_t, 7> ZoneReceivers{};
    int16_t ZoneCount = 0;

    // Carried from play to play: the last relations to the chased player (h across, v along;
    // v is 0 before the first chase) and the opponent of a kicking-play blocker (0 none).
    int16_t ChaseH = 0, ChaseV = 0;
    int16_t BlockOpponent = 0;

    // The punt: landing spot and the user's meter phase (0 power, 1 accuracy), reset by the
    // punt line-up.
    int16_t PuntSpotX = 0, PuntSpotY = 0;
    int16_t PuntPhase = 0;
    // The place kick: the holder's spot, taken on the kicker's first step of the kick.
    int16_t HolderX = 0, HolderY = 0;
    bool HolderKnown = false;
};

// The record of a player, by his team and slot (a slot of 0 counts as 7).
DefenseMemory& DefenseMemoryOf(const clsTorqPlayer& self);
// The defensive line-up calls it: clears the per-play coverage and rush state.
void ResetDefenseMemory(clsTorqPlayer& self);
// Forgets everything for every player (a new match; tests).
void ClearAllDefenseMemory();

// ---- The defensive dispatch ------------------------------------------------------------
// What a player of the defending team does each frame of a play, by the Task of his slot in
// DefensePlay: 0 man coverage (slots 8..11 on their men, 5..7 zone), 1 zone, 2 rush.
void DefensiveDispatch(clsTorqPlayer& self);

// ---- Coverage and rush -------------------------------------------------------------------
void aMinorTaskCoverMan(clsTorqPlayer& self, clsTorqPlayer& cplayer);
void aMinorTaskCoverZone(clsTorqPlayer& self);
void RushTask(clsTorqPlayer& self);
// Pre-snap motion of the defence: does nothing.
void aFollowMotionDefense(clsTorqPlayer& self);

// ---- Pursuit -----------------------------------------------------------------------------
// Chases cplayer (BallCarrier when null); true on contact.
bool aChasePlayer(clsTorqPlayer& self, clsTorqPlayer* cplayer = nullptr);
// Chases BallCarrier on an intercept course; true on contact. The second form chases any
// player the same way (its fall-backs chase him with aChasePlayer).
bool aChasePlayer_Far(clsTorqPlayer& self);
bool aChasePlayer_Far(clsTorqPlayer& self, clsTorqPlayer& target);

// Hands a contact to the match window; true when the carrier went down (the ball is then
// dead). False without a match window.
bool TryTackle(clsTorqPlayer& tackler);

} // namespace torq
