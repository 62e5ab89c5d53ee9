#pragma once
// The one 256-colour palette of the game's art. tools/assetgen writes it as "Palette.pal"
// (768 bytes: red, green, blue per entry) into the program folder; until that file exists,
// a 6 x 6 x 6 colour cube with a grey ramp stands in. 8-bit surfaces use exactly this palette.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class Palette {
public:
    static const Palette& Game();               // loaded once from the program folder
    static Palette FromFile(const std::string& path, bool* ok = nullptr);
    static Palette Cube();

    const std::vector<uint32_t>& Entries() const { return entries_; } // colours 0x00BBGGRR
    // The index whose colour is closest to the colour (exact when the colour is in the palette).
    uint8_t Nearest(uint32_t colour) const;

private:
    std::vector<uint32_t> entries_;
    mutable std::vector<int16_t> cache_; // 32768 entries on 15-bit colour, -1 = unknown
};

} // namespace platform
