// Movement: every way a player changes position ends in CommitMove, which advances the
// running animation, raises the touchdown and out-of-bounds reports (once each), keeps the
// camera and the receiver inset on the right player and refreshes his draw-list row.
#include "game/field/clsTorqPlayer.h"
#include "game/field/clsTorqTeam.h"
#include "game/core/modTorqGlobals.h"
#include "platform/Rounding.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace torq {

namespace {
// The visible size of a field view in field pixels; CommitMove uses it to test whether the target
// receiver has left view 1.
constexpr int16_t ViewWidth = 640;
constexpr int16_t ViewHeight = 480;
} // namespace

// Keeps x within 1..FieldWidth-1 and y within 1..FieldHeight-1. Zero and negative values become 1,
// so x = -3 gives 1 and x = FieldWidth + 5 gives FieldWidth - 1. A clamped position is therefore
// never 0, which CommitMove relies on when it reads PrevX_ and PrevY_.
void clsTorqPlayer::ClampToField(int32_t& x, int32_t& y) const {
    if (x > FieldWidth - 1) x = FieldWidth - 1;
    if (y > FieldHeight - 1) y = FieldHeight - 1;
    if (x <= 0) x = 1;
    if (y <= 0) y = 1;
}

// The new position is stored before the reports and the camera run, so the team and the window
// both see where the player now is. The position is cut to int16_t.
void clsTorqPlayer::CommitMove(int32_t newX, int32_t newY) {
    PCurrentX_ = static_cast<int16_t>(newX);
    PCurrentY_ = static_cast<int16_t>(newY);
    // PSpeed pixels are added to the running count on each commit. Once the count exceeds
    // AnimationStepPixels (strictly greater), the frame advances by whole steps and the remainder
    // is kept. For example, a count of 2.5 steps advances two frames and keeps half a step.
    PFramePixels = static_cast<int16_t>(PFramePixels + PSpeed);
    if (PFramePixels > AnimationStepPixels) {
        PFrameNumber = static_cast<int16_t>(PFrameNumber + PFramePixels / AnimationStepPixels);
        PFramePixels = static_cast<int16_t>(PFramePixels % AnimationStepPixels);
        // The run cycle has 16 frames. Any frame past 16 restarts at 1 rather than wrapping, so
        // both 17 and 18 become 1.
        if (PFrameNumber > 16) PFrameNumber = 1;
    }
    // HasScoredTD is set before the report is raised, so the report goes out once even if the team
    // ignores it because this player is not its CurrentPlayer.
    if (PHasBall && InEndZone() == 1 && !HasScoredTD) {
        HasScoredTD = true;
        RaiseScoredTouchDown();
    }
    // The out-of-bounds report is latched by IsOutofBounds_ in the same way, once per flag.
    if (IsOutsidePlayingArea(PCurrentX_, PCurrentY_) && !IsOutofBounds_) {
        IsOutofBounds_ = true;
        RaiseGoneOutOfBounds();
    }
    IMatchWindow* window = MatchWindow();
    // The target receiver gets its arrow. If he is outside the 640x480 rectangle of view 1, the
    // inset view 2 is centred on him. ReceiverOffScreen is only updated when view 1 exists.
    if (PCurrentTarget) {
        if (window) window->PaintTargetArrow(TeamNumber, PCurrentX_, PCurrentY_);
        if (IFieldView* view = FieldView(1)) {
            const bool off = PCurrentX_ < view->ViewX() || PCurrentX_ > view->ViewX() + ViewWidth ||
                             PCurrentY_ < view->ViewY() || PCurrentY_ > view->ViewY() + ViewHeight;
            if (off) {
                if (IFieldView* inset = FieldView(2)) inset->CentreOn(PCurrentX_, PCurrentY_);
            }
            ReceiverOffScreen = off;
        }
    }
    // The camera focus follows the ball carrier, or the defending team's user-controlled player.
    if (PHasBall || (TeamNumber == DefenseTeam && PUserControlled)) {
        if (window) window->MoveFocus(TeamNumber, PCurrentX_, PCurrentY_);
    }
    // Velocity is the change since the last commit. A previous value of 0 means there was no
    // earlier commit, so the first move gives 0.
    VXx = static_cast<int16_t>(PrevX_ > 0 ? newX - PrevX_ : 0);
    VXy = static_cast<int16_t>(PrevY_ > 0 ? newY - PrevY_ : 0);
    PrevX_ = PCurrentX_;
    PrevY_ = PCurrentY_;
    TestPosition(newX, newY);
}

