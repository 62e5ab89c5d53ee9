#pragma once
// The game's way into the picture-and-sound library: the one library object of the program,
// built-in pictures by name and interface sounds by number.
#include "ovoGraphics/clsOvoGraphics.h"
#include "platform/Picture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace torq {

// The library object, made on first use (the game makes one and shares it).
ovo::clsOvoGraphics& OvoGraphics();

// The whole wave image of an interface sound; empty when the library does not have it.
std::vector<uint8_t> ResourceSoundBytes(int16_t index);
// A built-in picture by name (letter case ignored); nullptr when the library lacks it or its
// file is missing or broken (GetGraphic itself reports those as errors).
platform::PicturePtr ResourcePicture(const std::string& name);

} // namespace torq
