#pragma once
// Bridges between pictures and drawing surfaces: make a surface from a picture, copy a picture
// into a surface, the raw value a surface stores for a colour, and source colour keys. Picture
// objects report their size in HIMETRIC units (hundredths of a millimetre) at the screen's 96 dots
// per inch; HimetricToPixels turns such a size back into pixels.
#include "platform/Picture.h"
#include "platform/Surface.h"
#include <cstdint>

namespace torq {

struct PictureSize {
    int32_t Width = 0;
    int32_t Height = 0;
};

constexpr int32_t ScreenDotsPerInch = 96;

// Multiply, then divide, rounding halves away from zero (a 100-pixel picture reports 2646).
int32_t MulDiv(int32_t value, int32_t multiplier, int32_t divisor);
PictureSize HimetricToPixels(PictureSize himetric);
PictureSize PixelsToHimetric(PictureSize pixels);
// The size a picture object reports for a picture.
PictureSize HimetricSizeOf(const platform::Picture& picture);

// A surface of the picture's size at depth (8 or 16) holding the picture; nullptr for no picture
// or one that cannot become a surface.
platform::SurfacePtr SurfaceFromPicture(const platform::PicturePtr& picture, int depth);
// Copies the picture's rectangle (x, y, width, height; 0 = the picture's own size) stretched
// onto the whole surface. Does nothing when either is missing.
void CopyPictureToSurface(const platform::SurfacePtr& surface, const platform::PicturePtr& picture, int32_t x,
                          int32_t y, int32_t width, int32_t height);
// The raw pixel value the surface stores for the colour (0x00BBGGRR), masked to its depth.
int32_t MatchColour(const platform::SurfacePtr& surface, uint32_t colour);
// Makes MatchColour(surface, colour) the surface's source colour key.
void SetSourceColourKey(const platform::SurfacePtr& surface, uint32_t colour);

// Copies src's rectangle to (x, y) of dst, cut to what lies on dst: the fast copy refuses
// anything that leaves its destination, and dialogs and panels slide in from off the screen.
void ClippedCopy(platform::Surface& dst, int x, int y, const platform::Surface& src, platform::Rect r,
                 bool key);
// The whole of src at (x, y), cut the same way; nothing for no surface.
void CopyWhole(platform::Surface& dst, int x, int y, const platform::SurfacePtr& src, bool key);

} // namespace torq
