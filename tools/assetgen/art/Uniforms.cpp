#include "art/Uniforms.h"
#include "blitworks/PDSprite.h"
#include "platform/Surface.h"
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace assetgen {

namespace {

// Frame rectangles of one strip as the game's sprite class cuts them from a sheet of this size.
std::vector<platform::Rect> CutStrip(int offsetX, int offsetY, int frames) {
    static platform::SurfacePtr sheet = platform::Surface::Create(kSheetWidth, kSheetHeight, 8);
    static platform::SurfacePtr output = platform::Surface::Create(640, 480, 8);
    blitworks::PDSprite sprite;
    sprite.Create(output, sheet, offsetX, offsetY, kCellWidth, kCellHeight, blitworks::spfBottomCenter,
                  frames, blitworks::sfoRowColumnFull);
    std::vector<platform::Rect> rects;
    for (int i = 1; i <= sprite.TotalFrames(); ++i) rects.push_back(*sprite.Frame(i));
    return rects;
}

struct StripSpec {
    int action, direction, offsetX, offsetY, frames;
    PlayerPose pose;
    int facing; // the facing drawn (strips shared by several directions face one way)
};

// The player sprite table: where each (action, direction) strip starts.
std::vector<StripSpec> SpriteTable() {
    std::vector<StripSpec> t;
    // Celebration first: it and the upward stance share the top row.
    t.push_back({14, 0, 0, 1, 15, PlayerPose::Celebrating, 5});
    for (int d = 1; d <= 8; ++d) {
        bool down = d >= 4 && d <= 6;
        t.push_back({1, d, down ? 0 : 1125, down ? 91 : 0, 16, PlayerPose::Stance, down ? 5 : 1});
    }
    for (int d = 1; d <= 8; ++d) t.push_back({3, d, 75 * d - 74, 181, 1, PlayerPose::Standing, d});
    for (int d = 1; d <= 8; ++d) t.push_back({2, d, 75 * d + 526, 181, 1, PlayerPose::Blocking, d});
    for (int d = 1; d <= 8; ++d) t.push_back({5, d, 0, 90 * d + 811, 16, PlayerPose::Catching, d});
    t.push_back({6, 0, 0, 1711, 16, PlayerPose::Punting, 1});
    t.push_back({7, 1, 0, 1891, 16, PlayerPose::Kicking, 1});
    t.push_back({7, 5, 0, 1981, 16, PlayerPose::Kicking, 5});
    t.push_back({8, 0, 0, 2071, 16, PlayerPose::Backpedal, 1});
    for (int d = 1; d <= 8; ++d) t.push_back({9, d, 0, 90 * d + 2071, 16, PlayerPose::Throwing, d});
    t.push_back({10, 0, 0, 2881, 16, PlayerPose::UnderCentre, 1});
    for (int d = 1; d <= 8; ++d) t.push_back({11, d, 0, 90 * d + 2880, 16, PlayerPose::Running, d});
    for (int d = 1; d <= 8; ++d) t.push_back({12, d, 0, 90 * d + 3600, 16, PlayerPose::Tackling, d});
    for (int d = 1; d <= 8; ++d) t.push_back({13, d, 0, 90 * d + 4320, 16, PlayerPose::Tackled, d});
    // Action 4 last: its first strip runs over the standing and blocking cells, which keep them.
    for (int d = 1; d <= 8; ++d) t.push_back({4, d, 0, 90 * d + 91, 16, PlayerPose::Walking, d});
    return t;
}

} // namespace

const std::vector<UniformCell>& UniformCells() {
    static const std::vector<UniformCell> cells = [] {
        std::vector<UniformCell> out;
        std::set<std::pair<int, int>> taken;
        for (const StripSpec& s : SpriteTable()) {
            std::vector<platform::Rect> rects = CutStrip(s.offsetX, s.offsetY, s.frames);
            for (size_t i = 0; i < rects.size(); ++i) {
                if (!taken.insert({rects[i].Left, rects[i].Top}).second) continue;
                out.push_back({rects[i].Left, rects[i].Top, s.action, s.facing, int(i) + 1, s.pose});
            }
        }
        return out;
    }();
    return cells;
}

const IndexedImage& UniformTemplate() {
    static const IndexedImage sheet = [] {
        Canvas c(kSheetWidth, kSheetHeight);
        for (const UniformCell& cell : UniformCells()) {
            // The frame draws columns left .. left + 73 and rows top .. top + 88; the anchor
            // (bottom centre) is column left + 38, one row below the last drawn row.
            cairo_save(c.Cr());
            cairo_rectangle(c.Cr(), cell.left, cell.top, kCellWidth - 1, kCellHeight - 1);
            cairo_clip(c.Cr());
            // One sheet dresses all twelve men of a team, so a number drawn here would give
            // them all the same one: the jerseys stay plain and the men's own numbers are
            // shown by the player labels.
            DrawPlayerFigure(c.Cr(), cell.left + 38, cell.top + 86, cell.pose, cell.facing, cell.frame, 0);
            cairo_restore(c.Cr());
        }
        cairo_surface_flush(c.Surface());
        IndexedImage slots(kSheetWidth, kSheetHeight, kSlotNone);
        const unsigned char* data = cairo_image_surface_get_data(c.Surface());
        int stride = cairo_image_surface_get_stride(c.Surface());
        for (int y = 0; y < kSheetHeight; ++y) {
            const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
            for (int x = 0; x < kSheetWidth; ++x)
                if (row[x] >> 24) slots.At(x, y) = uint8_t((row[x] >> 16) & 255);
        }
        return slots;
    }();
    return sheet;
}

namespace {

// Picks whichever of the candidates stands out most against the background.
Rgb Contrasting(Rgb background, std::initializer_list<Rgb> candidates) {
    auto luma = [](Rgb c) { return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b; };
    Rgb best = *candidates.begin();
    double bestDiff = -1;
    for (Rgb c : candidates) {
        double d =
            std::fabs(luma(c) - luma(background)) +
            0.3 *
                (std::abs(c.r - background.r) + std::abs(c.g - background.g) + std::abs(c.b - background.b)) /
                3;
        if (d > bestDiff) {
            bestDiff = d;
            best = c;
        }
    }
    return best;
}

} // namespace

IndexedImage UniformSheet(const TeamColours& team, bool home) {
    const GamePalette& pal = GamePalette::Get();
    const Rgb white{244, 244, 240};
    Rgb jersey = home ? team.primary : white;
    Rgb trim = home ? Contrasting(team.primary, {team.trim, team.secondary, white}) : team.primary;
    Rgb pants = team.secondary;
    const Rgb skins[] = {{198, 150, 112}, {140, 94, 64}, {96, 62, 42}};
    Rgb slotColour[kSlotCount];
    slotColour[kSlotNone] = kKeyGreen;
    slotColour[kSlotOutline] = Rgb{16, 16, 20};
    slotColour[kSlotShadow] = Rgb{36, 40, 36};
    slotColour[kSlotJersey] = jersey;
    slotColour[kSlotJerseyShade] = Shade(jersey, home ? 0.72 : 0.82);
    slotColour[kSlotTrim] = trim;
    slotColour[kSlotPants] = pants;
    slotColour[kSlotPantsShade] = Shade(pants, 0.72);
    slotColour[kSlotSocks] = home ? team.primary : team.primary;
    slotColour[kSlotSkin] = skins[team.number % 3];
    slotColour[kSlotShoe] = Rgb{24, 24, 28};
    slotColour[kSlotHelmet] = team.primary;
    slotColour[kSlotHelmetLight] = Shade(team.primary, 1.5);
    slotColour[kSlotStripe] = Contrasting(team.primary, {team.secondary, team.trim, white});
    slotColour[kSlotMask] = Rgb{190, 190, 196};
    slotColour[kSlotNumber] =
        home ? Contrasting(team.primary, {team.trim, team.secondary, white}) : team.primary;
    slotColour[kSlotBall] = Rgb{120, 62, 24};
    slotColour[kSlotLace] = Rgb{250, 250, 250};
    uint8_t map[256];
    std::fill(std::begin(map), std::end(map), pal.KeyGreen());
    for (int s = 1; s < kSlotCount; ++s)
        map[s] = pal.Nearest(slotColour[s].r, slotColour[s].g, slotColour[s].b);
    const IndexedImage& slots = UniformTemplate();
    IndexedImage out(slots.width, slots.height, pal.KeyGreen());
    for (size_t i = 0; i < slots.pixels.size(); ++i) out.pixels[i] = map[slots.pixels[i]];
    return out;
}

} // namespace assetgen
