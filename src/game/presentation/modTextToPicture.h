#pragma once
// A line of text rendered into a picture. Only one text picture is valid at a time: making a new
// one empties the previous one (no pixels, size 0 x 0), so callers turn each text picture into a
// surface at once and cut one sprite cell of (LastTextWidth - 1) x (LastTextHeight - 1) from it.
#include "platform/Picture.h"
#include <cstdint>
#include <string>

namespace torq {

// nullptr when nothing can be rendered (the previous text picture then stays valid).
platform::PicturePtr TextToPicture(const std::string& text, const std::string& fontName, double sizeInPoints,
                                   int weight, bool italic, uint32_t textColour, uint32_t backColour);
// The size in pixels of the last text picture.
int32_t LastTextWidth();
int32_t LastTextHeight();

} // namespace torq
