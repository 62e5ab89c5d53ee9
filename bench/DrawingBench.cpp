// Drawing costs of one match frame: the view copy, one colour-keyed player copy, and a whole
// frame of field view plus sprites at 16 bits.
#include "blitworks/PDScrollingSurface.h"
#include "blitworks/PDSprite.h"
#include "platform/Colour.h"
#include <benchmark/benchmark.h>

using platform::Rect;
using platform::Surface;
using platform::SurfacePtr;

namespace {

// The key is given as a colour and MatchColour turns it into the sheet's own pixel value, so the
// fill and the colour key use the same 16-bit number.
const uint32_t KeyColour = platform::Rgb(0, 132, 0);

// A sheet of cells drawn like a player: key colour around a body, with a key-coloured border
// column and row on every cell.
SurfacePtr PlayerSheet(int cellsAcross, int cellsDown, int cellW, int cellH) {
    // One key-coloured column and row at 0, then cells of cellW × cellH whose last column and row
    // stay key; PlayerSheet(8, 2, 76, 91) gives 609 × 183.
    auto sheet = Surface::Create(1 + cellsAcross * cellW, 1 + cellsDown * cellH, 16);
    const uint32_t key = sheet->MatchColour(KeyColour);
    sheet->Fill(key);
    for (int cy = 0; cy < cellsDown; ++cy)
        for (int cx = 0; cx < cellsAcross; ++cx) {
            const int left = 1 + cx * cellW, top = 1 + cy * cellH;
            for (int y = 0; y < cellH - 1; ++y)
                for (int x = 0; x < cellW - 1; ++x) {
                    // An oval body: roughly half of the cell is drawn, the rest is key.
                    const int dx = 2 * x - cellW, dy = 2 * y - cellH;
                    // Keeps pixels with (dx/cellW)² + (dy/cellH)² under 3/4: in a 76 × 91 cell, x
                    // 38, y 45 gives 5776 < 35873292 and is drawn, while x 0, y 0 gives 95662112
                    // and stays key.
                    if (dx * dx * cellH * cellH + dy * dy * cellW * cellW <
                        cellW * cellW * cellH * cellH * 3 / 4)
                        sheet->SetPixel(left + x, top + y, 0x1234 + cx * 77 + y);
                }
        }
    sheet->SetColourKey(key);
    return sheet;
}

// A 1725 × 2961 picture of 5107725 pixels: white every 95th row and 345th column, green elsewhere
// in eight shades along the diagonals, made anew on each call.
platform::PicturePtr FieldPicture() {
    auto p = std::make_shared<platform::Picture>();
    p->Width = 1725, p->Height = 2961, p->BitsPerPixel = 24;
    p->Pixels.resize(static_cast<size_t>(p->Width) * p->Height);
    for (int y = 0; y < p->Height; ++y)
        for (int x = 0; x < p->Width; ++x)
            p->Pixels[static_cast<size_t>(y) * p->Width + x] = (y % 95 == 0 || x % 345 == 0)
                                                                   ? platform::Rgb(255, 255, 255)
                                                                   : platform::Rgb(20, 120 + (x + y) % 8, 30);
    return p;
}

} // namespace

// A whole 640 × 480 view copied without the colour key, to set beside BM_Memcpy640x480.
static void BM_ViewCopy640x480(benchmark::State& state) {
    auto from = Surface::Create(640, 480, 16);
    auto to = Surface::Create(640, 480, 16);
    from->Fill(0x1234);
    for (auto _ : state) {
        to->BltFast(0, 0, *from, Rect{0, 0, 640, 480}, false);
        benchmark::DoNotOptimize(to->Bits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ViewCopy640x480);

static void BM_ColourKeyCopy75x90(benchmark::State& state) {
    // A one-cell 77 × 92 sheet; the copy starts at 1, 1 to leave out the key-coloured border.
    auto sheet = PlayerSheet(1, 1, 76, 91);
    auto to = Surface::Create(640, 480, 16);
    for (auto _ : state) {
        to->BltFast(100, 100, *sheet, Rect{1, 1, 76, 91}, true);
        benchmark::DoNotOptimize(to->Bits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ColourKeyCopy75x90);

static void BM_PaintFrameSprites(benchmark::State& state) {
    blitworks::PDScrollingSurface view;
    // The field view is built once, outside the timed loop, from the large field picture.
    view.CreateScrollingSurfaceFromOvoPicture(640, 480, 16, FieldPicture(), blitworks::spfMiddleCenter,
                                              blitworks::wmExclusive);
    auto players = PlayerSheet(8, 2, 76, 91);
    auto labels = PlayerSheet(4, 1, 31, 15);
    auto balls = PlayerSheet(4, 1, 21, 16);
    std::vector<blitworks::PDSprite> sprites(24), names(24);
    blitworks::PDSprite ball;
    for (int i = 0; i < 24; ++i) {
        // The player sheet holds 8 × 2 cells of 76 × 91, the label and ball sheets 4 cells each;
        // every sprite draws onto the view's back buffer.
        sprites[i].Create(view.BackBuffer, players, 1, 1, 76, 91, blitworks::spfMiddleCenter, 16,
                          blitworks::sfoRowColumnFull);
        names[i].Create(view.BackBuffer, labels, 1, 1, 31, 15, blitworks::spfTopCenter, 1,
                        blitworks::sfoRowColumnFull);
    }
    ball.Create(view.BackBuffer, balls, 1, 1, 21, 16, blitworks::spfMiddleCenter, 4,
                blitworks::sfoRowColumnFull);
    int16_t camera = 1400;
    for (auto _ : state) {
        // The camera swaps between 1400 and 1402, so each frame sets a position other than the one
        // before.
        camera = static_cast<int16_t>(camera == 1400 ? 1402 : 1400);
        view.SetPosition(862, camera);
        for (int i = 0; i < 24; ++i) {
            // Two lines of twelve across the view, as at a line-up.
            const int16_t x = static_cast<int16_t>(50 + (i % 12) * 50),
                          y = static_cast<int16_t>(150 + (i / 12) * 140);
            // Player 13, for example, stands at x 50 + 1 × 50 = 100, y 150 + 140 = 290.
            sprites[i].PaintSpriteXY(x, y, 1);
            // Each name is drawn 46 pixels below its player's point.
            names[i].PaintSpriteXY(x, static_cast<int16_t>(y + 46), 0, 1);
        }
        ball.PaintSpriteXY(320, 240, 1);
        benchmark::DoNotOptimize(view.BackBuffer->Bits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintFrameSprites);
