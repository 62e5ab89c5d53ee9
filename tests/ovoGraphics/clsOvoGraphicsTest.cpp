/*
 * Tests the graphic library: the table of named pictures and numbered sounds, lookups through
 * clsOvoGraphics against a temporary program folder, and ReadOvoPicture on hand-built files.
 * OvoFile writes a 64-byte header with width and height as little-endian 32-bit values and appends
 * the pixel rows as given, so each test controls every byte the reader sees. The last test checks
 * the library the build puts into the real program folder against the table.
 */
#include "ovoGraphics/GraphicTable.h"
#include "ovoGraphics/clsOvoGraphics.h"
#include "platform/Colour.h"
#include "platform/Files.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>
#include <unistd.h>

using namespace ovo;
namespace fs = std::filesystem;

namespace {

// A program folder of its own with a few library files in it.
class OvoLibrary : public ::testing::Test {
protected:
    // Each process gets its own folder, named by process id, with an ovoGraphics subfolder where
    // the library looks for files; TearDown points the program folder back at the build's and
    // deletes this one.
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("torq_ovo_" + std::to_string(::getpid()));
        fs::create_directories(folder_ / "ovoGraphics");
        platform::SetProgramFolder(folder_.string());
    }
    void TearDown() override {
        platform::SetProgramFolder(TORQ_PROGRAM_DIR);
        fs::remove_all(folder_);
    }
    void WritePicture(const std::string& name, int w, int h, uint32_t colour) {
        platform::Picture p;
        p.Width = w, p.Height = h, p.BitsPerPixel = 24;
        p.Pixels.assign(static_cast<size_t>(w) * h, colour);
        // ASSERT_TRUE here ends only this helper, not the calling test.
        ASSERT_TRUE(platform::SaveBmp(p, (folder_ / "ovoGraphics" / (name + ".bmp")).string()));
    }
    fs::path folder_;
};

std::vector<uint8_t> OvoFile(int32_t width, int32_t height, const std::vector<uint8_t>& rows) {
    std::vector<uint8_t> f(64, ' ');
    // Writes v least significant byte first into the four bytes starting at offset at.
    auto put = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) f[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    // The first 20 bytes stay spaces; the rest of the header is zeroed before the fields are set.
    for (size_t i = 20; i < 64; ++i) f[i] = 0;
    put(20, 40), put(24, static_cast<uint32_t>(width)), put(28, static_cast<uint32_t>(height));
    f[32] = 1, f[34] = 24;
    f.insert(f.end(), rows.begin(), rows.end());
    return f;
}

} // namespace

TEST_F(OvoLibrary, GetGraphicIgnoresLetterCaseAndRefusesUnknownNames) {
    WritePicture("BACKGROUND_RESULTS", 4, 3, platform::Rgb(1, 2, 3));
    clsOvoGraphics lib;
    auto a = lib.GetGraphic("BACKGROUND_results");
    auto b = lib.GetGraphic("BACKGROUND_RESULTS");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Pixels, b->Pixels);
    // Equal pixels from two different pointers: each call builds a fresh picture.
    EXPECT_NE(a, b); // each caller owns its picture
    // (3, 2) is the bottom-right pixel of the 4 x 3 picture.
    EXPECT_EQ(a->At(3, 2), platform::Rgb(1, 2, 3));
    EXPECT_THROW(lib.GetGraphic("NO_SUCH_PICTURE"), std::runtime_error);
    // Unlike a sound, a known picture without a file throws instead of giving an empty result.
    EXPECT_THROW(lib.GetGraphic("BACKGROUND_TITLESCREEN"), std::runtime_error); // known, but no file
}

TEST_F(OvoLibrary, GetSoundGivesTheWholeFileImage) {
    // 3412 bytes is 44 plus the 3368 sample bytes the table lists for sound 10, the same size the
    // program-folder test expects.
    std::vector<uint8_t> wave(3412);
    for (size_t i = 0; i < wave.size(); ++i) wave[i] = static_cast<uint8_t>(i * 7);
    std::ofstream((folder_ / "ovoGraphics" / "10.wav").string(), std::ios::binary)
        .write(reinterpret_cast<const char*>(wave.data()), static_cast<std::streamsize>(wave.size()));
    clsOvoGraphics lib;
    EXPECT_EQ(lib.GetSound(10), wave);
    EXPECT_TRUE(lib.GetSound(12).empty()); // known sound without a file: nothing to play
    EXPECT_THROW(lib.GetSound(14), std::runtime_error);
}

TEST(OvoTable, HoldsEveryPictureAndSound) {
    EXPECT_EQ(Graphics().size(), 40u);
    EXPECT_NE(FindGraphic("BACKGROUND_BOXSCORE"), nullptr);
    EXPECT_NE(FindGraphic("BACKGROUND_LEADERS"), nullptr);
    const GraphicEntry* spin = FindGraphic("whistle_spin");
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->Width, 2100);
    EXPECT_EQ(FindGraphic("QUICKPLAY")->BitsPerPixel, 24);
    EXPECT_EQ(FindSound(10)->SampleBytes, 3368);
    EXPECT_EQ(FindSound(9), nullptr);
}

