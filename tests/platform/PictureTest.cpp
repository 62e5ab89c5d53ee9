/*
 * Exercises the BMP reader and writer and the PNG writer. Pictures built in memory are saved to
 * temporary files, read back with LoadBmp, LoadBmpIndexed or LoadBmpFromMemory, and compared field
 * by field. A 24-bit Picture carries only Pixels, while an 8-bit one carries a Palette, Indices
 * and matching Pixels. Other tests patch the saved bytes at BMP header offsets to make top-down,
 * run-length, truncated or inconsistent files, and each must be read correctly or refused with a
 * reason.
 */
#include "platform/Colour.h"
#include "platform/Picture.h"
#include "platform/Surface.h"
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

using namespace platform;

namespace {

std::string TempPath(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

std::vector<uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Picture TrueColour(int w, int h) {
    Picture p;
    p.Width = w, p.Height = h, p.BitsPerPixel = 24;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p.Pixels.push_back(Rgb(x * 40, y * 50, 7));
    return p;
}

Picture Indexed(int w, int h) {
    Picture p;
    p.Width = w, p.Height = h, p.BitsPerPixel = 8;
    for (int i = 0; i < 256; ++i) p.Palette.push_back(Rgb(i, 255 - i, i / 2));
    for (int i = 0; i < w * h; ++i) {
        // i * 37 wraps at 256, which scatters the indices over the palette (i = 7 gives 259,
        // stored as 3), and Pixels repeats each index's palette colour.
        p.Indices.push_back(static_cast<uint8_t>(i * 37));
        p.Pixels.push_back(p.Palette[p.Indices.back()]);
    }
    return p;
}

void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    // Writes v little-endian, the byte order of BMP header fields, over four bytes already in the
    // vector.
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

} // namespace

TEST(Picture, BmpRoundTripAtBothDepthsAndOddWidths) {
    // Widths 1, 3 and 5 give rows of 3, 9, 15 bytes at 24 bits and 1, 3, 5 bytes at 8 bits, none a
    // multiple of four, so row padding must be written and skipped.
    for (int w : {1, 3, 5}) {
        auto path = TempPath("torq_picture_rt.bmp");
        Picture tc = TrueColour(w, 3);
        ASSERT_TRUE(SaveBmp(tc, path));
        auto back = LoadBmp(path);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->BitsPerPixel, 24);
        EXPECT_EQ(back->Pixels, tc.Pixels);

        Picture ix = Indexed(w, 2);
        ASSERT_TRUE(SaveBmp(ix, path));
        back = LoadBmp(path);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->BitsPerPixel, 8);
        EXPECT_EQ(back->Indices, ix.Indices);
        EXPECT_EQ(back->Pixels, ix.Pixels);
        std::remove(path.c_str());
    }
}

// A large sheet read only for a surface keeps its indices and palette, not five bytes a pixel,
// and still becomes the very same surface at both depths, whole or cut and stretched.
TEST(Picture, AnIndexedOnlyPictureMakesTheSameSurfaces) {
    auto path = TempPath("torq_picture_indexed.bmp");
    ASSERT_TRUE(SaveBmp(Indexed(7, 5), path));
    const auto full = LoadBmp(path);
    auto lean = LoadBmpIndexed(path);
    ASSERT_NE(full, nullptr);
    ASSERT_NE(lean, nullptr);
    EXPECT_TRUE(lean->Pixels.empty());
    EXPECT_EQ(lean->Indices, full->Indices);
    EXPECT_EQ(lean->Palette, full->Palette);
    // The same picture as bare colours, converted pixel by pixel.
    Picture colours = *full;
    // With no Indices or Palette and 24 bits, this copy takes the colour path that the
    // indexed-only picture must match.
    colours.BitsPerPixel = 24;
    colours.Indices.clear();
    colours.Palette.clear();
    struct Cut {
        int width, height, sx, sy, sw, sh;
    };
    for (int depth : {8, 16}) {
        // The cuts copy the whole 7 x 5 picture, then the 3 x 2 source rectangle at 2,1, then the
        // whole picture again onto a 14 x 10 surface.
        for (const Cut& c : {Cut{7, 5, 0, 0, 0, 0}, Cut{3, 2, 2, 1, 3, 2}, Cut{14, 10, 0, 0, 0, 0}}) {
            auto a = Surface::Create(c.width, c.height, depth);
            auto b = Surface::Create(c.width, c.height, depth);
            a->CopyPicture(colours, c.sx, c.sy, c.sw, c.sh);
            b->CopyPicture(*lean, c.sx, c.sy, c.sw, c.sh);
            for (int y = 0; y < c.height; ++y)
                for (int x = 0; x < c.width; ++x)
                    ASSERT_EQ(a->GetPixel(x, y), b->GetPixel(x, y)) << depth << " bits at " << x << "," << y;
        }
    }
    std::remove(path.c_str());
}

