/*
 * Holds the game's 256-colour palette and maps any colour to its nearest index. The constructor
 * pads the entries to 256 and seeds a cache. Game builds the palette once, loading Palette.pal
 * through FromFile, which falls back to the Cube when the file cannot be read or is not exactly
 * 768 bytes. Nearest answers from the cache or, failing that, by a full search whose result it
 * then stores in the cache.
 */
#include "platform/Palette.h"
#include "platform/Colour.h"
#include "platform/Files.h"
#include <fstream>
#include <iterator>

namespace platform {

Palette::Palette(std::vector<uint32_t> entries) : entries_(std::move(entries)) {
    // A shorter list is padded with black entries up to 256.
    entries_.resize(256, 0);
    // Seed the cache with the palette's own colours, first index winning, so that a colour of
    // the palette always maps back to the index where it first appears.
    for (size_t i = entries_.size(); i-- > 0;) cache_[entries_[i]] = static_cast<uint8_t>(i);
}

Palette Palette::Cube() {
    std::vector<uint32_t> entries;
    entries.reserve(256);
    for (int b = 0; b < 6; ++b)
        for (int g = 0; g < 6; ++g)
            for (int r = 0; r < 6; ++r) entries.push_back(Rgb(r * 51, g * 51, b * 51));
    // 40 greys between the cube's own levels (the cube already has black and white).
    for (int i = 1; i <= 40; ++i) {
        // The greys are rounded and spread evenly strictly between 0 and 255. For example, i = 1
        // gives 275/41 = 6 and i = 40 gives 10220/41 = 249.
        int v = (i * 255 + 20) / 41;
        entries.push_back(Rgb(v, v, v));
    }
    return Palette(std::move(entries));
}

Palette Palette::FromFile(const std::string& path, bool* ok) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes;
    // A missing or unreadable file leaves bytes empty, so it takes the size check's failure path.
    if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (bytes.size() != 768) {
        if (ok) *ok = false;
        return Cube();
    }
    std::vector<uint32_t> entries(256);
    for (size_t i = 0; i < 256; ++i) entries[i] = Rgb(bytes[i * 3], bytes[i * 3 + 1], bytes[i * 3 + 2]);
    if (ok) *ok = true;
    return Palette(std::move(entries));
}

const Palette& Palette::Game() {
    static const Palette game = [] {
        bool ok = false;
        Palette p = FromFile(ResolvePath("Palette.pal"), &ok);
        return ok ? p : Cube();
    }();
    return game;
}

uint8_t Palette::Nearest(uint32_t colour) const {
    // The top byte is dropped, so colours that differ only there share one cache entry and one
    // answer.
    colour &= 0xFFFFFF;
    auto found = cache_.find(colour);
    if (found != cache_.end()) return found->second;
    int best = 0;
    int64_t bestDistance = INT64_MAX;
    for (size_t i = 0; i < entries_.size(); ++i) {
        // The distance is squared RGB distance. Because of the strict < below, a tie keeps the
        // lowest index.
        int64_t dr = RedOf(colour) - RedOf(entries_[i]);
        int64_t dg = GreenOf(colour) - GreenOf(entries_[i]);
        int64_t db = BlueOf(colour) - BlueOf(entries_[i]);
        int64_t d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    cache_[colour] = static_cast<uint8_t>(best);
    return static_cast<uint8_t>(best);
}

} // namespace platform
