// The camera's following rules: centred, or ahead of the object at the speed it moves.
#include "game/presentation/clsFocusObject.h"
#include "blitworks/PDScrollingSurface.h"
#include "game/field/clsBall.h"
#include "game/field/clsTorqPlayer.h"
#include "platform/Rounding.h"

namespace torq {

namespace {
constexpr int32_t ViewWidth = 640, ViewHeight = 480;

struct LookAhead {
    int32_t a, b; // per cent of the view's width and height
};

// Where in the view the object sits for each direction of travel: a quarter of the view from
// the edge it moves away from. Any other direction puts the object at the view's far corner.
LookAhead LookAheadFor(int32_t direction) {
    switch (direction) {
    case 1:
        return {50, 25};
    case 2:
        return {75, 25};
    case 3:
        return {75, 50};
    case 4:
        return {75, 75};
    case 5:
        return {50, 75};
    case 6:
        return {25, 75};
    case 7:
        return {25, 50};
    case 8:
        return {25, 25};
    default:
        return {0, 0};
    }
}
} // namespace

void clsFocusObject::ReadFocus() {
    if (ball_) {
        direction_ = ball_->Direction;
        currentX_ = static_cast<int16_t>(ball_->CurrentX);
        currentY_ = static_cast<int16_t>(ball_->CurrentY);
        speed_ = platform::CInt(ball_->Speed * 2.5);
    } else {
        direction_ = player_->PDirection();
        currentX_ = player_->PCurrentX();
        currentY_ = player_->PCurrentY();
        speed_ = platform::CInt(player_->PSpeed * 2.0);
    }
}

int16_t clsFocusObject::Limit(int16_t target, int16_t camera, int16_t speed) {
    if (target < camera - speed || target > camera + speed)
        return static_cast<int16_t>(camera < target ? camera + speed : camera - speed);
    return target;
}

void clsFocusObject::SetPosition() {
    if (!ScrollingSurface || (!ball_ && !player_)) return;
    ReadFocus();
    // Centred, and whenever the view is not yet on the object (the first update, a kick-off),
    // the view is put exactly on it. The camera point goes with it, so that the look-ahead goes
    // on from where the view is: left behind in a corner or at an earlier play, it would crawl
    // back at the speed of a man who may be standing still, and the play would be off screen.
    if (!UseScroll || !OnObject) {
        cameraX_ = currentX_;
        cameraY_ = currentY_;
        ScrollingSurface->SetPosition(currentX_, currentY_);
        OnObject = true;
        return;
    }
    const LookAhead look = LookAheadFor(direction_);
    const int32_t dx = platform::CLng((look.a * ViewWidth - 32000) * 0.01);
    const int32_t dy = platform::CLng((look.b * ViewHeight - 24000) * 0.01);
    targetX_ = static_cast<int16_t>(currentX_ + dx);
    targetY_ = static_cast<int16_t>(currentY_ + dy);
    cameraX_ = Limit(targetX_, cameraX_, speed_);
    cameraY_ = Limit(targetY_, cameraY_, speed_);
    ScrollingSurface->SetPosition(cameraX_, cameraY_);
}

} // namespace torq
