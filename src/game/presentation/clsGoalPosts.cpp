// The goal posts at both ends of the field.
#include "game/presentation/clsGoalPosts.h"
#include "blitworks/PDScrollingSurface.h"
#include "game/presentation/modDDUTIL.h"
#include "platform/Colour.h"
#include "platform/Rounding.h"

namespace torq {

// Both posts are cut from the one shared sheet and anchored at their bottom centre, so FarPostsY
// and NearPostsY are the rows where the posts stand.
void clsGoalPosts::Create(const platform::SurfacePtr& miscSheet, blitworks::PDScrollingSurface& view) {
    view_ = &view;
    far_.Create(view.BackBuffer, miscSheet, 223, 6, 201, 83, blitworks::spfBottomCenter, 1,
                blitworks::sfoRowColumnFull);
    near_.Create(view.BackBuffer, miscSheet, 4, 4, 197, 82, blitworks::spfBottomCenter, 1,
                 blitworks::sfoRowColumnFull);
    SetSourceColourKey(miscSheet, platform::Rgb(0, 132, 0));
    // The posts' column is half the field picture's width; CInt rounds halves to even, so a width
    // of 1001 gives 500.
    x_ = platform::CInt(view.ScrollingSurfaceDesc.Width / 2.0);
}

void clsGoalPosts::PaintPosts() {
    if (!view_) return;
    // Subtracting the view's origin turns field positions into view positions, and both posts
    // share that column.
    const int16_t x = static_cast<int16_t>(x_ - view_->CurX());
    far_.PaintSpriteXY(x, static_cast<int16_t>(FarPostsY - view_->CurY()), 1);
    near_.PaintSpriteXY(x, static_cast<int16_t>(NearPostsY - view_->CurY()), 1);
}

} // namespace torq
