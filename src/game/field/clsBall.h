#pragma once
// The one ball of a match: its spot on the ground, and its flight to a target point in a
// straight line, one step per frame, drawn as a shadow sliding along the ground with the
// ball rising and falling above it.
#include "platform/Surface.h"
#include <array>
#include <cstdint>
#include <memory>

namespace blitworks {
class PDSprite;
}

namespace torq {

class clsBall {
public:
    // ---- Public fields, in their agreed order ----
    int32_t CurrentX = 0, CurrentY = 0; // ground position (the shadow)
    int16_t TargetX = 0, TargetY = 0;   // target of the current flight
    int16_t Speed = 0;                  // pixels per frame
    int16_t BallOn = 0;
    int16_t BallOnPixel = 0; // the ball's spot (field Y)
    bool BallLive = false;
    int32_t Direction = 0; // facing of the ball sprite, 1..8
    int32_t BallMotion = 0;
    int16_t FrameNumber = 1; // spin frame, 1..8 (0 is shown as 8)
    int16_t FramePixels = 0;
    bool BallVisible = false; // a pass is in the air
    int32_t Quadrant = 0;
    platform::Rect CollisionRect;
    int32_t BallImageX = 0, BallImageY = 0; // where the ball itself is painted

    clsBall() = default;
    clsBall(const clsBall&) = delete;
    clsBall& operator=(const clsBall&) = delete;

    // ---- Operations ----
    // Builds the ball, shadow and target sprites from the "SPRITE_BALL" sheet (as a surface),
    // drawn on the main view's back buffer. Returns false when the sheet is not available.
    bool Create(std::shared_ptr<platform::Surface> sheet, std::shared_ptr<platform::Surface> output);
    int16_t CurrentMotion() const { return CurrentMotion_; } // 1 kicked, 2 thrown
    void SetCurrentMotion(int16_t motion) { CurrentMotion_ = motion; }
    void PaintBall();
    void PaintBallShadow();
    void PaintTarget();
    // BallPart 0 the shadow, -1 the ball in the air: writes its draw-list row of view 1.
    bool TestPosition(int32_t x, int32_t y, int BallPart);
    bool ReachedPoint() const;
    void SendBallTo(float GotoX, float GotoY, int16_t BallMotion);
    void MoveBall(int16_t BallAction);
    bool OutOfBounds() const;
    void SetBallFromShadow();

    // ---- Read access to the flight, for the match and tests ----
    bool IsFlying() const { return IsFlying_; }
    int32_t StepX() const { return StepX_; }
    int32_t StepY() const { return StepY_; }
    int32_t FlightDistance() const { return FlightDistance_; }
    int32_t FlightTravelled() const { return FlightTravelled_; }
    int32_t FlightApex() const { return FlightApex_; }
    int32_t BallHeight() const { return BallHeight_; }

private:
    void AdvanceSpin(int32_t pixels);
    void SelectSprites();

    int16_t CurrentMotion_ = 0;
    int16_t GoalX_ = 0, GoalY_ = 0;
    int32_t StepX_ = 0, StepY_ = 0;
    int32_t FlightDistance_ = 0;
    int32_t FlightTravelled_ = 0;
    int32_t FlightHalf_ = 0;
    int32_t FlightApex_ = 0;
    int32_t BallHeight_ = 0;
    bool IsFlying_ = false;
    // Strips by [motion 1..2][facing 1..8].
    std::array<std::array<std::shared_ptr<blitworks::PDSprite>, 9>, 3> BallSprites_{}, ShadowSprites_{};
    std::shared_ptr<blitworks::PDSprite> BallSprite_, ShadowSprite_, TargetSprite_;
};

} // namespace torq
