/*
 * Converts picture sizes between HIMETRIC and pixels with rounded integer arithmetic, builds
 * surfaces from pictures, and copies between surfaces with clipping. SurfaceFromPicture takes a
 * picture's pixel size through HIMETRIC and back, so the surface has the size a picture object
 * would report, then fills it through CopyPictureToSurface. Colour keys go through MatchColour, so
 * the key is the value the surface itself stores for that colour, masked to its depth. ClippedCopy
 * trims the source rectangle so the fast copy only gets destinations that fit.
 */
#include "game/presentation/modDDUTIL.h"
#include <algorithm>
#include <cstdlib>
#include <limits>

namespace torq {

// Works in 64 bits so that value times multiplier cannot overflow. Half the divisor is added to
// the magnitude before dividing, which rounds halves away from zero, and the sign is put back
// afterwards. A zero divisor or a result outside 32 bits gives -1. Example: 100 * 2540 / 96 =
// 2645.83, which gives 2646.
int32_t MulDiv(int32_t value, int32_t multiplier, int32_t divisor) {
    if (divisor == 0) return -1;
    const int64_t product = static_cast<int64_t>(value) * multiplier;
    const int64_t half = std::llabs(divisor) / 2;
    const bool negative = (product < 0) != (divisor < 0);
    const int64_t magnitude = (std::llabs(product) + half) / std::llabs(divisor);
    const int64_t result = negative ? -magnitude : magnitude;
    if (result > std::numeric_limits<int32_t>::max() || result < std::numeric_limits<int32_t>::min())
        return -1;
    return static_cast<int32_t>(result);
}

PictureSize HimetricToPixels(PictureSize himetric) {
    return PictureSize{MulDiv(himetric.Width, ScreenDotsPerInch, 2540),
                       MulDiv(himetric.Height, ScreenDotsPerInch, 2540)};
}

PictureSize PixelsToHimetric(PictureSize pixels) {
    return PictureSize{MulDiv(pixels.Width, 2540, ScreenDotsPerInch),
                       MulDiv(pixels.Height, 2540, ScreenDotsPerInch)};
}

PictureSize HimetricSizeOf(const platform::Picture& picture) {
    return PixelsToHimetric(PictureSize{picture.Width, picture.Height});
}

platform::SurfacePtr SurfaceFromPicture(const platform::PicturePtr& picture, int depth) {
    if (!picture) return nullptr;
    // The round trip keeps the size: 100 pixels becomes 2646, and 2646 * 96 / 2540 = 100.006
    // rounds back to 100.
    const PictureSize size = HimetricToPixels(HimetricSizeOf(*picture));
    auto surface = platform::Surface::Create(size.Width, size.Height, depth);
    if (!surface) return nullptr;
    CopyPictureToSurface(surface, picture, 0, 0, surface->Width(), surface->Height());
    return surface;
}

void CopyPictureToSurface(const platform::SurfacePtr& surface, const platform::PicturePtr& picture, int32_t x,
                          int32_t y, int32_t width, int32_t height) {
    if (!surface || !picture) return;
    surface->CopyPicture(*picture, x, y, width, height);
}

int32_t MatchColour(const platform::SurfacePtr& surface, uint32_t colour) {
    if (!surface) return 0;
    // Depth 8 keeps the low 8 bits and depth 16 the low 16; depth 32 and above keep all bits,
    // because shifting 1 by 32 would be undefined.
    const uint32_t mask = surface->Depth() >= 32 ? 0xFFFFFFFFu : (1u << surface->Depth()) - 1;
    return static_cast<int32_t>(surface->MatchColour(colour) & mask);
}

void SetSourceColourKey(const platform::SurfacePtr& surface, uint32_t colour) {
    if (!surface) return;
    surface->SetColourKey(static_cast<uint32_t>(MatchColour(surface, colour)));
}

// A negative x or y moves the source's left or top edge inward by the same amount. Right and
// bottom are then cut to the source and to the room left on dst. Example: a 100-wide rectangle
// from 0 placed at x 600 on a 640-wide dst gets Right 40.
void ClippedCopy(platform::Surface& dst, int x, int y, const platform::Surface& src, platform::Rect r,
                 bool key) {
    if (x < 0) {
        r.Left -= x;
        x = 0;
    }
    if (y < 0) {
        r.Top -= y;
        y = 0;
    }
    r.Right = std::min<int32_t>({r.Right, src.Width(), r.Left + dst.Width() - x});
    r.Bottom = std::min<int32_t>({r.Bottom, src.Height(), r.Top + dst.Height() - y});
    if (r.Right <= r.Left || r.Bottom <= r.Top) return;
    dst.BltFast(x, y, src, r, key);
}

void CopyWhole(platform::Surface& dst, int x, int y, const platform::SurfacePtr& src, bool key) {
    if (src) ClippedCopy(dst, x, y, *src, {0, 0, src->Width(), src->Height()}, key);
}

} // namespace torq
