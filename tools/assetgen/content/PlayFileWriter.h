#pragma once
// Writing play files: an 8-bit Windows bitmap (the diagram), nine gap bytes, then the play
// record at the bitmap's size + 9, all little-endian.
#include "game/plays/modPlay.h"

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

// A picture in palette indices, top row first.
struct IndexedPicture {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Indices;
    std::vector<uint32_t> Palette; // 256 colours 0x00BBGGRR
};

// The bitmap file's bytes; its header's size field equals the returned size.
std::vector<uint8_t> EncodeBmp(const IndexedPicture& picture);
std::vector<uint8_t> EncodePlayRecord(const torq::PlayRecord& record);

bool WriteBmpFile(const std::string& path, const IndexedPicture& picture);
bool WritePlayFile(const std::string& path, const IndexedPicture& diagram, const torq::PlayRecord& record);

} // namespace assetgen
