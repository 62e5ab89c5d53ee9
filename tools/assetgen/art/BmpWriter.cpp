/*
 * Builds Windows BMP files in memory and writes each one in a single go. Header lays out the
 * 14-byte file header and the 40-byte info header. The 8-bit writers then add 256 palette entries
 * from the game palette, stored as blue, green, red, zero. Rows follow from the bottom up, and
 * WriteAll makes the parent folders and writes the bytes. Every multi-byte field is stored
 * little-endian through Put16 and Put32.
 */
#include "art/BmpWriter.h"
#include <cstdio>
#include <filesystem>
#include <vector>

namespace assetgen {

namespace {

// Low byte first, so 0x1234 is stored as 0x34 and then 0x12.
void Put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// File header and BITMAPINFOHEADER; rows are stored bottom-up.
std::vector<uint8_t> Header(int w, int h, int bits, uint32_t rowBytes, uint32_t paletteEntries,
                            uint32_t compression = 0, uint32_t dataSize = 0) {
    std::vector<uint8_t> b;
    // Pixel data starts after both headers and the palette: 14 + 40 + 256 * 4 = 1078 for 8-bit
    // files and 54 for 24-bit.
    uint32_t offset = 14 + 40 + paletteEntries * 4;
    // An uncompressed image is row bytes times height. A compressed one gives its encoded length
    // instead.
    uint32_t imageSize = compression ? dataSize : rowBytes * uint32_t(h);
    b.push_back('B');
    b.push_back('M');
    Put32(b, offset + imageSize);
    Put32(b, 0);
    Put32(b, offset);
    Put32(b, 40);
    Put32(b, uint32_t(w));
    Put32(b, uint32_t(h));
    Put16(b, 1);
    Put16(b, uint32_t(bits));
    Put32(b, compression);
    Put32(b, imageSize);
    // 2835 pixels per metre in each direction, about 72 dots per inch.
    Put32(b, 2835);
    Put32(b, 2835);
    Put32(b, paletteEntries);
    Put32(b, 0);
    return b;
}

bool WriteAll(const std::string& path, const std::vector<uint8_t>& bytes) {
    MakeParentFolders(path);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
        return false;
    }
    // Returns false on a short write or a failed close. The close runs in either case, so the file
    // is not left open.
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

} // namespace

void MakeParentFolders(const std::string& path) {
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
}

bool WriteBmp8(const std::string& path, const IndexedImage& image) {
    // Each row is padded to a multiple of four bytes: a width of 101 gives (101 + 3) & ~3 = 104,
    // so three zero bytes are added per row.
    uint32_t rowBytes = (uint32_t(image.width) + 3) & ~3u;
    std::vector<uint8_t> b = Header(image.width, image.height, 8, rowBytes, 256);
    for (const Rgb& c : GamePalette::Get().Entries()) {
        b.push_back(c.b);
        b.push_back(c.g);
        b.push_back(c.r);
        b.push_back(0);
    }
    b.reserve(b.size() + rowBytes * image.height);
    for (int y = image.height - 1; y >= 0; --y) {
        const uint8_t* row = &image.pixels[size_t(y) * image.width];
        b.insert(b.end(), row, row + image.width);
        for (uint32_t pad = image.width; pad < rowBytes; ++pad) b.push_back(0);
    }
    return WriteAll(path, b);
}

bool WriteBmp8Rle(const std::string& path, const IndexedImage& image) {
    // Encoded runs only (count, index), rows bottom-up, each ended by 0 0; 0 1 ends the bitmap.
    std::vector<uint8_t> data;
    for (int y = image.height - 1; y >= 0; --y) {
        const uint8_t* row = &image.pixels[size_t(y) * image.width];
        for (int x = 0; x < image.width;) {
            // A run ends at the row's end or at 255 pixels, the most one count byte holds. A row
            // of 300 equal pixels becomes a run of 255 and then one of 45.
            int run = 1;
            while (x + run < image.width && run < 255 && row[x + run] == row[x]) ++run;
            data.push_back(uint8_t(run));
            data.push_back(row[x]);
            x += run;
        }
        data.push_back(0);
        // Image row 0 is the last row written, so its marker is 0 1 (end of bitmap) in place of 0
        // 0 (end of line).
        data.push_back(y == 0 ? 1 : 0);
    }
    // The row bytes are 0 here because a compressed image takes its size from the encoded data.
    std::vector<uint8_t> b = Header(image.width, image.height, 8, 0, 256, 1, uint32_t(data.size()));
    for (const Rgb& c : GamePalette::Get().Entries()) {
        b.push_back(c.b);
        b.push_back(c.g);
        b.push_back(c.r);
        b.push_back(0);
    }
    b.insert(b.end(), data.begin(), data.end());
    return WriteAll(path, b);
}

bool WriteBmp24(const std::string& path, const IndexedImage& image) {
    // Three bytes per pixel, padded to four: a width of 10 gives 30, rounded up to 32.
    uint32_t rowBytes = (uint32_t(image.width) * 3 + 3) & ~3u;
    std::vector<uint8_t> b = Header(image.width, image.height, 24, rowBytes, 0);
    const auto& pal = GamePalette::Get().Entries();
    b.reserve(b.size() + rowBytes * image.height);
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            // Each index is looked up in the game palette and stored as blue, green, red.
            Rgb c = pal[image.At(x, y)];
            b.push_back(c.b);
            b.push_back(c.g);
            b.push_back(c.r);
        }
        for (uint32_t pad = uint32_t(image.width) * 3; pad < rowBytes; ++pad) b.push_back(0);
    }
    return WriteAll(path, b);
}

} // namespace assetgen
