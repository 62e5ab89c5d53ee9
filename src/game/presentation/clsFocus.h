#pragma once
// The marker drawn over the player a side controls: a ring centred 15 pixels above his
// position. One per side; the match loop moves it with SetX and setY.
#include "blitworks/PDSprite.h"
#include "platform/Surface.h"
#include <cstdint>

namespace blitworks {
class PDScrollingSurface;
}

namespace torq {

class clsFocus {
public:
    int16_t SetX = 0, setY = 0; // field position of the marked player

    // Cuts side 1's or side 2's marker from the shared "SPRITE_MISC" surface (whose key colour
    // the owner sets) and draws it on the view's back buffer.
    void Create(int16_t side, const platform::SurfacePtr& miscSheet, blitworks::PDScrollingSurface& view);
    // Draws the marker where the player stands in the view; a refused copy is ignored.
    void Paintfocus();

    blitworks::PDSprite& Sprite() { return sprite_; }

private:
    blitworks::PDSprite sprite_;
    blitworks::PDScrollingSurface* view_ = nullptr;
};

} // namespace torq
