/*
 * Checks the presentation helpers: conversion between pixels and HIMETRIC units at 96 pixels per
 * inch, building 8- and 16-bit surfaces from pictures and matching colours on them, and copying a
 * picture rectangle onto a surface. The text test shows that TextToPicture's pictures share state,
 * so each new call empties the picture returned before.
 */
#include "game/presentation/modDDUTIL.h"
#include "game/presentation/modTextToPicture.h"
#include "platform/Colour.h"
#include <gtest/gtest.h>

using namespace torq;
using platform::Rgb;

TEST(DDUtil, HimetricConversionMultipliesThenDividesWithRounding) {
    // 100 * 2540 / 96 is 2645.83, which rounds to 2646.
    EXPECT_EQ(PixelsToHimetric({100, 100}).Width, 2646);
    PictureSize px = HimetricToPixels({2646, 2646});
    EXPECT_EQ(px.Width, 100);
    EXPECT_EQ(px.Height, 100);
    // 13 * 96 / 2540 is 0.49, giving 0, and 14 gives 0.53, so 1. 16933 gives 639.99, rounding to
    // 640, and 12700 gives exactly 480.
    for (auto [himetric, pixels] : {std::pair{0, 0}, {13, 0}, {14, 1}, {26, 1}, {16933, 640}, {12700, 480}})
        EXPECT_EQ(HimetricToPixels({himetric, 0}).Width, pixels) << himetric;
    // Every picture size survives the trip through the size a picture object reports.
    for (int32_t n = 1; n <= 6000; ++n) ASSERT_EQ(HimetricToPixels(PixelsToHimetric({n, n})).Width, n) << n;
    // Rounding works on the magnitude, so -0.49 gives 0 and -0.53 gives -1, mirroring the positive
    // results.
    EXPECT_EQ(MulDiv(-13, 96, 2540), 0);
    EXPECT_EQ(MulDiv(-14, 96, 2540), -1);
}

TEST(DDUtil, SurfaceFromPictureConvertsAtBothDepths) {
    EXPECT_EQ(SurfaceFromPicture(nullptr, 16), nullptr);
    auto picture = std::make_shared<platform::Picture>();
    picture->Width = 3, picture->Height = 2, picture->BitsPerPixel = 24;
    // Row-major, three wide: key green at (0,0) and (1,1), magenta at (1,0), and white at (0,1).
    picture->Pixels = {Rgb(0, 132, 0), Rgb(255, 0, 255), Rgb(0, 0, 0), Rgb(255, 255, 255), Rgb(0, 132, 0), 0};
    for (int depth : {8, 16}) {
        auto s = SurfaceFromPicture(picture, depth);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->Width(), 3);
        EXPECT_EQ(s->Height(), 2);
        // At each depth, the stored pixel equals what MatchColour reports for its source colour.
        EXPECT_EQ(s->GetPixel(1, 0), static_cast<uint32_t>(MatchColour(s, Rgb(255, 0, 255))));
        EXPECT_EQ(s->GetPixel(0, 1), static_cast<uint32_t>(MatchColour(s, Rgb(255, 255, 255))));
        // The key colour of the sheets becomes the value the surface stores for it.
        SetSourceColourKey(s, Rgb(0, 132, 0));
        EXPECT_TRUE(s->HasColourKey());
        // The key is the stored value of the green pixels, and it differs from the magenta one.
        EXPECT_EQ(s->ColourKey(), s->GetPixel(0, 0));
        EXPECT_EQ(s->ColourKey(), s->GetPixel(1, 1));
        EXPECT_NE(s->ColourKey(), s->GetPixel(1, 0));
        const uint32_t before = s->GetPixel(0, 0);
        MatchColour(s, Rgb(1, 2, 3));
        EXPECT_EQ(s->GetPixel(0, 0), before); // asking leaves the surface as it was
    }
    // In 5-6-5, green 132 becomes 132 * 63 / 255 = 32.6. This rounds to 33 where truncation would
    // give 32.
    EXPECT_EQ(MatchColour(SurfaceFromPicture(picture, 16), Rgb(0, 132, 0)), 33 << 5);
}

TEST(DDUtil, CopyPictureToSurfaceTakesARectangleAndIgnoresMissingObjects) {
    auto picture = std::make_shared<platform::Picture>();
    picture->Width = 2, picture->Height = 1, picture->BitsPerPixel = 24;
    picture->Pixels = {Rgb(255, 0, 0), Rgb(0, 255, 0)};
    auto s = platform::Surface::Create(4, 4, 16);
    // Copies the one-pixel rectangle at x 1, which is the green pixel.
    CopyPictureToSurface(s, picture, 1, 0, 1, 1);
    EXPECT_EQ(s->GetPixel(0, 0), 0x07E0u);
    // 0x07E0 is full green in 5-6-5. Finding it at both opposite corners shows the 1x1 source
    // covering the whole 4x4 surface.
    EXPECT_EQ(s->GetPixel(3, 3), 0x07E0u);
    // A null surface or null picture is ignored, and the surface keeps its pixels.
    CopyPictureToSurface(nullptr, picture, 0, 0, 0, 0);
    CopyPictureToSurface(s, nullptr, 0, 0, 0, 0);
    EXPECT_EQ(s->GetPixel(0, 0), 0x07E0u);
}

TEST(TextToPicture, ANewTextPictureMakesThePreviousOneUnusable) {
    auto first = TextToPicture("Touchdown", "Arial", 10, 700, false, Rgb(255, 255, 255), Rgb(255, 0, 255));
    ASSERT_NE(first, nullptr);
    EXPECT_GT(first->Width, 0);
    EXPECT_EQ(LastTextWidth(), first->Width);
    EXPECT_EQ(LastTextHeight(), first->Height);
    EXPECT_EQ(first->Pixels.size(), static_cast<size_t>(first->Width) * first->Height);
    bool hasBackground = false;
    // Some pixels must keep the magenta background colour.
    for (uint32_t c : first->Pixels) hasBackground |= c == Rgb(255, 0, 255);
    EXPECT_TRUE(hasBackground);

    auto second = TextToPicture("12", "Arial", 8, 400, true, Rgb(0, 0, 0), Rgb(255, 0, 255));
    ASSERT_NE(second, nullptr);
    // The second call has emptied the first picture, so the first can no longer be made into a
    // surface.
    EXPECT_EQ(first->Width, 0);
    EXPECT_TRUE(first->Pixels.empty());
    EXPECT_EQ(SurfaceFromPicture(first, 16), nullptr);
    EXPECT_EQ(LastTextWidth(), second->Width);
    EXPECT_LT(second->Width, 40);
    EXPECT_NE(SurfaceFromPicture(second, 16), nullptr);
}
