/*
 * Makes a surface of the picture's size at the given depth, then copies the picture into it.
 */
#include "blitworks/PictureSurface.h"

namespace blitworks {

platform::SurfacePtr SurfaceFromPicture(const platform::PicturePtr& picture, int depth) {
    if (!picture) return nullptr;
    auto surface = platform::Surface::Create(picture->Width, picture->Height, depth);
    // When Create gives no surface, that empty pointer is returned.
    if (surface) surface->CopyPicture(*picture, 0, 0, surface->Width(), surface->Height());
    return surface;
}

} // namespace blitworks
