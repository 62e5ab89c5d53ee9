#include "art/Palette.h"
#include "art/Teams.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace assetgen {

Rgb ParseHex(const std::string& hex) {
    unsigned long v = std::strtoul(hex.c_str(), nullptr, 16);
    return Rgb{static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
}

static uint8_t Clamp8(double v) {
    return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

Rgb Mix(Rgb a, Rgb b, double t) {
    return Rgb{Clamp8(a.r + (b.r - a.r) * t), Clamp8(a.g + (b.g - a.g) * t), Clamp8(a.b + (b.b - a.b) * t)};
}

Rgb Shade(Rgb c, double f) {
    if (f <= 1.0) return Rgb{Clamp8(c.r * f), Clamp8(c.g * f), Clamp8(c.b * f)};
    return Mix(c, Rgb{255, 255, 255}, f - 1.0);
}

namespace {

int Distance(Rgb a, int r, int g, int b) {
    // Weighted so that the eye's sensitivity to green counts most.
    int dr = a.r - r, dg = a.g - g, db = a.b - b;
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

// Builds the palette from ramps: every ramp is a list of colours from dark to light.
class Builder {
public:
    void Add(Rgb c) {
        if (list_.size() >= 256) return;
        for (const Rgb& e : list_)
            if (Distance(e, c.r, c.g, c.b) < 24) return; // near-duplicate
        // No drawn colour may sit next to a key colour, or it would read as one.
        if (!list_.empty() &&
            (Distance(kKeyGreen, c.r, c.g, c.b) < 1800 || Distance(kMagenta, c.r, c.g, c.b) < 1800))
            return;
        list_.push_back(c);
    }
    void Ramp(Rgb dark, Rgb light, int n) {
        for (int i = 0; i < n; ++i) Add(Mix(dark, light, n == 1 ? 0.0 : double(i) / (n - 1)));
    }
    std::vector<Rgb>& List() { return list_; }

private:
    std::vector<Rgb> list_;
};

} // namespace

GamePalette::GamePalette() : lookup_(64 * 64 * 64, -1) {
    Builder b;
    b.List().push_back(Rgb{0, 0, 0});
    b.List().push_back(kKeyGreen);
    b.List().push_back(kMagenta);
    b.Add(Rgb{255, 255, 255});
    // Colours the game itself names: text and board colours, highlight, silver.
    for (Rgb c : {Rgb{255, 255, 0}, Rgb{107, 8, 0}, Rgb{156, 41, 24}, Rgb{128, 0, 0}, Rgb{132, 0, 0},
                  Rgb{175, 16, 19}, Rgb{192, 192, 192}, Rgb{206, 132, 173}})
        b.Add(c);
    // Team colours with a darker and a lighter shade of each.
    for (const TeamColours& t : LeagueTeams()) {
        for (Rgb c : {t.primary, t.secondary, t.trim}) b.Add(c);
        for (Rgb c : {t.primary, t.secondary}) {
            b.Add(Shade(c, 0.62));
            b.Add(Shade(c, 1.35));
        }
    }
    b.Ramp(Rgb{8, 8, 8}, Rgb{248, 248, 248}, 24);      // greys
    b.Ramp(Rgb{24, 52, 14}, Rgb{118, 170, 70}, 12);    // natural grass
    b.Ramp(Rgb{16, 70, 40}, Rgb{70, 160, 95}, 8);      // artificial turf
    b.Ramp(Rgb{150, 160, 178}, Rgb{252, 252, 255}, 9); // snow
    b.Ramp(Rgb{40, 28, 16}, Rgb{150, 118, 78}, 12);    // mud and earth
    b.Ramp(Rgb{60, 36, 24}, Rgb{226, 184, 150}, 10);   // skin tones
    b.Ramp(Rgb{70, 0, 0}, Rgb{255, 90, 80}, 8);        // reds
    b.Ramp(Rgb{120, 70, 0}, Rgb{255, 236, 120}, 8);    // golds and yellows
    b.Ramp(Rgb{8, 16, 60}, Rgb{130, 180, 255}, 10);    // blues (sky, night, UI)
    b.Ramp(Rgb{30, 10, 50}, Rgb{190, 150, 230}, 5);    // purples
    b.Ramp(Rgb{120, 50, 0}, Rgb{255, 170, 80}, 5);     // oranges
    // A coarse colour cube fills the rest so that any drawn colour has a near neighbour.
    const int levels[] = {0, 64, 128, 192, 255};
    for (int r : levels)
        for (int g : levels)
            for (int bl : levels) b.Add(Rgb{uint8_t(r), uint8_t(g), uint8_t(bl)});
    for (int i = 0; b.List().size() < 256 && i < 4096; ++i) // top up with greys of any level
        b.Add(Rgb{uint8_t(i % 256), uint8_t(i % 256), uint8_t((i * 7) % 256)});
    auto& list = b.List();
    while (list.size() < 256) list.push_back(Rgb{0, 0, 0});
    for (int i = 0; i < 256; ++i) entries_[i] = list[i];
    keyGreen_ = 1;
    magenta_ = 2;
    exactCells_.assign(64 * 64 * 64, false);
    for (const Rgb& c : entries_) exactCells_[(c.r >> 2) << 12 | (c.g >> 2) << 6 | (c.b >> 2)] = true;
}

const GamePalette& GamePalette::Get() {
    static const GamePalette palette;
    return palette;
}

uint8_t GamePalette::Search(int r, int g, int b) const {
    int best = 0, bestDistance = 1 << 30;
    for (int i = 0; i < 256; ++i) {
        if (i == keyGreen_ || i == magenta_) continue;
        int d = Distance(entries_[i], r, g, b);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return static_cast<uint8_t>(best);
}

uint8_t GamePalette::Nearest(uint8_t r, uint8_t g, uint8_t b) const {
    int cell = (r >> 2) << 12 | (g >> 2) << 6 | (b >> 2);
    if (exactCells_[cell]) { // an exact palette colour always maps to itself
        for (int i = 0; i < 256; ++i) {
            const Rgb& e = entries_[i];
            if (i != keyGreen_ && i != magenta_ && e.r == r && e.g == g && e.b == b) return uint8_t(i);
        }
    }
    int16_t& slot = lookup_[cell];
    if (slot < 0) slot = Search((r & ~3) | 2, (g & ~3) | 2, (b & ~3) | 2);
    return static_cast<uint8_t>(slot);
}

uint8_t GamePalette::Map(uint8_t r, uint8_t g, uint8_t b) const {
    if (r == kKeyGreen.r && g == kKeyGreen.g && b == kKeyGreen.b) return keyGreen_;
    if (r == kMagenta.r && g == kMagenta.g && b == kMagenta.b) return magenta_;
    return Nearest(r, g, b);
}

bool GamePalette::WriteFile(const std::string& path) const {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    for (const Rgb& c : entries_) {
        uint8_t rgb[3] = {c.r, c.g, c.b};
        std::fwrite(rgb, 1, 3, f);
    }
    return std::fclose(f) == 0;
}

} // namespace assetgen
