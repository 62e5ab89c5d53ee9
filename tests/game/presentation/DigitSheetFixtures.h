#pragma once
// Picture sheets laid out like the clock panel's and the scoreboard's: a face in one grey, and
// every digit cell filled with a colour of its own (its last column and row left in the
// background colour, as the cells are cut), so a test can tell which cell was copied where.
#include "game/presentation/clsPlayClock.h"
#include "platform/Colour.h"
#include "platform/Picture.h"

#include <memory>

namespace torq::testing {

constexpr uint32_t SheetFace = platform::Rgb(64, 64, 64);

inline uint32_t SmallDigitColour(int n) {
    return platform::Rgb(0, 40 + 8 * n, 200);
}
inline uint32_t LargeDigitColour(int n) {
    return platform::Rgb(200, 40 + 8 * n, 0);
}

inline void FillRect(platform::Picture& p, int x, int y, int w, int h, uint32_t colour) {
    for (int row = y; row < y + h; ++row)
        for (int col = x; col < x + w; ++col) p.Pixels[static_cast<size_t>(row) * p.Width + col] = colour;
}

// A width x height sheet on background with the face at (1, 1) and the small and large digit
// rows at smallY and largeY.
inline platform::PicturePtr KnownDigitSheet(int width, int height, uint32_t background, int faceWidth,
                                            int faceHeight, int smallY, int largeY) {
    auto p = std::make_shared<platform::Picture>();
    p->Width = width, p->Height = height, p->BitsPerPixel = 24;
    p->Pixels.assign(static_cast<size_t>(p->Width) * p->Height, background);
    FillRect(*p, 1, 1, faceWidth, faceHeight, SheetFace);
    for (int n = 0; n <= 9; ++n) {
        FillRect(*p, DigitCellX(n, 12), smallY, 11, 15, SmallDigitColour(n));
        FillRect(*p, DigitCellX(n, 24), largeY, 23, 29, LargeDigitColour(n));
    }
    return p;
}

} // namespace torq::testing
