#pragma once
// What the picture-and-sound library holds: every picture by name with its size and depth, and
// every interface sound by number with its sample count. The pictures and sounds themselves are
// files in the program folder's "ovoGraphics" folder (NAME.bmp, ID.wav), drawn by the asset tool.
#include <cstdint>
#include <string>
#include <vector>

namespace ovo {

struct GraphicEntry {
    const char* Name; // upper case, as the file is named
    int Width;
    int Height;
    int BitsPerPixel; // 8 or 24
};

struct SoundEntry {
    int Id;
    int SampleBytes; // PCM, 1 channel, 8 bits, 11025 samples per second
};

const std::vector<GraphicEntry>& Graphics();
const std::vector<SoundEntry>& Sounds();

// The entry of a name, letter case ignored; nullptr when the library holds no such picture.
const GraphicEntry* FindGraphic(const std::string& name);
const SoundEntry* FindSound(int id);

} // namespace ovo
