/*
 * Tests text measuring and rendering on the headless back end. RenderText must give a picture of
 * exactly the size MeasureText reports, with only the text colour and the background unless
 * smoothing is asked for. The remaining tests cover how sizes scale with points and weight, face
 * lookup through fontconfig with a fallback for unknown faces, and empty text.
 */
#include "platform/Backend.h"
#include "platform/Colour.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace platform;

class HeadlessText : public ::testing::Test {
protected:
    void SetUp() override { Start(BackendOptions{BackendKind::Headless}); }
    void TearDown() override { Shutdown(); }
};

// Magenta serves as the background, so it can later act as a colour key behind the yellow text.
constexpr uint32_t kMagenta = Rgb(255, 0, 255);
constexpr uint32_t kYellow = Rgb(255, 255, 0);

TEST_F(HeadlessText, PictureHasTheMeasuredSizeAndOnlyTextAndBackground) {
    TextStyle style;
    style.Face = "Arial";
    style.Points = 12;
    style.Weight = 700;
    int w = 0, h = 0;
    MeasureText(style, "Torq 42", &w, &h);
    ASSERT_GT(w, 20);
    ASSERT_GT(h, 10);
    PicturePtr p = RenderText(style, "Torq 42", kYellow, kMagenta);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Width, w);
    EXPECT_EQ(p->Height, h);
    ASSERT_EQ(p->Pixels.size(), static_cast<size_t>(w) * h);
    std::map<uint32_t, int> counts;
    for (uint32_t c : p->Pixels) ++counts[c];
    // Sharp edges: nothing but the two colours, so the background works as a colour key.
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_GT(counts[kYellow], 30);
    // The text covers fewer pixels than the background, and the top-left corner must be
    // background.
    EXPECT_GT(counts[kMagenta], counts[kYellow]);
    EXPECT_EQ(p->At(0, 0), kMagenta);
}

TEST_F(HeadlessText, SizeGrowsWithPointsAndWeight) {
    TextStyle small, large, bold;
    small.Points = 8;
    large.Points = 24;
    bold.Points = 8;
    bold.Weight = 700;
    int sw, sh, lw, lh, bw, bh;
    MeasureText(small, "SCORE", &sw, &sh);
    MeasureText(large, "SCORE", &lw, &lh);
    MeasureText(bold, "SCORE", &bw, &bh);
    // Tripling the points must more than double both width and height, and bold must widen the
    // text.
    EXPECT_GT(lw, 2 * sw);
    EXPECT_GT(lh, 2 * sh);
    EXPECT_GT(bw, sw);
    // 24 points at 96 dots per inch are 32 pixels of em; a line is a little taller.
    EXPECT_GE(lh, 32);
    // The upper bound leaves room for line spacing above the 32-pixel em.
    EXPECT_LE(lh, 42);
}

TEST_F(HeadlessText, SmoothTextBlendsItsEdges) {
    TextStyle style;
    style.Points = 14;
    style.Smooth = true;
    PicturePtr p = RenderText(style, "Quick Play", kYellow, kMagenta);
    ASSERT_NE(p, nullptr);
    std::map<uint32_t, int> counts;
    for (uint32_t c : p->Pixels) ++counts[c];
    // Blended edges must add colours beyond the two given.
    EXPECT_GT(counts.size(), 2u);
}

TEST_F(HeadlessText, FacesComeFromFontconfigWithAFallback) {
    // These lookups expect the Liberation Sans files to be installed on the machine running the
    // tests.
    EXPECT_NE(FontFileFor("Arial", 400, false).find("LiberationSans"), std::string::npos);
    EXPECT_NE(FontFileFor("Arial", 700, true).find("LiberationSans-BoldItalic"), std::string::npos);
    EXPECT_FALSE(FontFileFor("Arial Black", 900, false).empty());
    TextStyle missing;
    missing.Face = "No Such Face Anywhere";
    // An unknown face must still render through the fallback, not fail.
    PicturePtr p = RenderText(missing, "Hello", kYellow, kMagenta);
    ASSERT_NE(p, nullptr);
    EXPECT_GT(p->Width, 0);
}

TEST_F(HeadlessText, EmptyTextIsOneLineHighAndHasNoPicture) {
    TextStyle style;
    // Both values start at -1 so the test can show that MeasureText wrote each of them.
    int w = -1, h = -1;
    MeasureText(style, "", &w, &h);
    EXPECT_EQ(w, 0);
    EXPECT_GT(h, 0);
    EXPECT_EQ(RenderText(style, "", kYellow, kMagenta), nullptr);
}

} // namespace
