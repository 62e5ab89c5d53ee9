#include "game/presentation/clsClockManagement.h"
#include "game/presentation/clsPlayClock.h"
#include "game/presentation/modDDUTIL.h"
#include "platform/Colour.h"
#include "game/presentation/DigitSheetFixtures.h"
#include <gtest/gtest.h>

using namespace torq;
using platform::Rgb;
using namespace torq::testing;

namespace {

constexpr uint32_t Magenta = Rgb(255, 0, 255);
constexpr uint32_t Face = SheetFace;

// A panel sheet laid out like the real one: magenta background, a grey face at (1, 1) of
// 129 x 74, and every digit cell in a colour of its own.
platform::PicturePtr KnownPanelSheet() {
    return KnownDigitSheet(239, 126, Magenta, 129, 74, 76, 93);
}

struct PanelFixture : ::testing::Test {
    platform::SurfacePtr backBuffer = platform::Surface::Create(640, 480, 16);
    clsPlayClock panel;
    void SetUp() override { panel.CreateFromPicture(backBuffer, KnownPanelSheet()); }
    uint32_t Raw(uint32_t colour) { return backBuffer->MatchColour(colour); }
    // The colour as this surface stores it, so that 16-bit rounding of colours does not matter.
    uint32_t SheetColour(int x, int y) { return panel.Sheet()->GetPixel(x, y); }
};

} // namespace

TEST(ClockText, TwoDigitFormatAndTheDigitsReadBack) {
    struct Case {
        int32_t value;
        const char* text;
        int tens, units;
    } cases[] = {{0, "00", 0, 0},    {7, "07", 0, 7},   {23, "23", 2, 3},
                 {123, "123", 1, 3}, {-5, "-05", 0, 5}, {-12, "-12", 0, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(FormatTwoDigits(c.value), c.text) << c.value;
        EXPECT_EQ(TensDigit(c.value), c.tens) << c.value;
        EXPECT_EQ(UnitsDigit(c.value), c.units) << c.value;
    }
    EXPECT_EQ(GameClockText(15, 0), "15:00");
    EXPECT_EQ(GameClockText(2, 9), "02:09");
    EXPECT_EQ(GameClockText(0, 0), "00:00");
    // A computer play call can leave the seconds negative until the next tick settles them.
    EXPECT_EQ(GameClockText(3, -7), "03:-07");
}

TEST_F(PanelFixture, DigitsAreComposedOntoTheFaceAtTheirPlaces) {
    panel.SetToGo(7);
    panel.SetpcDown(2);
    panel.SetPlayClockTime(20);
    // Each digit cell draws 11 x 15 (small) or 23 x 29 (large) pixels from its top-left place.
    EXPECT_EQ(SheetColour(37, 38), Raw(SmallDigitColour(0)));
    EXPECT_EQ(SheetColour(47, 52), Raw(SmallDigitColour(0)));
    EXPECT_EQ(SheetColour(48, 38), Raw(Face)); // the cell's separator column is not drawn
    EXPECT_EQ(SheetColour(50, 38), Raw(SmallDigitColour(7)));
    EXPECT_EQ(SheetColour(16, 38), Raw(SmallDigitColour(2)));
    EXPECT_EQ(SheetColour(71, 24), Raw(LargeDigitColour(2)));
    EXPECT_EQ(SheetColour(95 + 22, 24 + 28), Raw(LargeDigitColour(0)));
    EXPECT_EQ(SheetColour(15, 38), Raw(Face));
    EXPECT_EQ(panel.ToGo(), 7);
    EXPECT_EQ(panel.pcDown(), 2);
    EXPECT_EQ(panel.PlayClockTime(), 20);

    // A new value overwrites the old digits; 10 or more yards show both digits.
    panel.SetToGo(12);
    EXPECT_EQ(SheetColour(37, 38), Raw(SmallDigitColour(1)));
    EXPECT_EQ(SheetColour(50, 38), Raw(SmallDigitColour(2)));
}

TEST_F(PanelFixture, GameClockTextLandsAtItsPlaceOnTheFace) {
    panel.SetClockTime("12:34");
    EXPECT_EQ(panel.ClockTime(), "12:34");
    // The text picture's background colour now covers the face from (14, 8).
    EXPECT_EQ(SheetColour(14, 8), Raw(Rgb(107, 8, 0)));
    EXPECT_EQ(SheetColour(13, 8), Raw(Face));
    bool yellow = false;
    for (int y = 8; y < 30 && !yellow; ++y)
        for (int x = 14; x < 100 && !yellow; ++x) yellow = SheetColour(x, y) == Raw(Rgb(255, 255, 0));
    EXPECT_TRUE(yellow) << "the clock digits are drawn in yellow";
}

TEST_F(PanelFixture, SlidesInFromTheLeftAndRestsAtFifteen) {
    panel.ResetPosition();
    std::vector<int32_t> xs;
    for (int i = 0; i < 15; ++i) {
        panel.PaintClock();
        xs.push_back(panel.Sprite().CurrentX());
    }
    EXPECT_EQ(xs.front(), -45);
    EXPECT_EQ(xs[12], 15);
    EXPECT_EQ(xs.back(), 15);
    EXPECT_EQ(panel.Sprite().CurrentY(), 20);
    // At rest the face is drawn at (15, 20) and nowhere else.
    backBuffer->Fill(0);
    panel.PaintClock();
    auto colourAt = [&](int x, int y) { return backBuffer->GetPixel(x, y); };
    EXPECT_EQ(colourAt(15, 20), Raw(Face));
    EXPECT_EQ(colourAt(15 + 128, 20 + 73), Raw(Face));
    EXPECT_EQ(colourAt(14, 20), Raw(Rgb(0, 0, 0)));
    EXPECT_EQ(colourAt(15 + 129, 20), Raw(Rgb(0, 0, 0)));
}
