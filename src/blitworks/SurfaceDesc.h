#pragma once
// What the sprite and scrolling classes read from a surface's description: its size and depth.
#include "platform/Surface.h"
#include <cstdint>

namespace blitworks {

struct SurfaceDesc {
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t BitCount = 0;
};

inline SurfaceDesc Describe(const platform::Surface& surface) {
    return SurfaceDesc{surface.Width(), surface.Height(), surface.Depth()};
}

} // namespace blitworks
