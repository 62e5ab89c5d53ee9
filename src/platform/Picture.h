#pragma once
// A picture in memory: what picture files, the picture library and text rendering give
// back, before it becomes a surface. Pixels are stored as colours 0x00BBGGRR (see Colour.h); an 8-bit picture
// also keeps its palette indices so that an 8-bit surface can take them unchanged.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct Picture {
    int Width = 0;
    int Height = 0;
    int BitsPerPixel = 24;         // 8 or 24 as the file had it
    std::vector<uint32_t> Pixels;  // Width * Height, top row first, colours 0x00BBGGRR
    std::vector<uint8_t> Indices;  // Width * Height palette indices when BitsPerPixel == 8
    std::vector<uint32_t> Palette; // colours 0x00BBGGRR when BitsPerPixel == 8

    uint32_t At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }
};
using PicturePtr = std::shared_ptr<Picture>;

// Loads a Windows BMP file (1, 4, 8, 24 or 32 bits, uncompressed or RLE8). Every header
// field is checked against the file's size; a bad file gives nullptr and a reason in *error.
PicturePtr LoadBmp(const std::string& path, std::string* error = nullptr);
PicturePtr LoadBmpFromMemory(const uint8_t* data, size_t size, std::string* error = nullptr);
// The same, except that an 8-bit picture keeps only its indices and palette (Pixels empty, so
// At() cannot be used): for large pictures that only become surfaces (Surface::CopyPicture
// takes them as they are).
PicturePtr LoadBmpIndexed(const std::string& path, std::string* error = nullptr);

// Writes a picture as BMP (8-bit with palette when it has indices, else 24-bit).
bool SaveBmp(const Picture& picture, const std::string& path);
// Writes a picture as PNG.
bool SavePicturePng(const Picture& picture, const std::string& path);

} // namespace platform
