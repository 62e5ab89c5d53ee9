#pragma once
// The one 256-colour palette of all the game's art, and the quantiser that maps drawn colours
// onto it. The key colours (sheet green and text magenta) have fixed entries and are only ever
// produced for pixels that are meant to be transparent.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
};

constexpr Rgb kKeyGreen{0, 132, 0};
constexpr Rgb kMagenta{255, 0, 255};

class GamePalette {
public:
    static const GamePalette& Get();

    const std::array<Rgb, 256>& Entries() const { return entries_; }
    uint8_t KeyGreen() const { return keyGreen_; }
    uint8_t Magenta() const { return magenta_; }
    // The closest entry that is not a key colour (a drawn pixel never turns transparent).
    uint8_t Nearest(uint8_t r, uint8_t g, uint8_t b) const;
    // The exact key entry when the colour is a key colour, else Nearest.
    uint8_t Map(uint8_t r, uint8_t g, uint8_t b) const;
    // 768 bytes, red, green, blue per entry.
    bool WriteFile(const std::string& path) const;

private:
    GamePalette();
    uint8_t Search(int r, int g, int b) const;
    std::array<Rgb, 256> entries_{};
    uint8_t keyGreen_ = 0, magenta_ = 0;
    mutable std::vector<int16_t> lookup_; // 64 x 64 x 64 cache of Nearest, -1 = not yet known
    std::vector<bool> exactCells_;        // cells of the cache that hold a palette colour
};

// Colour helpers for building shades of team colours.
Rgb ParseHex(const std::string& hex);
Rgb Mix(Rgb a, Rgb b, double t); // t = 0 gives a, 1 gives b
Rgb Shade(Rgb c, double f);      // f < 1 darker, f > 1 lighter (towards white)

} // namespace assetgen
