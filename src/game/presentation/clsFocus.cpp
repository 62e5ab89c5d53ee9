// The side's focus marker.
#include "game/presentation/clsFocus.h"
#include "blitworks/PDScrollingSurface.h"
#include <stdexcept>

namespace torq {

namespace {
constexpr int32_t MarkerY = 108, MarkerW = 50, MarkerH = 49;
constexpr int16_t AbovePlayer = 15;
} // namespace

void clsFocus::Create(int16_t side, const platform::SurfacePtr& miscSheet,
                      blitworks::PDScrollingSurface& view) {
    view_ = &view;
    sprite_.Create(view.BackBuffer, miscSheet, side == 2 ? 54 : 1, MarkerY, MarkerW, MarkerH,
                   blitworks::spfMiddleCenter, 1, blitworks::sfoRowColumnFull);
}

void clsFocus::Paintfocus() {
    if (!view_) return;
    sprite_.SetCurrentX(SetX - view_->CurX());
    sprite_.SetCurrentY(setY - view_->CurY() - AbovePlayer);
    try {
        sprite_.PaintSprite(1);
    } catch (const std::exception&) {
        // Off the view or over its edge: no marker this frame.
    }
}

} // namespace torq