TEST(OvoReader, ReadsBottomUpRowsWithPadding) {
    // 2 x 2: stride 8. Bottom row blue, red; top row green, white.
    std::vector<uint8_t> rows = {255, 0, 0, 0, 0, 255, 0, 0, 0, 255, 0, 255, 255, 255, 0, 0};
    // Each row holds 2 pixels of 3 bytes in blue, green, red order plus 2 padding bytes to make 8;
    // the first row in the file becomes y = 1, the bottom.
    auto p = ReadOvoPicture(OvoFile(2, 2, rows).data(), OvoFile(2, 2, rows).size());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->BitsPerPixel, 24);
    EXPECT_EQ(p->At(0, 1), platform::Rgb(0, 0, 255));
    EXPECT_EQ(p->At(1, 1), platform::Rgb(255, 0, 0));
    EXPECT_EQ(p->At(0, 0), platform::Rgb(0, 255, 0));
    EXPECT_EQ(p->At(1, 0), platform::Rgb(255, 255, 255));
}

TEST(OvoReader, ShortFileGivesBlackTopRowsAndWidthOneRowsAreFourBytes) {
    // Width 1, height 3: rows of 3 pixel bytes and 1 padding byte; only the bottom two are there.
    std::vector<uint8_t> rows = {10, 20, 30, 99, 40, 50, 60, 99};
    auto file = OvoFile(1, 3, rows);
    auto p = ReadOvoPicture(file.data(), file.size());
    ASSERT_NE(p, nullptr);
    // With width 1 a row is 3 pixel bytes and 1 pad; the first file row lands at y = 2, the second
    // at y = 1, and row 0, with no bytes, stays 0.
    EXPECT_EQ(p->At(0, 2), platform::Rgb(30, 20, 10));
    EXPECT_EQ(p->At(0, 1), platform::Rgb(60, 50, 40));
    EXPECT_EQ(p->At(0, 0), 0u);

    // Bytes past the rows (the reader's buffer is 12 bytes a row here) change nothing.
    auto longer = OvoFile(1, 3, {10, 20, 30, 99, 40, 50, 60, 99, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    auto q = ReadOvoPicture(longer.data(), longer.size());
    // The extra bytes supply the third row, 1, 2, 3, read as Rgb(3, 2, 1); the rest are ignored.
    EXPECT_EQ(q->At(0, 0), platform::Rgb(3, 2, 1));
    EXPECT_EQ(q->At(0, 2), platform::Rgb(30, 20, 10));
}

TEST(OvoReader, AbsurdSizesGiveNoPicture) {
    // A zero or negative width, a zero height, and areas of 8192 x 8192 and above all give nullptr
    // rather than a picture.
    for (auto [w, h] : {std::pair{0, 5}, {-3, 5}, {5, 0}, {1 << 30, 2}, {100000, 100000}, {8192, 8192}}) {
        auto file = OvoFile(w, h, {});
        EXPECT_EQ(ReadOvoPicture(file.data(), file.size()), nullptr) << w << "x" << h;
    }
    std::vector<uint8_t> tiny = {'C', 'u'};
    EXPECT_EQ(ReadOvoPicture(tiny.data(), tiny.size()), nullptr);
    // A negative height is read top-down: the first file row becomes y = 0.
    auto topDown = OvoFile(1, -2, {1, 2, 3, 0, 4, 5, 6, 0});
    auto p = ReadOvoPicture(topDown.data(), topDown.size());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->At(0, 0), platform::Rgb(3, 2, 1));
}

TEST(OvoReader, MissingFileGivesNoPicture) {
    clsOvoGraphics lib;
    // A path that cannot be opened gives nullptr, not an exception.
    EXPECT_EQ(lib.LoadOvoPicture("/nonexistent/folder/3A.ovo"), nullptr);
    auto path = (fs::temp_directory_path() / "torq_ovo_reader.ovo").string();
    auto file = OvoFile(2, 1, {1, 2, 3, 4, 5, 6, 0, 0});
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), file.size());
    auto p = lib.LoadOvoPicture(path);
    ASSERT_NE(p, nullptr);
    // Stride is 8 for width 2; the second pixel's bytes 4, 5, 6 read as Rgb(6, 5, 4).
    EXPECT_EQ(p->At(1, 0), platform::Rgb(6, 5, 4));
    fs::remove(path);
}

// The library files that the build writes into the program folder match the table.
TEST(OvoProgramFolder, EveryPictureHasItsSizeAndDepth) {
    platform::SetProgramFolder(TORQ_PROGRAM_DIR);
    // Skipped, not failed, when the build has not yet written the library.
    if (!fs::exists(fs::path(TORQ_PROGRAM_DIR) / "ovoGraphics"))
        GTEST_SKIP() << "the program folder has no picture library yet";
    clsOvoGraphics lib;
    for (const auto& entry : Graphics()) {
        auto p = lib.GetGraphic(entry.Name);
        EXPECT_EQ(p->Width, entry.Width) << entry.Name;
        EXPECT_EQ(p->Height, entry.Height) << entry.Name;
        EXPECT_EQ(p->BitsPerPixel, entry.BitsPerPixel) << entry.Name;
    }
    for (const auto& sound : Sounds()) {
        auto bytes = lib.GetSound(sound.Id);
        ASSERT_GE(bytes.size(), 44u) << sound.Id;
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
        // Every sound file is a RIFF file with 44 bytes ahead of its SampleBytes.
        EXPECT_EQ(bytes.size(), 44u + sound.SampleBytes) << sound.Id;
    }
}
