#pragma once
// The goal posts at both ends of the field, drawn over the players when switched on: the far
// posts stand at row 490, the near posts at row 2675, both at the field's middle column.
#include "blitworks/PDSprite.h"
#include "platform/Surface.h"
#include <cstdint>

namespace blitworks {
class PDScrollingSurface;
}

namespace torq {

class clsGoalPosts {
public:
    static constexpr int16_t FarPostsY = 490;
    static constexpr int16_t NearPostsY = 2675;

    // Cuts both posts from the shared "SPRITE_MISC" surface (and sets its key colour); X is
    // half the width of the view's field picture.
    void Create(const platform::SurfacePtr& miscSheet, blitworks::PDScrollingSurface& view);
    // Draws whichever posts lie on the view; the others draw nothing.
    void PaintPosts();

    int16_t X() const { return x_; }

private:
    blitworks::PDSprite far_, near_;
    blitworks::PDScrollingSurface* view_ = nullptr;
    int16_t x_ = 0;
};

} // namespace torq
