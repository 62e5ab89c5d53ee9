// Dialog pictures centred over the field view.
#include "game/presentation/clsDialogs.h"
#include "game/core/ResourceLibrary.h"
#include "game/presentation/modDDUTIL.h"
#include "platform/Colour.h"
#include "platform/Rounding.h"
#include <cctype>
#include <stdexcept>

namespace torq {

int16_t clsDialogs::CentredX(int32_t Width) {
    return platform::CInt((640 - Width) / 2.0);
}
int16_t clsDialogs::CentredY(int32_t Height) {
    return platform::CInt((480 - Height) / 2.0);
}

void clsDialogs::Paint(const std::string& Name, int32_t Width, int32_t Height) {
    if (!BackBuffer) throw std::runtime_error("dialogs need the view's back buffer");
    std::string upper = Name;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The dialog is painted every frame while the match waits: its surface and sprite are made
    // again only when another dialog, size or back buffer follows.
    if (!surface_ || upper != name_ || Width != width_ || Height != height_ || BackBuffer != spriteBuffer_) {
        surface_ = SurfaceFromPicture(OvoGraphics().GetGraphic(upper), BackBuffer->Depth());
        if (!surface_) throw std::runtime_error("the dialog " + upper + " cannot become a surface");
        SetSourceColourKey(surface_, platform::Rgb(0, 132, 0));
        sprite_ = blitworks::PDSprite{};
        sprite_.Create(BackBuffer, surface_, 1, 1, Width, Height, blitworks::spfTopLeft, 1,
                       blitworks::sfoColumnRowFull);
        sprite_.SetCurrentX(CentredX(Width));
        sprite_.SetCurrentY(CentredY(Height));
        name_ = upper;
        width_ = Width;
        height_ = Height;
        spriteBuffer_ = BackBuffer;
    }
    sprite_.PaintSprite(1);
}

} // namespace torq
