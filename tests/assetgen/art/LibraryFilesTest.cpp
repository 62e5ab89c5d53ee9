// The picture library's files and the sounds: every name at its size and depth, one palette,
// the interface sounds with their exact sample counts.
#include "assetgen/art/ArtFiles.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// Returns the whole file as bytes. A missing file gives an empty vector, which then fails the size
// and format checks of its callers.
std::vector<uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Reads a little-endian 32-bit value. The top byte is widened before its shift so it does not land
// in int's sign bit. There is no bounds check, so the caller keeps at + 3 inside b.
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24;
}
uint16_t U16(const std::vector<uint8_t>& b, size_t at) {
    return uint16_t(b[at] | b[at + 1] << 8);
}

// Width, height and bits per pixel expected of one library picture.
struct Expected {
    const char* name;
    int width, height, bits;
};

// Each name is the file ovoGraphics/<name>.bmp. The 24-bit entries are not compared with the
// palette.
const Expected kPictures[] = {
    {"BACKGROUND_TITLESCREEN", 640, 480, 8},
    {"BACKGROUND_SPLASHSCREEN", 640, 480, 8},
    {"BACKGROUND_GAMESETUP", 640, 480, 8},
    {"BACKGROUND_PICKTEAMS", 640, 480, 8},
    {"BACKGROUND_LEAGUEINFO", 640, 480, 8},
    {"BACKGROUND_LEAGUEOPTIONS", 640, 480, 8},
    {"BACKGROUND_STANDINGS", 640, 480, 8},
    {"BACKGROUND_SCHEDULE", 640, 480, 8},
    {"BACKGROUND_TEAMS", 640, 480, 8},
    {"BACKGROUND_FASTSIM", 640, 480, 8},
    {"BACKGROUND_ENDCREDITS", 640, 480, 8},
    {"BACKGROUND_LOADING", 640, 480, 8},
    {"BACKGROUND_RESULTS", 640, 480, 8},
    {"BACKGROUND_SELECTPLAY", 640, 610, 8},
    {"DIALOG_EXITGAME", 200, 150, 8},
    {"DIALOG_KICKOFF", 200, 150, 8},
    {"DIALOG_PAT", 200, 150, 8},
    {"DIALOG_SELECTPLAYTYPE", 225, 160, 8},
    {"DIALOG_TIMEOUT", 570, 180, 8},
    {"FLASH_PENALTY", 497, 162, 8},
    {"PENALTY_OFFSIDE", 497, 162, 8},
    {"SPRITE_FLASHES", 440, 890, 8},
    {"SPRITE_SHOWSCORE", 640, 700, 8},
    {"SPRITE_SCOREBOARD", 560, 141, 8},
    {"SPRITE_PLAYCLOCK", 239, 126, 8},
    {"SPRITE_PLAYCLOCK_16", 239, 126, 8},
    {"SPRITE_BALL", 190, 153, 8},
    {"SPRITE_KICKMETER", 139, 233, 8},
    {"SPRITE_FOCUSWINDOW", 206, 206, 8},
    {"SPRITE_MISC", 430, 250, 8},
    {"LEAGUE", 100, 100, 8},
    {"LEAGUE_SPIN", 1700, 100, 8},
    {"QUICKPLAY", 100, 100, 24},
    {"QUICKPLAY_SPIN", 1700, 100, 24},
    {"WHISTLE", 100, 100, 8},
    {"WHISTLE_SPIN", 2100, 100, 8},
    {"BACKGROUND_LISTS", 536, 464, 24},
    {"SPRITE_STATUSBAR", 522, 113, 8},
    {"BACKGROUND_BOXSCORE", 640, 480, 8},
    {"BACKGROUND_LEADERS", 640, 480, 8},
};

