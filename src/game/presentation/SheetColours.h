#pragma once
// The key colours of the picture library's sheets: what a copy leaves out.
#include "platform/Colour.h"

#include <cstdint>

namespace torq {

// Around the cells of the sprite sheets, dialogs, flashes and panels.
constexpr uint32_t SheetGreen = platform::Rgb(0, 132, 0);
// Around the logos and helmets, and the 16-bit clock panel's cells.
constexpr uint32_t SheetMagenta = platform::Rgb(255, 0, 255);

} // namespace torq
