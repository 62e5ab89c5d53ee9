/*
 * Tests the software surface at 8 and 16 bits per pixel. It checks creation limits, exact RGB565
 * and palette-index colour matching, BltFast refusing any copy that leaves a surface, Blt
 * stretching and clipping, colour-keyed copies, bounds on single-pixel access, and conversion to
 * and from Picture. At 8 bits a raw pixel value is a palette index, and at 16 bits it is a packed
 * 565 word. Rect values are left, top, right and bottom, with right and bottom exclusive.
 */
#include "platform/Colour.h"
#include "platform/Palette.h"
#include "platform/Surface.h"
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Creates a surface and fills every pixel with the raw value, which is taken as is with no colour
// matching.
SurfacePtr Filled(int w, int h, int depth, uint32_t raw) {
    auto s = Surface::Create(w, h, depth);
    s->Fill(raw);
    return s;
}

} // namespace

// Zero or negative sizes, a 24-bit depth and a 10^10-pixel surface must all be refused. A 3-pixel
// row at 16 bits needs 6 bytes, and its pitch must be a multiple of four at least that large, such
// as 8.
TEST(Surface, CreateRefusesAbsurdSizesAndDepths) {
    EXPECT_EQ(Surface::Create(0, 10, 16), nullptr);
    EXPECT_EQ(Surface::Create(10, -1, 16), nullptr);
    EXPECT_EQ(Surface::Create(10, 10, 24), nullptr);
    EXPECT_EQ(Surface::Create(100000, 100000, 16), nullptr);
    auto s = Surface::Create(3, 2, 16);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Pitch() % 4, 0);
    EXPECT_GE(s->Pitch(), 6);
}

TEST(Surface, MatchColourIsExactRgb565AndPaletteIndexAt8) {
    auto s16 = Surface::Create(4, 4, 16);
    EXPECT_EQ(s16->MatchColour(Rgb(255, 255, 255)), 0xFFFFu);
    EXPECT_EQ(s16->MatchColour(Rgb(255, 0, 0)), 0xF800u);
    // Green 132 and 128 must land on 33 and 32 in the six-bit green field, so nearby colours stay
    // distinct.
    EXPECT_EQ(s16->MatchColour(Rgb(0, 132, 0)), uint32_t(33 << 5));
    EXPECT_EQ(s16->MatchColour(Rgb(0, 128, 0)), uint32_t(32 << 5)); // differs from 132 in 565
    EXPECT_EQ(s16->MatchColour(Rgb(255, 0, 255)), 0xF81Fu);
    EXPECT_EQ(s16->ColourOf(0xF81F), Rgb(255, 0, 255));

    auto s8 = Surface::Create(4, 4, 8);
    const auto& entries = Palette::Game().Entries();
    // Compares palette entries rather than indices, since any index holding the same colour counts
    // as a match.
    for (int i : {0, 17, 200, 255}) EXPECT_EQ(entries[s8->MatchColour(entries[i])], entries[i]);
}

// Each case puts a 4x4 source at (x, y) on a 10x10 target. 6 + 4 = 10 fits exactly, while 7 + 4 =
// 11 overruns. Empty rectangles ({2,2,2,3}), reversed ones ({3,3,1,1}), negative ones and
// rectangles wider than the source are all refused.
TEST(Surface, BltFastRefusesWhatLeavesEitherSurface) {
    for (int depth : {8, 16}) {
        auto dst = Filled(10, 10, depth, 1);
        auto src = Filled(4, 4, depth, 2);
        struct Case {
            int x, y;
            Rect r;
            bool ok;
        } cases[] = {
            {6, 6, {0, 0, 4, 4}, true},   {7, 6, {0, 0, 4, 4}, false},  {6, 7, {0, 0, 4, 4}, false},
            {-1, 0, {0, 0, 4, 4}, false}, {0, -1, {0, 0, 4, 4}, false}, {0, 0, {0, 0, 5, 4}, false},
            {0, 0, {-1, 0, 2, 2}, false}, {0, 0, {2, 2, 2, 3}, false},  {0, 0, {3, 3, 1, 1}, false},
        };
        for (const auto& c : cases) {
            // A fresh target for each case, so a refused copy can be checked for drawing no pixel
            // at all.
            auto target = Filled(10, 10, depth, 1);
            EXPECT_EQ(target->BltFast(c.x, c.y, *src, c.r, false), c.ok) << c.x << "," << c.y;
            if (!c.ok) // refused copies draw nothing at all
                for (int y = 0; y < 10; ++y)
                    for (int x = 0; x < 10; ++x) ASSERT_EQ(target->GetPixel(x, y), 1u);
        }
        // Surfaces of different depths cannot be copied between.
        EXPECT_FALSE(dst->BltFast(0, 0, *Filled(4, 4, depth == 8 ? 16 : 8, 2), Rect{0, 0, 4, 4}, false));
    }
}