// Palette.pal is read as RGB byte triples packed into 0x00BBGGRR, the same layout as the key
// constants. A trailing partial triple is ignored, so 768 bytes give 256 entries.
std::vector<uint32_t> GamePalette() {
    std::vector<uint8_t> pal = ReadAll(arttest::ProgramFile("Palette.pal"));
    std::vector<uint32_t> colours;
    for (size_t i = 0; i + 2 < pal.size(); i += 3)
        colours.push_back(pal[i] | pal[i + 1] << 8 | pal[i + 2] << 16);
    return colours;
}

TEST(GamePalette, Has256EntriesWithBothKeyColours) {
    std::vector<uint32_t> pal = GamePalette();
    ASSERT_EQ(pal.size(), 256u);
    EXPECT_NE(std::find(pal.begin(), pal.end(), arttest::kKeyGreen), pal.end());
    EXPECT_NE(std::find(pal.begin(), pal.end(), arttest::kMagenta), pal.end());
    // Key green must appear exactly once in the palette.
    EXPECT_EQ(std::count(pal.begin(), pal.end(), arttest::kKeyGreen), 1);
    // No drawn colour sits next to a key colour, where it would look keyed but stay opaque.
    auto distance = [](uint32_t a, uint32_t b) {
        int d = 0;
        for (int shift : {0, 8, 16}) d += std::abs(int((a >> shift) & 255) - int((b >> shift) & 255));
        return d;
    };
    for (uint32_t c : pal) {
        if (c == arttest::kKeyGreen || c == arttest::kMagenta) continue;
        EXPECT_GT(distance(c, arttest::kKeyGreen), 40) << std::hex << c;
        EXPECT_GT(distance(c, arttest::kMagenta), 40) << std::hex << c;
    }
}

TEST(LibraryPictures, EveryNameAtItsSizeAndDepthInTheOnePalette) {
    std::vector<uint32_t> pal = GamePalette();
    for (const Expected& e : kPictures) {
        SCOPED_TRACE(e.name);
        std::string error;
        auto p =
            platform::LoadBmp(arttest::ProgramFile(std::string("ovoGraphics/") + e.name + ".bmp"), &error);
        ASSERT_TRUE(p) << error;
        EXPECT_EQ(p->Width, e.width);
        EXPECT_EQ(p->Height, e.height);
        EXPECT_EQ(p->BitsPerPixel, e.bits);
        // Only 8-bit pictures carry a palette, and it must equal the game palette entry by entry,
        // in order.
        if (e.bits == 8) EXPECT_EQ(p->Palette, pal);
        // A picture, not an empty sheet: a few colours at least.
        std::vector<uint32_t> seen(p->Pixels.begin(), p->Pixels.end());
        std::sort(seen.begin(), seen.end());
        EXPECT_GT(std::unique(seen.begin(), seen.end()) - seen.begin(), 2);
    }
}

