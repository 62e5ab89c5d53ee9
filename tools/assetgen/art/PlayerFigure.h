#pragma once
// One football player drawn from a small skeleton, seen from the stands: a slight angle from
// above, so the ground is foreshortened and height rises up the screen. The figure is drawn in
// "slot" colours (see UniformSlot) without anti-aliasing, so one drawing serves every team's
// uniform after recolouring.
#include <cairo.h>

namespace assetgen {

enum UniformSlot : int {
    kSlotNone = 0,
    kSlotOutline,
    kSlotShadow,
    kSlotJersey,
    kSlotJerseyShade,
    kSlotTrim,
    kSlotPants,
    kSlotSocks,
    kSlotSkin,
    kSlotShoe,
    kSlotHelmet,
    kSlotHelmetLight,
    kSlotStripe,
    kSlotMask,
    kSlotNumber,
    kSlotBall,
    kSlotLace,
    kSlotPantsShade,
    kSlotCount
};

// The poses of the uniform sheet, one per kind of strip.
enum class PlayerPose {
    Stance,
    Blocking,
    Standing,
    Walking,
    Catching,
    Punting,
    Kicking,
    Backpedal,
    Throwing,
    UnderCentre,
    Running,
    Tackling,
    Tackled,
    Celebrating
};

// Draws the player with his feet at (feetX, feetY), facing direction 1..8 (1 up the screen,
// then clockwise), at frame 1..16 of the pose. number is the jersey number shown (0: none).
void DrawPlayerFigure(cairo_t* cr, double feetX, double feetY, PlayerPose pose, int facing, int frame,
                      int number);

} // namespace assetgen
