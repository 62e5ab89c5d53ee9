// The pass target's arrow.
#include "game/presentation/clsTargetArrow.h"
#include "game/core/modTorqGlobals.h"
#include <exception>

namespace torq {

// Team 2 cuts its arrow from row 138 and every other team number from row 114. made_ is cleared
// first, so a failed Create stops later paints.
void clsTargetArrow::Create(int16_t TeamNum, const platform::SurfacePtr& output,
                            const platform::SurfacePtr& miscSheet) {
    made_ = false;
    if (!output || !miscSheet) return;
    const int32_t top = TeamNum == 2 ? 138 : 114;
    sprite_.Create(output, miscSheet, 115, top, 20, 20, blitworks::spfTopCenter, 1,
                   blitworks::sfoColumnRowFull);
    made_ = sprite_.TotalFrames() > 0;
}

// Field position becomes screen position by subtracting the first view's origin, taken as 0 when
// there is no view. Example: feet at (300, 400) with the view at (100, 200) put the anchor at
// (200, 115).
void clsTargetArrow::PaintTarget(int16_t SetX, int16_t SetY) {
    IFieldView* view = FieldView(1);
    const int16_t viewX = view ? view->ViewX() : 0, viewY = view ? view->ViewY() : 0;
    screenX_ = static_cast<int16_t>(SetX - viewX);
    screenY_ = static_cast<int16_t>(SetY - viewY - 85);
    if (!made_) return;
    try {
        sprite_.PaintSpriteXY(screenX_, screenY_, 0, 1);
    } catch (const std::exception&) {
        // An arrow that cannot be drawn is left out of this frame.
    }
}

} // namespace torq