TEST(LibraryPictures, SpriteCutsLandOnDrawnCells) {
    // Cells the game cuts from the small sheets hold something other than the key colour.
    struct Cell {
        const char* picture;
        int x, y, w, h;
    };
    const Cell cells[] = {
        {"SPRITE_MISC", 1, 108, 50, 49},
        {"SPRITE_MISC", 54, 108, 50, 49},
        {"SPRITE_MISC", 223, 6, 201, 83},
        {"SPRITE_MISC", 4, 4, 197, 82},
        {"SPRITE_MISC", 115, 114, 20, 20},
        {"SPRITE_MISC", 115, 138, 20, 20},
        {"SPRITE_BALL", 1, 1, 14, 14},
        {"SPRITE_BALL", 1, 16, 14, 14},
        {"SPRITE_BALL", 1, 29, 14, 14},
        {"SPRITE_BALL", 99, 44, 14, 14},
        {"SPRITE_BALL", 99, 58, 14, 14},
        {"SPRITE_BALL", 1, 101, 14, 14},
        {"SPRITE_BALL", 116, 1, 73, 73},
        {"SPRITE_KICKMETER", 3, 3, 137, 184},
        {"SPRITE_KICKMETER", 3, 198, 53, 6},
        {"SPRITE_KICKMETER", 3, 205, 6, 25},
        {"SPRITE_SCOREBOARD", 1, 1, 560, 90},
        {"SPRITE_SCOREBOARD", 247, 117, 14, 18},
        {"SPRITE_SCOREBOARD", 268, 117, 14, 18},
        {"SPRITE_PLAYCLOCK", 1, 1, 130, 75},
        {"SPRITE_FLASHES", 1, 1, 440, 110},
        {"SPRITE_FLASHES", 1, 111, 440, 110},
        {"SPRITE_FLASHES", 1, 222, 440, 110},
        {"SPRITE_FLASHES", 1, 553, 440, 110},
        {"SPRITE_FLASHES", 1, 667, 440, 110},
        {"SPRITE_FLASHES", 1, 778, 440, 110},
        {"SPRITE_SHOWSCORE", 1, 603, 472, 77},
        {"BACKGROUND_SELECTPLAY", 110, 525, 108, 83},
        {"BACKGROUND_SELECTPLAY", 220, 525, 108, 83},
    };
    for (const Cell& c : cells) {
        SCOPED_TRACE(std::string(c.picture) + " at " + std::to_string(c.x) + "," + std::to_string(c.y));
        auto p = platform::LoadBmp(arttest::ProgramFile(std::string("ovoGraphics/") + c.picture + ".bmp"));
        ASSERT_TRUE(p);
        int drawn = 0;
        // Scans the cell less its last row and last column; more than one pixel in twenty must be
        // non-key. For example, a 14 x 14 ball cell scans 13 * 13 = 169 pixels, so at least 9 must
        // be drawn.
        for (int y = c.y; y < c.y + c.h - 1; ++y)
            for (int x = c.x; x < c.x + c.w - 1; ++x) drawn += p->At(x, y) != arttest::kKeyGreen;
        EXPECT_GT(drawn, (c.w - 1) * (c.h - 1) / 20);
    }
    // Digits: the ten small and large digits of both panels are opaque windows, all different.
    for (const char* sheet : {"SPRITE_SCOREBOARD", "SPRITE_PLAYCLOCK", "SPRITE_PLAYCLOCK_16"}) {
        auto p = platform::LoadBmp(arttest::ProgramFile(std::string("ovoGraphics/") + sheet + ".bmp"));
        ASSERT_TRUE(p);
        bool board = std::strcmp(sheet, "SPRITE_SCOREBOARD") == 0;
        for (int large = 0; large < 2; ++large) {
            // Small digits are 12 x 16 and large ones 24 x 30, with rows that depend on the sheet.
            // Digit n starts at column w * n, except digit 0, which starts at column 1.
            int w = large ? 24 : 12, h = large ? 30 : 16, y0 = board ? (large ? 111 : 95) : (large ? 93 : 76);
            std::vector<std::vector<uint32_t>> glyphs;
            for (int n = 0; n <= 9; ++n) {
                int x0 = n == 0 ? 1 : w * n;
                std::vector<uint32_t> g;
                for (int y = y0; y < y0 + h - 1; ++y)
                    for (int x = x0; x < x0 + w - 1; ++x) {
                        EXPECT_NE(p->At(x, y), arttest::kKeyGreen) << sheet << " digit " << n;
                        EXPECT_NE(p->At(x, y), arttest::kMagenta) << sheet << " digit " << n;
                        g.push_back(p->At(x, y));
                    }
                // Each glyph is compared with the earlier glyphs of the same size, so all ten
                // digits must differ.
                for (const auto& other : glyphs) EXPECT_NE(g, other) << sheet << " digit " << n;
                glyphs.push_back(g);
            }
        }
    }
}

// WAV fields as found in the file. Each stays zero when its chunk is absent.
struct Wave {
    int format = 0, channels = 0, rate = 0, bits = 0;
    size_t dataSize = 0, fileSize = 0;
};

