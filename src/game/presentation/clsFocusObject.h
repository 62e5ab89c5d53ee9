#pragma once
// The camera: follows one object (a player or the ball) and moves the main field view after it,
// either centred on it or, with the look-ahead option, ahead of it in its direction of travel,
// the view's centre moving no faster per update than the object can.
#include <cstdint>

namespace blitworks {
class PDScrollingSurface;
}

namespace torq {

class clsTorqPlayer;
class clsBall;

class clsFocusObject {
public:
    // The followed object; following one forgets the other. Not owned.
    void SetFocus(clsTorqPlayer& player) {
        player_ = &player;
        ball_ = nullptr;
    }
    void SetFocus(clsBall& ball) {
        ball_ = &ball;
        player_ = nullptr;
    }

    blitworks::PDScrollingSurface* ScrollingSurface = nullptr; // the main view (not owned)
    bool UseScroll = false;                                    // look ahead in the direction of travel
    bool OnObject = false; // false: the next update puts the view exactly on the object

    // Reads the followed object and moves the view. Does nothing while there is no view or no
    // object to follow.
    void SetPosition();

    // What the last update read and chose.
    int32_t Direction() const { return direction_; }
    int16_t CurrentX() const { return currentX_; }
    int16_t CurrentY() const { return currentY_; }
    int16_t Speed() const { return speed_; }
    int16_t CameraX() const { return cameraX_; }
    int16_t CameraY() const { return cameraY_; }
    int16_t TargetX() const { return targetX_; }
    int16_t TargetY() const { return targetY_; }

private:
    void ReadFocus();
    static int16_t Limit(int16_t target, int16_t camera, int16_t speed);

    clsTorqPlayer* player_ = nullptr;
    clsBall* ball_ = nullptr;
    int32_t direction_ = 0;
    int16_t currentX_ = 0, currentY_ = 0, speed_ = 0;
    int16_t cameraX_ = 0, cameraY_ = 0;
    int16_t targetX_ = 0, targetY_ = 0;
};

} // namespace torq
