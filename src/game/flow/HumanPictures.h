#pragma once
// Small drawing helpers of the pictures a person at the controls sees (the play-selection
// panel, the statistics screens): copies cut to the destination, and text pictures as
// surfaces.
#include "game/presentation/modDDUTIL.h"
#include "game/presentation/modTextToPicture.h"
#include "platform/Surface.h"

#include <algorithm>
#include <string>

namespace torq::human {

// Copies src's rectangle to (x, y), cut to what lies on dst (the fast copy refuses anything
// that leaves the destination).
inline void ClippedCopy(platform::Surface& dst, int x, int y, const platform::Surface& src, platform::Rect r,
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

inline void CopyWhole(platform::Surface& dst, int x, int y, const platform::SurfacePtr& src, bool key) {
    if (src) ClippedCopy(dst, x, y, *src, {0, 0, src->Width(), src->Height()}, key);
}

// A text picture as a surface of the given depth, keyed on its background colour; nullptr
// when it cannot be made.
inline platform::SurfacePtr TextSurface(const std::string& text, double points, bool italic, uint32_t colour,
                                        uint32_t back, int depth) {
    platform::PicturePtr picture = TextToPicture(text, "Arial Black", points, 400, italic, colour, back);
    if (!picture) return nullptr;
    platform::SurfacePtr s = SurfaceFromPicture(picture, depth);
    if (s) SetSourceColourKey(s, back);
    return s;
}

} // namespace torq::human