TEST(Picture, ReadsTopDownAndRunLengthFiles) {
    auto path = TempPath("torq_picture_td.bmp");
    ASSERT_TRUE(SaveBmp(Indexed(4, 2), path));
    auto bytes = ReadAll(path);
    std::remove(path.c_str());

    // The same rows declared top-down come back upside down.
    auto topDown = bytes;
    // A negative height marks top-down rows, so with width 4 the first row of the flipped read is
    // the second row of the normal read, starting at index 4.
    Put32(topDown, 22, static_cast<uint32_t>(-2));
    auto flipped = LoadBmpFromMemory(topDown.data(), topDown.size());
    ASSERT_NE(flipped, nullptr);
    auto normal = LoadBmpFromMemory(bytes.data(), bytes.size());
    EXPECT_EQ(flipped->Indices[0], normal->Indices[4]);

    // Run-length: bottom row "3 x 9, 1 x 4", end of line, then an absolute run of 4 on the top row.
    auto rle = std::vector<uint8_t>(bytes.begin(), bytes.begin() + 14 + 40 + 1024);
    // In the BMP format, compression 1 is 8-bit run length.
    Put32(rle, 30, 1);
    const uint8_t runs[] = {3, 9, 1, 4, 0, 0, 0, 4, 1, 2, 3, 250, 0, 1};
    rle.insert(rle.end(), std::begin(runs), std::end(runs));
    auto p = LoadBmpFromMemory(rle.data(), rle.size());
    ASSERT_NE(p, nullptr);
    // Indices hold the top row first, so the top row's absolute run 1, 2, 3, 250 comes before the
    // bottom row's 9, 9, 9, 4, and the trailing 0, 1 ends the bitmap.
    EXPECT_EQ(p->Indices, (std::vector<uint8_t>{1, 2, 3, 250, 9, 9, 9, 4}));
}

TEST(Picture, EveryCutOfAFileIsRefusedOrReadSafely) {
    auto path = TempPath("torq_picture_cut.bmp");
    ASSERT_TRUE(SaveBmp(TrueColour(5, 4), path));
    auto bytes = ReadAll(path);
    std::remove(path.c_str());
    // Every prefix, from empty up to one byte short, must be refused with a non-empty reason, and
    // only the whole file loads.
    for (size_t n = 0; n < bytes.size(); ++n) {
        std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + n); // exact size, so ASan sees overreads
        std::string why;
        EXPECT_EQ(LoadBmpFromMemory(cut.data(), cut.size(), &why), nullptr) << n;
        EXPECT_FALSE(why.empty());
    }
    EXPECT_NE(LoadBmpFromMemory(bytes.data(), bytes.size()), nullptr);
}

TEST(Picture, LyingHeadersAreRefused) {
    auto path = TempPath("torq_picture_lie.bmp");
    ASSERT_TRUE(SaveBmp(Indexed(4, 4), path));
    const auto good = ReadAll(path);
    std::remove(path.c_str());
    struct Lie {
        size_t at;
        uint32_t value;
    } lies[] = {
        {10, 0xFFFFFFF0u}, // pixel offset past the end
        {14, 1000},        // info header size
        {18, 0},           // width 0
        {18, 0x80000000u}, // negative width
        {22, 0},           // height 0
        {18, 100000},      // absurd width
        {22, 0x80000000u}, // most negative height
        {28, 7},           // bits per pixel
        {30, 2},           // 4-bit run length on 8 bits
        {46, 300},         // more colours than 8 bits allow
    };
    for (const auto& lie : lies) {
        auto bad = good;
        Put32(bad, lie.at, lie.value);
        // The four bytes at 28 cover the two-byte depth and the low half of the compression field,
        // and these leave depth 7 with that half zero so that only the depth is wrong.
        if (lie.at == 28) bad[30] = bad[31] = 0, bad[28] = 7, bad[29] = 0;
        std::string why;
        EXPECT_EQ(LoadBmpFromMemory(bad.data(), bad.size(), &why), nullptr) << lie.at;
        EXPECT_FALSE(why.empty());
    }
    EXPECT_EQ(LoadBmp(TempPath("torq_no_such_picture.bmp")), nullptr);
}

TEST(Picture, SavesPng) {
    auto path = TempPath("torq_picture.png");
    ASSERT_TRUE(SavePicturePng(TrueColour(3, 2), path));
    auto bytes = ReadAll(path);
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(bytes[1], 'P');
    EXPECT_EQ(bytes[2], 'N');
    EXPECT_EQ(bytes[3], 'G');
    std::remove(path.c_str());
    // A default Picture must be refused.
    EXPECT_FALSE(SavePicturePng(Picture{}, path));
}
