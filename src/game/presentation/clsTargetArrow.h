#pragma once
// The arrow that hangs over the receiver the quarterback means to throw to; one per team,
// cut from the shared "SPRITE_MISC" sheet (team 1 at (115, 114), team 2 at (115, 138),
// 20 x 20, anchored at its top centre).
#include "blitworks/PDSprite.h"
#include "platform/Surface.h"
#include <cstdint>

namespace torq {

class clsTargetArrow {
public:
    // miscSheet is keyed green (0, 132, 0) by its owner; nothing is cut without surfaces.
    void Create(int16_t TeamNum, const platform::SurfacePtr& output, const platform::SurfacePtr& miscSheet);
    // Paints the arrow over the player whose feet stand at field position (SetX, SetY) of the
    // first view: its top centre 85 pixels above them. A painting error is ignored.
    void PaintTarget(int16_t SetX, int16_t SetY);
    // Where the last paint put the arrow's anchor on the screen.
    int16_t ScreenX() const { return screenX_; }
    int16_t ScreenY() const { return screenY_; }
    blitworks::PDSprite& Sprite() { return sprite_; }

private:
    bool made_ = false;
    int16_t screenX_ = 0, screenY_ = 0;
    blitworks::PDSprite sprite_;
};

} // namespace torq
