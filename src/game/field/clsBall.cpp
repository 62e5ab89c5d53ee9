// The ball's flight: start, steps, height arc, spin, and its tests.
#include "game/field/clsBall.h"
#include "game/field/clsTorqPlayer.h"
#include "game/core/modTorqFootball.h"
#include "game/core/modTorqGlobals.h"
#include "platform/Rounding.h"
#include <cmath>
#include <cstdlib>

namespace torq {

using platform::CLng;

bool clsBall::ReachedPoint() const {
    // Arrival is a square test on both axes with Speed as tolerance, measured against the goal
    // that SendBallTo stored.
    return std::abs(CurrentX - GoalX_) <= Speed && std::abs(CurrentY - GoalY_) <= Speed;
}

bool clsBall::OutOfBounds() const {
    return IsOutsidePlayingArea(CurrentX, CurrentY);
}

bool clsBall::TestPosition(int32_t x, int32_t y, int BallPart) {
    Quadrant = QuadrantNumber(x, y);
    IFieldView* view = FieldView(1);
    if (!view) return false;
    const int32_t vx = view->ViewX(), vy = view->ViewY();
    if (x < vx || y < vy || x > vx + FieldWidth || y > vy + FieldHeight) return false;
    // Packs the view-relative point as row * 100000 + column, so (40, 12) from the view corner
    // becomes 1200040.
    view->Draws().Write(BallPart, 0, (y - vy) * 100000 + (x - vx));
    return true;
}

void clsBall::AdvanceSpin(int32_t pixels) {
    FramePixels = static_cast<int16_t>(FramePixels + pixels);
    // Pixels add up until they exceed one animation step. Whole steps then advance the frame, and
    // the remainder carries over.
    if (FramePixels > AnimationStepPixels) {
        FrameNumber = static_cast<int16_t>(FrameNumber + FramePixels / AnimationStepPixels);
        FramePixels = static_cast<int16_t>(FramePixels % AnimationStepPixels);
        // Frame 7 advanced by 3 gives 10, which masks to 2, while 16 masks to 0.
        if (FrameNumber > 8) FrameNumber = static_cast<int16_t>(FrameNumber & 7);
    }
}

void clsBall::SendBallTo(float GotoX, float GotoY, int16_t BallMotion) {
    TargetX = GoalX_ = platform::CInt(GotoX);
    TargetY = GoalY_ = platform::CInt(GotoY);
    StepX_ = CLng(GotoX - CurrentX);
    StepY_ = CLng(GotoY - CurrentY);
    const int32_t ax = std::abs(StepX_), ay = std::abs(StepY_);
    CurrentMotion_ = BallMotion;
    FlightDistance_ = CLng(std::sqrt(static_cast<double>(ax) * ax + static_cast<double>(ay) * ay));
    // A ball without speed would never arrive: it lands at once, like a flight of one step.
    const float steps = Speed > 0 ? static_cast<float>(FlightDistance_) / Speed : 0.0f;
    // From (0, 0) to (300, 400) at Speed 10 this gives distance 500, 50 steps, apex 15, half 250
    // and steps (6, 8).
    FlightApex_ = CLng(FlightDistance_ * 60.0 / 3000.0 + 5.0);
    FlightHalf_ = CLng(FlightDistance_ / 2.0);
    if (steps <= 1.0f) {
        CurrentX = CLng(GotoX);
        CurrentY = CLng(GotoY);
    } else {
        FlightTravelled_ = Speed;
        // A flight along one axis steps exactly Speed on it rather than a rounded share of the
        // distance.
        if (ax == 0 && ay > 0) {
            StepX_ = 0;
            StepY_ = StepY_ > 0 ? Speed : -Speed;
        } else if (ax > 0 && ay == 0) {
            StepY_ = 0;
            StepX_ = StepX_ > 0 ? Speed : -Speed;
        } else {
            StepX_ = CLng(StepX_ / steps);
            StepY_ = CLng(StepY_ / steps);
        }
        CurrentX += StepX_;
        CurrentY += StepY_;
    }
    IsFlying_ = true;
    const int32_t facing = DirectionOf(StepX_, StepY_, Direction);
    if (facing != Direction) {
        Direction = facing;
        SelectSprites();
    }
    AdvanceSpin(Speed);
    TestPosition(CurrentX, CurrentY, 0);
    SetBallFromShadow();
    // Resets the count so MoveBall's first addition counts Speed again. In the example, calls at
    // 10 to 490 move the ball 49 times, which with the step above makes 50.
    FlightTravelled_ = 0;
}

void clsBall::MoveBall(int16_t BallAction) {
    FlightTravelled_ += Speed;
    if (FlightTravelled_ < FlightDistance_) {
        CurrentX += StepX_;
        CurrentY += StepY_;
    } else {
        IsFlying_ = false;
    }
    if (IsFlying_) {
        AdvanceSpin(Speed);
        SelectSprites();
        TestPosition(CurrentX, CurrentY, 0);
        SetBallFromShadow();
    } else if (IMatchWindow* window = MatchWindow()) {
        window->BallReachedTarget(nullptr);
    }
}

void clsBall::SetBallFromShadow() {
    if (FlightHalf_ == 0) {
        BallHeight_ = 0;
    } else {
        // Height rises to mid-flight and falls back symmetrically. At 10 pixels in the example it
        // is CLng(10 * 15 / 250 + 5) = 6, and 20 at the half.
        const int32_t h =
            FlightTravelled_ <= FlightHalf_ ? FlightTravelled_ : 2 * FlightHalf_ - FlightTravelled_;
        BallHeight_ = CLng(static_cast<double>(h) * FlightApex_ / FlightHalf_ + 5.0);
    }
    // The ball is drawn above its shadow by its height, and left by five pixels plus one per ten
    // of height.
    BallImageX = CLng(CurrentX - BallHeight_ / 10.0 - 5.0);
    BallImageY = CurrentY - BallHeight_;
    TestPosition(BallImageX, BallImageY, -1);
}

} // namespace torq
