// Until the picture-and-sound library is part of the build, it holds nothing: the game goes
// on silently and without built-in pictures (callers have their own fallbacks).
#include "game/flow/ResourceLibrary.h"

namespace torq {

std::vector<uint8_t> ResourceSoundBytes(int16_t index) {
    return {};
}

platform::PicturePtr ResourcePicture(const std::string& name) {
    return nullptr;
}

} // namespace torq
