#pragma once
// The library's own picture-to-surface routine: a surface of the picture's size at the given
// depth holding the picture converted to the display format.
#include "platform/Picture.h"
#include "platform/Surface.h"

namespace blitworks {

// nullptr for no picture or one that cannot become a surface.
platform::SurfacePtr SurfaceFromPicture(const platform::PicturePtr& picture, int depth);

} // namespace blitworks
