#pragma once
// The game's way into the picture-and-sound library: built-in pictures by name and interface
// sounds by number.
#include "platform/Picture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace torq {

// The whole wave image of an interface sound; empty when the library does not have it.
std::vector<uint8_t> ResourceSoundBytes(int16_t index);
// A built-in picture by name (letter case ignored); nullptr when the library lacks it.
platform::PicturePtr ResourcePicture(const std::string& name);

} // namespace torq
