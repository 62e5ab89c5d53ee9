#pragma once
// The tasks of the players on kicking plays: the line-ups for punts, field goals and
// kick-offs, the punt and the place kick, coverage of a punt, protection, and the return of
// a punt or a missed field goal.
//
// The human kicker's meter belongs to the match window: the punter reads it through the
// IKickMeterReader that the match registers. Without one every punter kicks as the
// computer does.
#include "game/field/clsTorqPlayer.h"
#include <cstdint>

namespace torq {

// ---- The kick meter, as the kicking tasks see it ----------------------------------------
class IKickMeterReader {
public:
    virtual ~IKickMeterReader() = default;
    // The meter placed beside the kicker at field position (x, y). While button 1 of the
    // attacking team's device is up: 0. Otherwise one step of the needle of the phase and
    // mode 0 (power): the kick distance in pixels; mode 1 (direction): the target X.
    virtual int16_t ReadKickMeter(int16_t x, int16_t y, int16_t mode) = 0;
};
void RegisterKickMeterReader(IKickMeterReader* reader); // nullptr: none
IKickMeterReader* KickMeterReader();

// The nearest a punt may land to the attacked goal line (Y).
constexpr int16_t PuntLandingMinY = 510;

// ---- Line-ups (the kicking team reads OffensePlay, the receiving team DefensePlay) -------
void aLineUpForPunt(clsTorqPlayer& self, int32_t CenterAtX, int32_t CenterAtY);
void aLineUpForPuntReturn(clsTorqPlayer& self, int32_t CenterAtX, int32_t CenterAtY);
void aLineupForFieldGoal(clsTorqPlayer& self, int32_t atX, int32_t atY);
void aLineUpForFieldGoalReturn(clsTorqPlayer& self, int32_t atX, int32_t atY);
void aLineUpForKickOff(clsTorqPlayer& self, int32_t atY);
void aLineUpForKickOffReturn(clsTorqPlayer& self, int32_t atY);

// ---- The kicks ---------------------------------------------------------------------------
// The punter, every frame from the arrival of the snap: true when the ball leaves his foot,
// with the landing spot in SpotX, SpotY.
bool aPuntBall(clsTorqPlayer& self, int16_t& SpotX, int16_t& SpotY);
// The field-goal or convert kicker: true when he strikes the ball.
bool aPlaceKick(clsTorqPlayer& self);

// ---- Coverage, protection, returns -------------------------------------------------------
// The punting team after the snap: lanes down the field while the ball is in the air, then
// the intercept chase of the returner. True on contact.
bool aCoverPunt(clsTorqPlayer& self);
// Kick-off coverage is run by the kick-off itself: always false.
bool aCoverKick(clsTorqPlayer& self);
// A blocker on a kicking play goes for a random opponent, knocks him back and picks another.
void aKickingPlayBlock(clsTorqPlayer& self);
// The returning team of a punt or a missed field goal: the carrier runs in lane RunResult
// (1..3) down the field or is steered by the user; everyone else blocks.
void aReturnKick(clsTorqPlayer& self, int16_t RunResult);

} // namespace torq
