#pragma once
// Text pictures as surfaces, for the pictures the match composes over the field (the
// play-selection panel, the statistics screens, the score panel and the penalty flash).
#include "game/presentation/modDDUTIL.h"
#include "game/presentation/modTextToPicture.h"
#include "platform/Surface.h"

#include <string>

namespace torq {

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

} // namespace torq
