#pragma once
// The picture-and-sound library: the game's built-in pictures by name, its interface sounds by
// number, and the reader of ".ovo" picture files.
#include "platform/Picture.h"
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ovo {

class clsOvoGraphics {
public:
    // The picture of that name (letter case ignored). Throws std::runtime_error for a name the
    // library does not hold, or when its file is missing or broken. Each call gives the caller
    // a picture of its own.
    platform::PicturePtr GetGraphic(const std::string& ID);
    // The whole RIFF "WAVE" image of sound ID, byte for byte. Throws std::runtime_error for an ID
    // the library does not hold; a missing file gives no bytes (the sound is skipped).
    std::vector<uint8_t> GetSound(int ID);
    // Reads an ".ovo" picture file; nullptr when the file is missing or its size is absurd.
    platform::PicturePtr LoadOvoPicture(const std::string& FileName);

private:
    std::map<std::string, platform::PicturePtr> loaded_; // by upper-case name
};

// The ".ovo" reader on bytes already in memory (the whole file).
platform::PicturePtr ReadOvoPicture(const uint8_t* data, size_t size);

} // namespace ovo
