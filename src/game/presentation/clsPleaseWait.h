#pragma once
// The loading picture drawn over the whole view. The game shows its loading picture through the
// match window's own procedure; this class offers the same as an object of its own.
#include "blitworks/PDSprite.h"
#include "platform/Surface.h"

namespace blitworks {
class PDScrollingSurface;
}

namespace torq {

class clsPleaseWait {
public:
    // Makes the "BACKGROUND_LOADING" surface (key colour magenta) and its full-view sprite on
    // the view's back buffer. Throws std::runtime_error when the library lacks the picture.
    void CreatePleaseWait(blitworks::PDScrollingSurface& view);
    // Draws the picture at (0, 0) and shows the view.
    void Show();

    blitworks::PDSprite& Sprite() { return sprite_; }

private:
    platform::SurfacePtr surface_;
    blitworks::PDSprite sprite_;
    blitworks::PDScrollingSurface* view_ = nullptr;
};

} // namespace torq