Wave ReadWave(const std::string& path) {
    Wave w;
    std::vector<uint8_t> b = ReadAll(path);
    w.fileSize = b.size();
    // Shorter than 12 bytes or not RIFF/WAVE: only fileSize is filled in.
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4)) return w;
    // Walks the chunks. Each has an 8-byte header (an id, then a little-endian size) and a body
    // padded to an even length.
    for (size_t pos = 12; pos + 8 <= b.size();) {
        uint32_t size = U32(b, pos + 4);
        if (!std::memcmp(b.data() + pos, "fmt ", 4)) {
            w.format = U16(b, pos + 8);
            w.channels = U16(b, pos + 10);
            w.rate = int(U32(b, pos + 12));
            w.bits = U16(b, pos + 22);
        } else if (!std::memcmp(b.data() + pos, "data", 4)) {
            // The data size is clipped to the bytes actually present after the header.
            w.dataSize = std::min<size_t>(size, b.size() - pos - 8);
        }
        // For example, a chunk of size 375 advances pos by 8 + 375 + 1 = 384.
        pos += 8 + size + (size & 1);
    }
    return w;
}

TEST(InterfaceSounds, ExactSampleCountsInThePcmFormat) {
    // Sound id with its expected sample count. At 8-bit mono, one sample is one byte, so dataSize
    // equals the count.
    const std::pair<int, size_t> sounds[] = {{10, 3368}, {11, 3412}, {12, 376}, {13, 2762}};
    for (auto [id, samples] : sounds) {
        SCOPED_TRACE(id);
        Wave w = ReadWave(arttest::ProgramFile("ovoGraphics/" + std::to_string(id) + ".wav"));
        EXPECT_EQ(w.format, 1);
        EXPECT_EQ(w.channels, 1);
        EXPECT_EQ(w.rate, 11025);
        EXPECT_EQ(w.bits, 8);
        EXPECT_EQ(w.dataSize, samples);
        // 44 bytes come from the 12-byte RIFF header, the 8-byte fmt header with its 16-byte body,
        // and the 8-byte data header.
        EXPECT_EQ(w.fileSize, samples + 44); // one fmt and one data chunk
    }
}

TEST(MatchSounds, EveryNamedSoundIsAPlayableWave) {
    for (const char* name :
         {"Crowd.WAV", "Ref1.wav", "Ref2.wav", "Hut.wav", "Ready.wav", "ReadySet.wav", "Ball.wav",
          "Ball2.wav", "FG.wav", "TD.wav", "First.wav", "Tackle1.wav", "Tackle2.wav", "Grunt.wav",
          "Block1.wav", "Block2.wav", "Block3.wav", "tab.wav"}) {
        SCOPED_TRACE(name);
        Wave w = ReadWave(arttest::ProgramFile(std::string("Sounds/") + name));
        EXPECT_EQ(w.format, 1);
        EXPECT_EQ(w.channels, 1);
        // More than 1000 bytes of sample data.
        EXPECT_GT(w.dataSize, 1000u);
    }
}

// Each team has an A and a B logo, each 145 x 110, with magenta at the top-left corner and more
// than a quarter of the pixels drawn.
TEST(Logos, EveryTeamHasALogoAndAHelmetOnMagenta) {
    for (int n : arttest::TeamNumbers()) {
        for (const char* kind : {"A", "B"}) {
            SCOPED_TRACE(std::to_string(n) + kind);
            auto p = platform::LoadBmp(arttest::ProgramFile("Logos/" + std::to_string(n) + kind + ".bmp"));
            ASSERT_TRUE(p);
            EXPECT_EQ(p->Width, 145);
            EXPECT_EQ(p->Height, 110);
            EXPECT_EQ(p->At(0, 0), arttest::kMagenta);
            size_t drawn = std::count_if(p->Pixels.begin(), p->Pixels.end(),
                                         [](uint32_t c) { return c != arttest::kMagenta; });
            EXPECT_GT(drawn, p->Pixels.size() / 4);
        }
    }
}

} // namespace
