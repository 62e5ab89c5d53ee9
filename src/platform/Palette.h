#pragma once
// The one 256-colour palette of the game's art. tools/assetgen writes it as "Palette.pal"
// (768 bytes: red, green, blue per entry) into the program folder; until that file exists,
// a 6 x 6 x 6 colour cube with a grey ramp stands in. 8-bit surfaces use exactly this palette.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

class Palette {
public:
    static const Palette& Game(); // loaded once from the program folder
    static Palette FromFile(const std::string& path, bool* ok = nullptr);
    static Palette Cube();

    const std::vector<uint32_t>& Entries() const { return entries_; } // colours 0x00BBGGRR
    // The index whose colour is closest to the colour (exact when the colour is in the palette).
    uint8_t Nearest(uint32_t colour) const;

private:
    explicit Palette(std::vector<uint32_t> entries);
    std::vector<uint32_t> entries_;
    // Every colour asked for so far and its answer; the art uses few colours, so this stays small
    // and Nearest is exact for any colour, not only for the palette's own.
    mutable std::unordered_map<uint32_t, uint8_t> cache_;
};

} // namespace platform