TEST(Surface, BltFastCopiesTheRectangleWithAndWithoutKey) {
    for (int depth : {8, 16}) {
        auto src = Filled(4, 3, depth, 5);
        src->SetPixel(1, 1, 9);
        src->SetColourKey(5);
        auto plain = Filled(6, 6, depth, 1);
        // Rect{1,1,3,3} is the 2x2 block whose top-left pixel is the 9. Placed at (2,3), it covers
        // x 2..3 and y 3..4, so (4,3) and (2,5) keep the target's 1.
        ASSERT_TRUE(plain->BltFast(2, 3, *src, Rect{1, 1, 3, 3}, false));
        EXPECT_EQ(plain->GetPixel(2, 3), 9u);
        EXPECT_EQ(plain->GetPixel(3, 3), 5u);
        EXPECT_EQ(plain->GetPixel(3, 4), 5u);
        EXPECT_EQ(plain->GetPixel(4, 3), 1u);
        EXPECT_EQ(plain->GetPixel(2, 5), 1u);

        auto keyed = Filled(6, 6, depth, 1);
        ASSERT_TRUE(keyed->BltFast(2, 3, *src, Rect{1, 1, 3, 3}, true));
        EXPECT_EQ(keyed->GetPixel(2, 3), 9u);
        EXPECT_EQ(keyed->GetPixel(3, 3), 1u); // key colour left the target alone
        EXPECT_EQ(keyed->GetPixel(2, 4), 1u);
    }
}

TEST(Surface, BltFastWithinOneSurfaceHandlesOverlap) {
    auto s = Surface::Create(5, 1, 16);
    for (int x = 0; x < 5; ++x) s->SetPixel(x, 0, x + 1);
    // Shifts 1 2 3 4 5 right by one, which must give 1 1 2 3 4. A plain left-to-right copy would
    // smear the 1 across the row.
    ASSERT_TRUE(s->BltFast(1, 0, *s, Rect{0, 0, 4, 1}, false));
    for (int x = 1; x < 5; ++x) EXPECT_EQ(s->GetPixel(x, 0), uint32_t(x));
}

TEST(Surface, BltStretchesAndClips) {
    for (int depth : {8, 16}) {
        auto src = Surface::Create(2, 2, depth);
        src->SetPixel(0, 0, 1), src->SetPixel(1, 0, 2), src->SetPixel(0, 1, 3), src->SetPixel(1, 1, 4);
        auto dst = Filled(4, 4, depth, 0);
        ASSERT_TRUE(
            dst->Blt(Rect{-2, -2, 2, 2}, *src, Rect{0, 0, 2, 2})); // only the lower right quarter lands
        EXPECT_EQ(dst->GetPixel(0, 0), 4u);
        EXPECT_EQ(dst->GetPixel(1, 1), 4u);
        EXPECT_EQ(dst->GetPixel(2, 0), 0u);
        ASSERT_TRUE(dst->Blt(Rect{0, 0, 4, 4}, *src, Rect{0, 0, 2, 2}));
        EXPECT_EQ(dst->GetPixel(1, 1), 1u);
        EXPECT_EQ(dst->GetPixel(2, 1), 2u);
        EXPECT_EQ(dst->GetPixel(1, 2), 3u);
        EXPECT_EQ(dst->GetPixel(3, 3), 4u);
        // A destination with no width, and a source rectangle wider than the 2-pixel source, are
        // both refused.
        EXPECT_FALSE(dst->Blt(Rect{0, 0, 0, 4}, *src, Rect{0, 0, 2, 2}));
        EXPECT_FALSE(dst->Blt(Rect{0, 0, 4, 4}, *src, Rect{0, 0, 3, 2}));
    }
}

