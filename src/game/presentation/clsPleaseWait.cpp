// The full-view loading picture.
#include "game/presentation/clsPleaseWait.h"
#include "blitworks/PDScrollingSurface.h"
#include "game/core/ResourceLibrary.h"
#include "game/presentation/modDDUTIL.h"
#include "platform/Colour.h"
#include <stdexcept>

namespace torq {

void clsPleaseWait::CreatePleaseWait(blitworks::PDScrollingSurface& view) {
    // A view without a back buffer throws before view_ is stored.
    if (!view.BackBuffer) throw std::runtime_error("the loading picture needs a view");
    view_ = &view;
    surface_ = SurfaceFromPicture(OvoGraphics().GetGraphic("BACKGROUND_LOADING"), view.BackBuffer->Depth());
    if (!surface_) throw std::runtime_error("the loading picture cannot become a surface");
    SetSourceColourKey(surface_, platform::Rgb(255, 0, 255));
    // The 639 × 479 cell taken from (1, 1) covers the view from its top-left corner.
    sprite_.Create(view.BackBuffer, surface_, 1, 1, 639, 479, blitworks::spfTopLeft, 1,
                   blitworks::sfoColumnRowFull);
}

void clsPleaseWait::Show() {
    if (!view_) return;
    sprite_.SetCurrentX(0);
    sprite_.SetCurrentY(0);
    sprite_.PaintSprite(1);
    // Show paints onto the back buffer and calls the view's Paint at once, so the picture is shown
    // without waiting for a frame.
    view_->Paint();
}

} // namespace torq
