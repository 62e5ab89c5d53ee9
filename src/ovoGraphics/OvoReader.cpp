// The ".ovo" picture file: a 20-character header text, a 40-byte bitmap information header, one
// unused colour entry (64 bytes in all), then 24-bit rows, bottom row first, each padded to a
// multiple of 4 bytes. The reader takes (floor(width / 4) + 1) * height * 12 bytes from offset 64,
// with bytes past the end of the file as zero, so a file cut short gives black top rows.
#include "ovoGraphics/clsOvoGraphics.h"
#include "platform/Colour.h"
#include <algorithm>
#include <cstring>

namespace ovo {

namespace {

constexpr size_t HeaderSize = 64;
constexpr int64_t MaxPixels = 32 * 1024 * 1024; // a uniform sheet is about 12 million
constexpr int32_t MaxSide = 65536;

int32_t S32(const uint8_t* p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                                (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24));
}

} // namespace

platform::PicturePtr ReadOvoPicture(const uint8_t* data, size_t size) {
    if (!data) return nullptr;
    // The header as read: bytes missing from a short file count as zero.
    uint8_t header[HeaderSize] = {};
    std::memcpy(header, data, std::min(size, HeaderSize));
    const int32_t width = S32(header + 24);
    const int32_t storedHeight = S32(header + 28);
    // Rows run bottom-up for a positive height and top-down for a negative one, as in the bitmap
    // format the header comes from. Sizes no picture can have are refused.
    if (width <= 0 || storedHeight == 0 || storedHeight == INT32_MIN) return nullptr;
    const int32_t height = storedHeight < 0 ? -storedHeight : storedHeight;
    if (width > MaxSide || height > MaxSide || int64_t(width) * height > MaxPixels) return nullptr;

    // The rows come from a buffer of (floor(width / 4) + 1) * height * 12 bytes read from offset 64,
    // which always holds the padded rows; bytes the file does not have read as zero. The bytes are
    // taken from the file image directly instead of copying them into that buffer first.
    const size_t stride = (static_cast<size_t>(width) * 3 + 3) & ~size_t(3);
    const size_t available = size > HeaderSize ? size - HeaderSize : 0;
    const uint8_t* pixels = data + std::min(size, HeaderSize);
    auto byteAt = [&](size_t at) -> uint8_t { return at < available ? pixels[at] : 0; };

    auto picture = std::make_shared<platform::Picture>();
    picture->Width = width;
    picture->Height = height;
    picture->BitsPerPixel = 24;
    picture->Pixels.resize(static_cast<size_t>(width) * height);
    for (int32_t row = 0; row < height; ++row) {
        const size_t base = static_cast<size_t>(row) * stride;
        const int32_t y = storedHeight > 0 ? height - 1 - row : row;
        uint32_t* dst = picture->Pixels.data() + static_cast<size_t>(y) * width;
        if (base + stride <= available) {
            const uint8_t* src = pixels + base;
            for (int32_t x = 0; x < width; ++x)
                dst[x] = platform::Rgb(src[x * 3 + 2], src[x * 3 + 1], src[x * 3]);
        } else {
            for (int32_t x = 0; x < width; ++x) {
                const size_t at = base + static_cast<size_t>(x) * 3;
                dst[x] = platform::Rgb(byteAt(at + 2), byteAt(at + 1), byteAt(at));
            }
        }
    }
    return picture;
}

} // namespace ovo
