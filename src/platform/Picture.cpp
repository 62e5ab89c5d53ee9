// Writing pictures: BMP (the game's own format for frames and scratch pictures) and PNG
// (screenshots and saved frames).
#include "platform/Picture.h"
#include "platform/Colour.h"
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <cstdio>
#include <memory>

namespace platform {

namespace {

// Pixels must cover every pixel even for an 8-bit picture. A picture whose Pixels is empty, as
// LoadBmpIndexed gives, is refused by both savers.
bool Valid(const Picture& p) {
    return p.Width > 0 && p.Height > 0 && p.Pixels.size() >= static_cast<size_t>(p.Width) * p.Height;
}

// Values are written little-endian, as BMP fields are stored.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

} // namespace

bool SaveBmp(const Picture& picture, const std::string& path) {
    if (!Valid(picture)) return false;
    const size_t count = static_cast<size_t>(picture.Width) * picture.Height;
    // Without indices or a palette, an 8-bit picture is written as 24-bit from Pixels.
    const bool indexed =
        picture.BitsPerPixel == 8 && picture.Indices.size() >= count && !picture.Palette.empty();
    const int bits = indexed ? 8 : 24;
    // Rows are padded to 4 bytes. For example, width 10 at 24 bits gives (240 + 31) / 32 * 4 = 32
    // bytes: 30 of pixels and 2 of padding.
    const size_t stride = ((static_cast<size_t>(picture.Width) * bits + 31) / 32) * 4;
    const uint32_t paletteBytes = indexed ? 256 * 4 : 0;
    // 14 bytes of file header and 40 of info header come first, then 256 four-byte palette entries
    // when indexed.
    const uint32_t offset = 14 + 40 + paletteBytes;
    const size_t imageBytes = stride * picture.Height;
    // The BMP size field is 32 bits, so a larger file is refused.
    if (offset + imageBytes > 0xFFFFFFFFu) return false;

    std::vector<uint8_t> out;
    out.reserve(offset + imageBytes);
    out.push_back('B');
    out.push_back('M');
    Put32(out, static_cast<uint32_t>(offset + imageBytes));
    Put32(out, 0);
    Put32(out, offset);
    Put32(out, 40);
    Put32(out, static_cast<uint32_t>(picture.Width));
    // A positive height marks the rows as stored bottom-up, which is why the loop below starts at
    // the last row.
    Put32(out, static_cast<uint32_t>(picture.Height));
    Put16(out, 1);
    Put16(out, static_cast<uint32_t>(bits));
    // Compression 0 means the pixels are stored uncompressed.
    Put32(out, 0);
    Put32(out, static_cast<uint32_t>(imageBytes));
    Put32(out, 3780); // 96 dots per inch
    Put32(out, 3780);
    Put32(out, indexed ? 256 : 0);
    Put32(out, 0);
    // Entries are written blue, green, red, then a zero byte. A palette shorter than 256 is padded
    // with black.
    for (size_t i = 0; indexed && i < 256; ++i) {
        uint32_t c = i < picture.Palette.size() ? picture.Palette[i] : 0;
        out.push_back(static_cast<uint8_t>(BlueOf(c)));
        out.push_back(static_cast<uint8_t>(GreenOf(c)));
        out.push_back(static_cast<uint8_t>(RedOf(c)));
        out.push_back(0);
    }
    for (int y = picture.Height - 1; y >= 0; --y) {
        size_t rowStart = out.size();
        for (int x = 0; x < picture.Width; ++x) {
            size_t at = static_cast<size_t>(y) * picture.Width + x;
            if (indexed) {
                out.push_back(picture.Indices[at]);
            } else {
                uint32_t c = picture.Pixels[at];
                out.push_back(static_cast<uint8_t>(BlueOf(c)));
                out.push_back(static_cast<uint8_t>(GreenOf(c)));
                out.push_back(static_cast<uint8_t>(RedOf(c)));
            }
        }
        // Zero bytes fill the row up to its stride.
        out.resize(rowStart + stride, 0);
    }
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) return false;
    return std::fwrite(out.data(), 1, out.size(), file.get()) == out.size();
}

bool SavePicturePng(const Picture& picture, const std::string& path) {
    if (!Valid(picture)) return false;
    // The surface rows may be longer than Width * 3, so each row is found through the surface's
    // pitch.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, picture.Width, picture.Height, 24, SDL_PIXELFORMAT_RGB24),
        &SDL_FreeSurface);
    if (!surface) return false;
    auto* bits = static_cast<uint8_t*>(surface->pixels);
    for (int y = 0; y < picture.Height; ++y) {
        uint8_t* row = bits + static_cast<size_t>(y) * surface->pitch;
        for (int x = 0; x < picture.Width; ++x) {
            uint32_t c = picture.At(x, y);
            row[x * 3] = static_cast<uint8_t>(RedOf(c));
            row[x * 3 + 1] = static_cast<uint8_t>(GreenOf(c));
            row[x * 3 + 2] = static_cast<uint8_t>(BlueOf(c));
        }
    }
    return IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace platform