// Records the quadrant and a 20x20 collision box centred on the point, toggles FrameSet, and
// writes the player's draw row into each existing view. Returns whether any view existed.
bool clsTorqPlayer::TestPosition(int32_t InX, int32_t InY) {
    Quadrant = QuadrantNumber(InX, InY);
    CollisionRect = platform::Rect{InX - 10, InY - 10, InX + 10, InY + 10};
    FrameSet = !FrameSet;
    // The draw-list id runs across both teams. Team 1 slots 1..12 give 1..12, and team 2 slots
    // give 13..24.
    const int number = TeamNumber * 12 + Index - 12;
    bool anyView = false;
    for (int v = 1; v <= 2; ++v) {
        IFieldView* view = FieldView(v);
        if (!view) continue;
        anyView = true;
        // The key puts the row relative to the view first, then the column. For example, y 30 and
        // x 200 inside the view give 3000200.
        const int32_t key = (InY - view->ViewY()) * 100000 + (InX - view->ViewX());
        view->Draws().Write(number, static_cast<int16_t>(number), key);
    }
    return anyView;
}

// Places the player directly. There is no animation step, report, clamping or velocity update,
// only the draw row refresh.
void clsTorqPlayer::SetPlayer(int32_t Direction, int32_t x, int32_t y) {
    SetPDirection(Direction);
    PCurrentX_ = static_cast<int16_t>(x);
    PCurrentY_ = static_cast<int16_t>(y);
    TestPosition(x, y);
}

void clsTorqPlayer::MovePlayer(int32_t Direction, int32_t Distance) {
    // While StopDelay is positive, the player stays in place. The commit still runs so that
    // animation and reports continue, and the delay counts down one per call without going below
    // 0.
    if (StopDelay > 0) {
        CommitMove(PCurrentX_, PCurrentY_);
        StopDelay = static_cast<int16_t>(std::max(0, StopDelay - 1));
        return;
    }
    FrameSet = !FrameSet;
    const FacingStep step = RunStepOfFacing(Direction, Distance);
    int32_t x = PCurrentX_ + step.X;
    int32_t y = PCurrentY_ + step.Y;
    ClampToField(x, y);
    CommitMove(x, y);
}

// Runs toward (x, y) at the accelerated speed. StepToward fills NextX_ and NextY_ on every path
// before they are committed.
void clsTorqPlayer::MovePlayerTo(int32_t x, int32_t y) {
    PFramePixels = static_cast<int16_t>(PFramePixels + 1);
    NextX_ = NextY_ = 0;
    if (StopDelay >= 1) {
        CommitMove(PCurrentX_, PCurrentY_);
        StopDelay = static_cast<int16_t>(std::max(0, StopDelay - 1));
        return;
    }
    Accelerate();
    StepToward(x, y);
    CommitMove(NextX_, NextY_);
}

void clsTorqPlayer::Accelerate() {
    PSpeed = AcceleratedSpeed();
}

// Below BaseSpeed_, each call adds PExcel/3 and caps the result at BaseSpeed_. For example, with
// PSpeed 10, PExcel 15 and base 20: 10 + 5 = 15, then 20. A speed already at or above the base is
// kept unchanged.
int16_t clsTorqPlayer::AcceleratedSpeed() const {
    if (PSpeed >= BaseSpeed_) return PSpeed;
    return std::min<int16_t>(platform::CInt(PExcel / 3.0 + PSpeed), BaseSpeed_);
}

