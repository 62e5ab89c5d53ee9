// Reading Windows BMP files. Nothing in a file is trusted: every size, offset and count in the
// headers is checked against the file's length before a byte is read through it.
#include "platform/Colour.h"
#include "platform/Picture.h"
#include <cstring>
#include <fstream>
#include <iterator>

namespace platform {

namespace {

// Together with MaxPictureSide this caps memory: a picture 32768 wide may be at most 2048 high,
// since 64 * 1024 * 1024 / 32768 = 2048.
constexpr int64_t MaxPicturePixels = 64 * 1024 * 1024;
constexpr int32_t MaxPictureSide = 32768;

class Reader {
public:
    Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    // Written so the sum offset + count is never formed and cannot wrap. With size 100 and offset
    // 98, a count of 2 passes and 3 fails.
    bool Has(size_t offset, size_t count) const { return offset <= size_ && count <= size_ - offset; }
    // Little-endian reads with no bounds check of their own; every caller proves the range with
    // Has first.
    uint16_t U16(size_t at) const { return static_cast<uint16_t>(data_[at] | (data_[at + 1] << 8)); }
    uint32_t U32(size_t at) const {
        return static_cast<uint32_t>(data_[at]) | (static_cast<uint32_t>(data_[at + 1]) << 8) |
               (static_cast<uint32_t>(data_[at + 2]) << 16) | (static_cast<uint32_t>(data_[at + 3]) << 24);
    }
    int32_t S32(size_t at) const { return static_cast<int32_t>(U32(at)); }
    uint8_t Byte(size_t at) const { return data_[at]; }
    size_t Size() const { return size_; }

private:
    const uint8_t* data_;
    size_t size_;
};

struct BmpHeader {
    size_t PixelOffset = 0;
    uint32_t InfoSize = 0;
    int32_t Width = 0;
    int32_t Height = 0; // as stored: negative means top row first
    uint16_t Bits = 0;
    uint32_t Compression = 0;
    uint32_t ColoursUsed = 0;
    uint32_t Masks[3] = {0, 0, 0};
};

enum : uint32_t { BiRgb = 0, BiRle8 = 1, BiRle4 = 2, BiBitfields = 3 };

PicturePtr Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return nullptr;
}

// The first check covers the 14-byte file header and the four-byte info size. The 12-byte header's
// fields are 16-bit and it has no compression field, so Compression stays 0 (uncompressed) for it.
bool ReadHeader(const Reader& in, BmpHeader* h, std::string* why) {
    if (!in.Has(0, 18) || in.Byte(0) != 'B' || in.Byte(1) != 'M') return *why = "not a BMP file", false;
    h->PixelOffset = in.U32(10);
    h->InfoSize = in.U32(14);
    if (h->InfoSize != 12 && h->InfoSize != 40 && h->InfoSize != 52 && h->InfoSize != 56 &&
        h->InfoSize != 108 && h->InfoSize != 124)
        return *why = "unknown info header size " + std::to_string(h->InfoSize), false;
    // After this check, every field read below lies inside the file. For a 40-byte header the last
    // one, ColoursUsed, ends at byte 50 of 54.
    if (!in.Has(14, h->InfoSize)) return *why = "file ends inside the info header", false;
    if (h->InfoSize == 12) {
        h->Width = in.U16(18);
        // Passing through int16_t keeps a negative (top-down) height; the width is read unsigned.
        h->Height = static_cast<int16_t>(in.U16(20));
        if (in.U16(22) != 1) return *why = "planes is not 1", false;
        h->Bits = in.U16(24);
        return true;
    }
    h->Width = in.S32(18);
    h->Height = in.S32(22);
    if (in.U16(26) != 1) return *why = "planes is not 1", false;
    h->Bits = in.U16(28);
    h->Compression = in.U32(30);
    h->ColoursUsed = in.U32(46);
    if (h->Compression == BiBitfields) {
        // The masks follow a 40-byte header; the larger headers hold them inside.
        size_t at = 14 + 40;
        if (!in.Has(at, 12)) return *why = "file ends inside the colour masks", false;
        for (int i = 0; i < 3; ++i) h->Masks[i] = in.U32(at + 4 * i);
    }
    return true;
}

bool CheckHeader(const BmpHeader& h, std::string* why) {
    // INT32_MIN is refused because negating it would overflow.
    if (h.Width <= 0 || h.Height == 0 || h.Height == INT32_MIN)
        return *why = "width or height is not positive", false;
    int64_t height = h.Height < 0 ? -int64_t(h.Height) : h.Height;
    if (h.Width > MaxPictureSide || height > MaxPictureSide || int64_t(h.Width) * height > MaxPicturePixels)
        return *why = "picture size is absurd", false;
    switch (h.Bits) {
    case 1:
    case 4:
    case 8:
    case 24:
        // Only 8-bit pictures may be run-length coded; 4-bit run-length data is refused here.
        if (h.Compression != BiRgb && !(h.Bits == 8 && h.Compression == BiRle8))
            return *why = "unsupported compression", false;
        break;
    case 16:
    case 32:
        if (h.Compression != BiRgb && h.Compression != BiBitfields)
            return *why = "unsupported compression", false;
        break;
    default:
        return *why = "unsupported bits per pixel " + std::to_string(h.Bits), false;
    }
    if (h.Compression == BiRle8 && h.Height < 0)
        return *why = "compressed pictures cannot be top-down", false;
    return true;
}

// The palette, padded with black to 256 entries.
bool ReadPalette(const Reader& in, const BmpHeader& h, std::vector<uint32_t>* palette, std::string* why) {
    // With 256 entries, any index a byte can hold is in range. An 8-bit picture that lists only 16
    // colours shows indices 16 to 255 as black.
    palette->assign(256, 0);
    if (h.Bits > 8) return true;
    // A ColoursUsed of 0 means the full 1 << Bits entries, e.g. 16 for 4 bits.
    size_t count = h.ColoursUsed == 0 ? (size_t(1) << h.Bits) : h.ColoursUsed;
    if (count > (size_t(1) << h.Bits)) return *why = "more colours than the depth allows", false;
    // The 12-byte header stores three-byte entries; the others add a fourth, unused byte.
    size_t entrySize = h.InfoSize == 12 ? 3 : 4;
    size_t at = 14 + size_t(h.InfoSize) + (h.Compression == BiBitfields && h.InfoSize == 40 ? 12 : 0);
    if (!in.Has(at, count * entrySize)) return *why = "file ends inside the palette", false;
    for (size_t i = 0; i < count; ++i) {
        size_t e = at + i * entrySize;
        (*palette)[i] = Rgb(in.Byte(e + 2), in.Byte(e + 1), in.Byte(e));
    }
    return true;
}

// Counts trailing zero bits; 0x03E0 gives 5. A zero mask gives 0 rather than looping forever.
int MaskShift(uint32_t mask) {
    int shift = 0;
    while (mask && !(mask & 1)) mask >>= 1, ++shift;
    return shift;
}

// Scales a mask's field to 0..255 with rounding. With the 5-bit mask 0x7C00, a field value of 16
// gives (16 * 255 + 15) / 31 = 132. A zero mask reads as 0 and never divides.
int MaskValue(uint32_t pixel, uint32_t mask) {
    if (mask == 0) return 0;
    uint32_t v = (pixel & mask) >> MaskShift(mask);
    uint32_t max = mask >> MaskShift(mask);
    return static_cast<int>((uint64_t(v) * 255 + max / 2) / max);
}

void DecodeRows(const Reader& in, const BmpHeader& h, size_t stride, Picture* p) {
    const bool topDown = h.Height < 0;
    uint32_t masks[3] = {h.Masks[0], h.Masks[1], h.Masks[2]};
    if (h.Compression != BiBitfields) {
        // Without bitfields, 16-bit pixels are 5-5-5 and 32-bit pixels are 8-8-8 with the top byte
        // ignored.
        if (h.Bits == 16) masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F;
        if (h.Bits == 32) masks[0] = 0xFF0000, masks[1] = 0xFF00, masks[2] = 0xFF;
    }
    for (int row = 0; row < p->Height; ++row) {
        // The caller has proved stride * Height bytes from PixelOffset, so every read in a row
        // stays inside the file.
        size_t base = h.PixelOffset + static_cast<size_t>(row) * stride;
        // Rows are stored bottom first unless the stored height was negative.
        int y = topDown ? row : p->Height - 1 - row;
        for (int x = 0; x < p->Width; ++x) {
            size_t at = static_cast<size_t>(y) * p->Width + x;
            switch (h.Bits) {
            case 1:
                // The highest bit is the leftmost pixel; at 4 bits the high nibble comes first.
                p->Indices[at] = (in.Byte(base + x / 8) >> (7 - x % 8)) & 1;
                break;
            case 4:
                p->Indices[at] = (in.Byte(base + x / 2) >> (x % 2 ? 0 : 4)) & 15;
                break;
            case 8:
                p->Indices[at] = in.Byte(base + x);
                break;
            case 16: {
                uint32_t v = in.U16(base + size_t(x) * 2);
                p->Pixels[at] = Rgb(MaskValue(v, masks[0]), MaskValue(v, masks[1]), MaskValue(v, masks[2]));
                break;
            }
            case 24: {
                size_t e = base + size_t(x) * 3;
                p->Pixels[at] = Rgb(in.Byte(e + 2), in.Byte(e + 1), in.Byte(e));
                break;
            }
            // Only 32 bits reaches here, since CheckHeader allows no other depth.
            default: {
                uint32_t v = in.U32(base + size_t(x) * 4);
                p->Pixels[at] = Rgb(MaskValue(v, masks[0]), MaskValue(v, masks[1]), MaskValue(v, masks[2]));
            }
            }
        }
    }
}

// Run-length 8-bit data, bottom row first. Runs that leave the picture are cut off; a file that
// ends early leaves the rest at index 0.
void DecodeRle8(const Reader& in, const BmpHeader& h, Picture* p) {
    size_t at = h.PixelOffset;
    int64_t x = 0, row = 0; // row counts from the bottom
    // Pixels outside the picture are dropped, but x still advances, so later pixels keep their
    // places.
    auto put = [&](uint8_t index) {
        if (x < p->Width && row < p->Height)
            p->Indices[static_cast<size_t>(p->Height - 1 - row) * p->Width + x] = index;
        ++x;
    };
    // A count of 0 starts an escape: 0 ends the row, 1 ends the picture, 2 moves by the next two
    // bytes (right, then up), and 3 to 255 copy that many literal bytes.
    while (in.Has(at, 2) && row < p->Height) {
        uint8_t count = in.Byte(at), value = in.Byte(at + 1);
        at += 2;
        if (count > 0) {
            for (int i = 0; i < count; ++i) put(value);
        } else if (value == 0) {
            x = 0, ++row;
        } else if (value == 1) {
            break;
        } else if (value == 2) {
            if (!in.Has(at, 2)) break;
            x += in.Byte(at), row += in.Byte(at + 1);
            at += 2;
        } else {
            if (!in.Has(at, value)) break;
            for (int i = 0; i < value; ++i) put(in.Byte(at + i));
            // Literal runs are padded to an even length: 5 bytes advance 6.
            at += value + (value & 1);
        }
    }
}

// Decodes a BMP held in memory. keepColours false leaves an 8-bit picture's Pixels empty (its
// indices and palette stay): a large picture that goes straight onto a surface then costs a
// byte a pixel instead of five.
PicturePtr DecodeBmp(const uint8_t* data, size_t size, std::string* error, bool keepColours) {
    if (!data) return Fail(error, "no data");
    Reader in(data, size);
    BmpHeader h;
    std::string why;
    if (!ReadHeader(in, &h, &why) || !CheckHeader(h, &why)) return Fail(error, why);
    // Checked before the palette and rows, which all read from this offset.
    if (h.PixelOffset >= size) return Fail(error, "pixel data offset lies past the end of the file");

    auto p = std::make_shared<Picture>();
    p->Width = h.Width;
    p->Height = h.Height < 0 ? -h.Height : h.Height;
    // Every direct-colour depth, 16 and 32 included, becomes a 24-bit picture with Pixels only.
    p->BitsPerPixel = h.Bits <= 8 ? 8 : 24;
    const size_t count = static_cast<size_t>(p->Width) * p->Height;
    std::vector<uint32_t> palette;
    if (!ReadPalette(in, h, &palette, &why)) return Fail(error, why);

    if (h.Compression == BiRle8) {
        p->Indices.assign(count, 0);
        DecodeRle8(in, h, p.get());
    } else {
        // Rows are padded to four bytes. Width 10 at 24 bits gives (240 + 31) / 32 * 4 = 32 bytes
        // for 30 of data.
        const size_t stride = ((static_cast<size_t>(p->Width) * h.Bits + 31) / 32) * 4;
        if (!in.Has(h.PixelOffset, stride * p->Height)) return Fail(error, "file ends inside the pixel rows");
        if (h.Bits <= 8)
            p->Indices.assign(count, 0);
        else
            p->Pixels.assign(count, 0);
        DecodeRows(in, h, stride, p.get());
    }
    if (h.Bits <= 8) {
        p->Palette = palette;
        if (!keepColours) return p;
        p->Pixels.resize(count);
        // Indices are bytes and the palette holds 256 entries, so this lookup cannot leave it.
        for (size_t i = 0; i < count; ++i) p->Pixels[i] = palette[p->Indices[i]];
    }
    return p;
}

// The whole file, read at its own size (a stream iterator would grow the buffer a byte at a
// time, doubling it over and over for a large sheet).
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>* bytes) {
    // Opening at the end makes tellg report the file's length.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return false;
    const std::streamoff size = file.tellg();
    if (size < 0) return false;
    bytes->resize(static_cast<size_t>(size));
    file.seekg(0);
    // An empty file reads as success with no bytes; DecodeBmp then refuses it as not a BMP.
    return size == 0 || static_cast<bool>(file.read(reinterpret_cast<char*>(bytes->data()), size));
}

PicturePtr LoadBmpKeeping(const std::string& path, std::string* error, bool keepColours) {
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, &bytes)) return Fail(error, "cannot open " + path);
    return DecodeBmp(bytes.data(), bytes.size(), error, keepColours);
}

} // namespace

PicturePtr LoadBmpFromMemory(const uint8_t* data, size_t size, std::string* error) {
    return DecodeBmp(data, size, error, true);
}

PicturePtr LoadBmp(const std::string& path, std::string* error) {
    return LoadBmpKeeping(path, error, true);
}

// Keeps the indices and palette but not Pixels.
PicturePtr LoadBmpIndexed(const std::string& path, std::string* error) {
    return LoadBmpKeeping(path, error, false);
}

} // namespace platform
