// Field geometry: yard lines, end zones, the playing area, the eight facings, and the
// player's facing/action properties and point tests.
#include "game/field/clsTorqPlayer.h"
#include "game/core/modTorqGlobals.h"
#include "game/plays/modPlay.h"
#include "platform/Rounding.h"
#include <cstdlib>

namespace torq {

FacingStep StepOfFacing(int32_t facing) {
    // Index 0 is unused. Facing 1 is up and the rest run clockwise, with negative Y pointing up.
    static constexpr FacingStep steps[9] = {{0, 0}, {0, -1}, {1, -1}, {1, 0},  {1, 1},
                                            {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
    if (facing < 1 || facing > 8) return {0, 0};
    return steps[facing];
}

// A diagonal run covers each axis at this share of the distance (1/sqrt 2, rounded). With
// the full distance on both axes a carrier cutting at an angle ran 41 % faster than any
// pursuer could close, and long runs were most of the running game.
constexpr double DiagonalAxisShare = 0.71;

FacingStep RunStepOfFacing(int32_t facing, int32_t distance) {
    const FacingStep unit = StepOfFacing(facing);
    // Facing 2 over 10 pixels gives CInt(7.1) = 7 on each axis, so (7, -7), while facing 3 gives
    // (10, 0).
    const int32_t d = unit.X != 0 && unit.Y != 0 ? platform::CInt(distance * DiagonalAxisShare) : distance;
    return {static_cast<int16_t>(unit.X * d), static_cast<int16_t>(unit.Y * d)};
}

int32_t FacingToward(int32_t dx, int32_t dy, int32_t current) {
    if (dx == 0 && dy == 0) return current;
    // Adding 1 keeps a zero axis comparable. For dx 10, dy 3, ax is 11 and ay is 4, giving facing
    // 3; dx 10, dy 8 fails both tests and gives 2.
    const int32_t ax = std::abs(dx) + 1;
    const int32_t ay = std::abs(dy) + 1;
    const bool right = dx >= 0;
    const bool upper = dy >= 0;
    // "ay <= ax / 2" and "ax <= ay / 2" in whole numbers.
    if (2 * ay <= ax) return right ? 3 : 7;
    if (2 * ax <= ay) return upper ? 1 : 5;
    if (right) return upper ? 2 : 4;
    return upper ? 8 : 6;
}

int16_t YardLineToPixel(double yards) {
    // Ten yards give 192.27 + 495, rounded to 687, and PixelToYardLine(687) gives 10 back.
    return platform::CInt(yards * PixelsPerYardLine + AttackedGoalLineY);
}

int16_t PixelToYardLine(int ballOnPixel) {
    return platform::CInt((ballOnPixel - AttackedGoalLineY) / PixelsPerYardLine);
}

void YardLineForDisplay(int yards, int16_t* ballOn, int32_t* endOfField) {
    // Yard counts of 55 and above are measured from the other end: 80 shows as 30 with endOfField
    // 0, and 30 shows as 30 with endOfField 1.
    if (yards < 55) {
        *ballOn = static_cast<int16_t>(yards);
        *endOfField = 1;
    } else {
        *ballOn = static_cast<int16_t>(110 - yards);
        *endOfField = 0;
    }
}

bool IsOutsidePlayingArea(int x, int y) {
    return y <= 150 || y >= 2960 || x <= 272 || x >= 1452;
}

int16_t EndZoneOf(int y) {
    // Y from 151 to 165 is inside the playing area but in no end zone.
    if (y > 165 && y <= 494) return 1;
    if (y >= 2640 && y <= 2940) return 2;
    return 0;
}

void clsTorqPlayer::PickSprite() {
    // When team, action or facing is outside its range, the previous sprite stays.
    if (TeamNumber < 1 || TeamNumber > 2) return;
    if (CurrentAction_ < 1 || CurrentAction_ > 14) return;
    if (PDirection_ < 1 || PDirection_ > 8) return;
    CurrentSprite = PlayerSprite(TeamNumber, CurrentAction_, PDirection_);
}

void clsTorqPlayer::SetPDirection(int32_t facing) {
    // Facing 0 becomes 1 (up). Other values outside 1..8 are stored but select no sprite.
    PDirection_ = facing == 0 ? 1 : facing;
    PickSprite();
}

void clsTorqPlayer::SetCurrentAction(int32_t action) {
    CurrentAction_ = action;
    PickSprite();
}

bool clsTorqPlayer::ReachedPoint(int32_t PointX, int32_t PointY) const {
    return std::abs(PointX - PCurrentX_) <= PSpeed && std::abs(PointY - PCurrentY_) <= PSpeed;
}

bool clsTorqPlayer::ReachedMotionPoint() const {
    int32_t mx = 0, my = 0;
    if (TeamNumber == OffenseTeam) {
        // A slot outside 1..12 uses slot 7's assignment. The motion point is that assignment's
        // offset from the scrimmage spot, and it counts as reached within 10 pixels on each axis.
        const int slot = (Index >= 1 && Index <= 12) ? Index : 7;
        const PlayerAssignment& a = OffensePlay.Assignments(slot);
        mx = a.MotionX + ScrimmageX;
        my = a.MotionY + ScrimmageY;
    }
    return std::abs(mx - PCurrentX_) <= 10 && std::abs(my - PCurrentY_) <= 10;
}

void clsTorqPlayer::LookAtSpot(int32_t SpotX, int32_t SpotY) {
    // The Y difference is reversed because Y grows down the screen, while FacingToward wants it
    // positive upward.
    const int32_t facing = FacingToward(SpotX - PCurrentX_, PCurrentY_ - SpotY, PDirection_);
    if (facing != PDirection_) SetPDirection(facing);
}

void clsTorqPlayer::LookAtPlayer(const clsTorqPlayer& Plyr) {
    LookAtSpot(Plyr.PCurrentX(), Plyr.PCurrentY());
}

bool clsTorqPlayer::InReach(int32_t x, int32_t y) const {
    // The box reaches 10 pixels further down than up. At (100, 200) with PSpeed 5 it spans x 95 to
    // 105 and y 195 to 215.
    return x >= PCurrentX_ - PSpeed && x <= PCurrentX_ + PSpeed && y >= PCurrentY_ - PSpeed &&
           y <= PCurrentY_ + PSpeed + 10;
}

void clsTorqPlayer::CalcQuadrant(int32_t DeltaX, int32_t DeltaY, int32_t& StepX, int32_t& StepY) {
    // Only the magnitudes of the steps are kept, and their signs follow the deltas. A zero delta
    // gives a negative step, so DeltaX 0 with StepX 4 gives -4.
    StepX = std::abs(StepX);
    if (DeltaX <= 0) StepX = -StepX;
    StepY = std::abs(StepY);
    if (DeltaY <= 0) StepY = -StepY;
}

} // namespace torq