// dy is measured upward, because screen y grows downward. When the target lies within PSpeed,
// judged by |dx| + |dy| + 2, the player stays put. Otherwise, dx 30, dy 40 and speed 10 give theta
// ≈ 0.927 and steps of 6 and 8 before CalcQuadrant adjusts them for the quadrant. NextY_ subtracts
// stepY because dy points up.
void clsTorqPlayer::StepToward(int32_t x, int32_t y) {
    const int32_t dx = x - PCurrentX_;
    const int32_t dy = PCurrentY_ - y;
    const int32_t ax = std::abs(dx) + 1;
    const int32_t ay = std::abs(dy) + 1;
    if (ax + ay < PSpeed) {
        NextX_ = PCurrentX_;
        NextY_ = PCurrentY_;
        return;
    }
    // The tiny offset keeps the angle defined for a point straight up or down.
    const double theta = std::atan(dy / (dx + 0.00001));
    const int32_t facing = FacingToward(dx, dy, PDirection_);
    int32_t stepX = static_cast<int32_t>(platform::RoundHalfEven(std::cos(theta) * PSpeed));
    int32_t stepY = static_cast<int32_t>(platform::RoundHalfEven(std::sin(theta) * PSpeed));
    CalcQuadrant(dx, dy, stepX, stepY);
    NextX_ = static_cast<int16_t>(PCurrentX_ + stepX);
    NextY_ = static_cast<int16_t>(PCurrentY_ - stepY);
    if (facing != PDirection_) SetPDirection(facing);
}

// The frame counts down, so the run plays backwards and wraps from below 1 to 16. Direction 5
// moves up the screen and every other direction moves down. CommitMove may then advance the frame
// again by PSpeed.
void clsTorqPlayer::Backpedal(int32_t mDir) {
    SetPDirection(mDir);
    SetCurrentAction(11);
    PFrameNumber = static_cast<int16_t>(PFrameNumber - 1);
    if (PFrameNumber < 1) PFrameNumber = 16;
    if (mDir == 5)
        CommitMove(PCurrentX_, PCurrentY_ - PSpeed);
    else
        CommitMove(PCurrentX_, PCurrentY_ + PSpeed);
}

// The push distance is clamped to 12..25, so a strength of 40 moves 25 pixels. The position is
// written directly, without clamping to the field, reports or velocity.
void clsTorqPlayer::BounceBack(int32_t StrengthOfBlock, int32_t HitDirection) {
    const int32_t distance = std::clamp(StrengthOfBlock, 12, 25);
    const FacingStep step = StepOfFacing(HitDirection);
    PCurrentX_ = static_cast<int16_t>(PCurrentX_ + step.X * distance);
    PCurrentY_ = static_cast<int16_t>(PCurrentY_ + step.Y * distance);
    TestPosition(PCurrentX_, PCurrentY_);
}

// Keeps non-owning pointers to the opposing players only, skipping empty slots and teammates. The
// shared pointers held by the teams keep those players alive.
void clsTorqPlayer::InitializePlayerSet(const std::vector<std::shared_ptr<clsTorqPlayer>>& PlayerSet) {
    PlayerSet_.clear();
    for (const auto& p : PlayerSet)
        if (p && p->TeamNumber != TeamNumber) PlayerSet_.push_back(p.get());
}

// The team acts only if this player is its CurrentPlayer.
void clsTorqPlayer::RaiseScoredTouchDown() {
    if (CurrentTeam) CurrentTeam->OnScoredTouchDown(*this);
}

void clsTorqPlayer::RaiseGoneOutOfBounds() {
    if (CurrentTeam) CurrentTeam->OnGoneOutOfBounds(*this);
}

} // namespace torq