TEST(Surface, PixelAccessOutsideIsHarmless) {
    auto s = Filled(3, 3, 16, 7);
    s->SetPixel(-1, 0, 1), s->SetPixel(3, 0, 1), s->SetPixel(0, 3, 1);
    EXPECT_EQ(s->GetPixel(-1, 0), 0u);
    EXPECT_EQ(s->GetPixel(0, 3), 0u);
    // The rectangle spans x -5..-4 and y 1..100, so clipped to the surface it fills x 0..1 and y
    // 1..2.
    s->FillRect(Rect{-5, 1, 2, 100}, 3);
    EXPECT_EQ(s->GetPixel(0, 2), 3u);
    EXPECT_EQ(s->GetPixel(1, 1), 3u);
    EXPECT_EQ(s->GetPixel(2, 1), 7u);
    EXPECT_EQ(s->GetPixel(0, 0), 7u);
}

TEST(Surface, CopyPictureConvertsAndStretches) {
    Picture p;
    p.Width = 2, p.Height = 1, p.BitsPerPixel = 24;
    p.Pixels = {Rgb(255, 0, 0), Rgb(0, 0, 255)};
    auto s16 = Surface::Create(4, 2, 16);
    // The 2x1 picture is stretched over 4x2, so each picture pixel covers a 2x2 block: red on x
    // 0..1 and blue on x 2..3.
    s16->CopyPicture(p);
    EXPECT_EQ(s16->GetPixel(0, 0), 0xF800u);
    EXPECT_EQ(s16->GetPixel(1, 1), 0xF800u);
    EXPECT_EQ(s16->GetPixel(2, 0), 0x001Fu);
    s16->CopyPicture(p, 1, 0, 1, 1); // just the blue pixel over the whole surface
    EXPECT_EQ(s16->GetPixel(0, 0), 0x001Fu);

    // An 8-bit picture in the game palette keeps its indices on an 8-bit surface.
    const auto& entries = Palette::Game().Entries();
    Picture q;
    q.Width = 2, q.Height = 1, q.BitsPerPixel = 8;
    q.Palette = entries;
    q.Indices = {17, 250};
    q.Pixels = {entries[17], entries[250]};
    auto s8 = Surface::Create(2, 1, 8);
    // The indices 17 and 250 must be kept as they are, not re-matched from the colours, which
    // could pick another index holding the same colour.
    s8->CopyPicture(q);
    EXPECT_EQ(s8->GetPixel(0, 0), 17u);
    EXPECT_EQ(s8->GetPixel(1, 0), 250u);
}

TEST(Surface, ToPictureGivesTheColours) {
    auto s = Filled(2, 2, 16, 0xF800);
    Picture p = s->ToPicture();
    ASSERT_EQ(p.Pixels.size(), 4u);
    // The 565 word 0xF800 must expand back to full red.
    EXPECT_EQ(p.At(1, 1), Rgb(255, 0, 0));
}

TEST(Surface, KeyedCopyOfWideRowsMatchesPixelByPixelRule) {
    // Rows long enough for the block-at-a-time path and a ragged end, keys scattered through them.
    for (int depth : {8, 16}) {
        auto src = Surface::Create(37, 5, depth);
        auto dst = Surface::Create(40, 6, depth);
        const uint32_t key = 200;
        uint32_t seed = 12345;
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 37; ++x) {
                // A linear congruential step gives repeatable pixels. About a third of them are
                // the key, and the rest fall in 0..198, so they never equal the key 200.
                seed = seed * 1103515245u + 12345u;
                src->SetPixel(x, y, (seed >> 16) % 3 == 0 ? key : (seed >> 8) % 199);
            }
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 40; ++x) dst->SetPixel(x, y, 250 - x);
        src->SetColourKey(key);
        ASSERT_TRUE(dst->BltFast(2, 1, *src, Rect{0, 0, 37, 5}, true));
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 40; ++x) {
                // The 37x5 source placed at (2,1) covers x 2..38 and y 1..5. Pixels outside that
                // area are treated as keyed so they keep the target's value.
                bool covered = x >= 2 && x < 39 && y >= 1 && y < 6;
                uint32_t s = covered ? src->GetPixel(x - 2, y - 1) : key;
                uint32_t want = s == key ? 250u - x : s;
                ASSERT_EQ(dst->GetPixel(x, y), want) << depth << ": " << x << "," << y;
            }
    }
}
