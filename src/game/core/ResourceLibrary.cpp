// The picture-and-sound library as the rest of the game reaches it.
#include "game/core/ResourceLibrary.h"

#include <stdexcept>

namespace torq {

ovo::clsOvoGraphics& OvoGraphics() {
    static ovo::clsOvoGraphics library;
    return library;
}

std::vector<uint8_t> ResourceSoundBytes(int16_t index) {
    try {
        return OvoGraphics().GetSound(index);
    } catch (const std::runtime_error&) {
        return {}; // an interface sound the library lacks is simply not heard
    }
}

platform::PicturePtr ResourcePicture(const std::string& name) {
    try {
        return OvoGraphics().GetGraphic(name);
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

} // namespace torq
