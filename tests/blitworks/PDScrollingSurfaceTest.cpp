/*
 * Tests a scrollable view over a large field picture. MarkField writes a value into each field
 * pixel that depends on its place, so Mark(x, y) predicts what a copy starting at (x, y) puts at
 * back-buffer (0, 0). SetPosition clamps the position according to the positioning mode, then
 * copies the visible part into BackBuffer. In windowed mode the copy is one pixel narrower and
 * shorter. A secondary view shares the field and paints into the main view's back buffer.
 */
#include "blitworks/PDScrollingSurface.h"
#include "platform/Colour.h"
#include <gtest/gtest.h>

using namespace blitworks;
using platform::Rect;

namespace {

// Allocates w × h pixels of a single green, with size_t arithmetic so a large field cannot
// overflow int.
platform::PicturePtr Field(int w, int h) {
    auto p = std::make_shared<platform::Picture>();
    p->Width = w, p->Height = h, p->BitsPerPixel = 24;
    p->Pixels.assign(static_cast<size_t>(w) * h, platform::Rgb(0, 132, 0));
    return p;
}

// Writes a value into every field pixel that tells where it came from.
void MarkField(platform::Surface& s) {
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) s.SetPixel(x, y, (x * 3 + y * 7) & 0xFFFF);
}

// Same formula as MarkField, e.g. Mark(1, 1) = 10 and Mark(100, 50) = 300 + 350 = 650, cut to 16
// bits.
uint32_t Mark(int x, int y) {
    return (x * 3 + y * 7) & 0xFFFF;
}

// The field is marked after creation, so the green picture pixels are replaced by position marks
// before any SetPosition.
PDScrollingSurface MainView(int mode, int positionFrom, int fieldW = 1600, int fieldH = 1200) {
    PDScrollingSurface v;
    v.CreateScrollingSurfaceFromOvoPicture(640, 480, 16, Field(fieldW, fieldH), positionFrom, mode);
    MarkField(*v.ScrollingSurface);
    return v;
}

} // namespace

TEST(PDScrollingSurface, TopLeftClampsKeepOneShortOfTheFarEdge) {
    for (int mode : {wmExclusive, wmNormal}) {
        auto v = MainView(mode, 1);
        EXPECT_EQ(v.ViewWindowDesc.Width, 640);
        EXPECT_EQ(v.ViewWindowDesc.Height, 480);
        struct Case {
            int16_t x, y, curX, curY;
        } cases[] = {
            {960, 720, 960, 720}, {961, 721, 959, 719}, {0, 0, 1, 1}, {-30, 5, 1, 5}, {500, 2000, 500, 719}};
        for (const auto& c : cases) {
            v.SetPosition(c.x, c.y);
            EXPECT_EQ(v.CurX(), c.curX) << mode << " " << c.x;
            EXPECT_EQ(v.CurY(), c.curY) << mode << " " << c.y;
            EXPECT_EQ(v.BackBuffer->GetPixel(0, 0), Mark(c.curX, c.curY));
        }
    }
}

TEST(PDScrollingSurface, MiddleCentreClampsAsWritten) {
    // With middle-centre positioning, CurX and CurY are the requested spot minus half the view
    // (320, 240). For example, (400, 100) gives (80, −140).
    auto v = MainView(wmExclusive, 5);
    struct Case {
        int16_t x, y, curX, curY;
        int32_t srcLeft, srcTop;
    } cases[] = {
        {321, 241, 1, 1, 1, 1},      // centre 1 is used as it is
        {320, 240, 1, 0, 1, 1},      // centre 0: x clamps to 1, the row start stays 0
        {400, 100, 80, -140, 80, 1}, // a negative start row is kept, the copy starts at row 1
        {400, 0, 80, 1, 80, 1},      // y itself not positive
        {5000, 5000, 959, 719, 959, 719},
    };
    for (const auto& c : cases) {
        v.SetPosition(c.x, c.y);
        EXPECT_EQ(v.CurX(), c.curX) << c.x;
        EXPECT_EQ(v.CurY(), c.curY) << c.y;
        EXPECT_EQ(v.SourceRect().Left, c.srcLeft);
        EXPECT_EQ(v.SourceRect().Top, c.srcTop);
        EXPECT_EQ(v.BackBuffer->GetPixel(0, 0), Mark(c.srcLeft, c.srcTop));
    }
}

TEST(PDScrollingSurface, WindowedCopiesOnePixelLessThanFullScreen) {
    for (int mode : {wmExclusive, wmNormal}) {
        auto v = MainView(mode, 1);
        v.BackBuffer->Fill(0xABCD);
        v.SetPosition(100, 50);
        // Windowed mode copies 639 × 479, so the last copied pixel (638, 478) holds Mark(738,
        // 528). Column 639 and row 479 keep the 0xABCD fill.
        const int w = mode == wmExclusive ? 640 : 639, h = mode == wmExclusive ? 480 : 479;
        EXPECT_EQ(v.SourceRect().Right - v.SourceRect().Left, w);
        EXPECT_EQ(v.SourceRect().Bottom - v.SourceRect().Top, h);
        EXPECT_EQ(v.BackBuffer->GetPixel(w - 1, h - 1), Mark(100 + w - 1, 50 + h - 1));
        if (mode == wmNormal) {
            EXPECT_EQ(v.BackBuffer->GetPixel(639, 10), 0xABCDu);
            EXPECT_EQ(v.BackBuffer->GetPixel(10, 479), 0xABCDu);
        }
    }
}

TEST(PDScrollingSurface, OtherPositioningCopiesTheSamePartAgain) {
    auto v = MainView(wmExclusive, 1);
    v.SetPosition(300, 200);
    // Switch the shared view to an unknown positioning by making a fresh view of the same field.
    PDScrollingSurface other;
    // Positioning 3 has no clamping rule: SetPosition leaves CurX at the value that was set, and
    // it copies from (1, 1) whatever the request.
    other.CreateScrollingSurfaceFromOvoPicture(640, 480, 16, Field(1600, 1200), 3, wmExclusive);
    MarkField(*other.ScrollingSurface);
    other.SetCurX(77);
    other.SetPosition(300, 200);
    EXPECT_EQ(other.CurX(), 77);
    EXPECT_EQ(other.SourceRect().Left, 1);
    EXPECT_EQ(other.BackBuffer->GetPixel(0, 0), Mark(1, 1));
    other.SetPosition(900, 900);
    EXPECT_EQ(other.SourceRect().Left, 1);
    EXPECT_EQ(other.SourceRect().Top, 1);
}

TEST(PDScrollingSurface, FieldSmallerThanTheViewCopiesNothing) {
    // A 600 × 400 field is smaller than the 640 × 480 view, so the back buffer keeps its fill.
    auto v = MainView(wmExclusive, 1, 600, 400);
    v.BackBuffer->Fill(0x1234);
    v.SetPosition(10, 10); // the copy is refused and ignored
    EXPECT_EQ(v.BackBuffer->GetPixel(0, 0), 0x1234u);
}

TEST(PDScrollingSurface, SecondaryViewSharesTheFieldAndPaintsIntoTheMainBackBuffer) {
    auto main = MainView(wmNormal, 5);
    main.BackBuffer->Fill(0x0F0F);
    PDScrollingSurface inset;
    inset.CreateSecondarySurface(430, 10, 200, 200, 5, main.ScrollingSurface, main.BackBuffer);
    inset.SetTag("2");
    EXPECT_EQ(inset.Tag(), "2");
    EXPECT_EQ(inset.ScrollingSurface, main.ScrollingSurface); // shared, not copied
    EXPECT_EQ(inset.BackBuffer->Width(), 200);
    EXPECT_EQ(inset.ViewWindowDesc.Width, 200);

    // A 200 × 200 view centred on (600, 500) starts at (600 − 100, 500 − 100) = (500, 400).
    inset.SetPosition(600, 500); // centre (500, 400), windowed: 199 x 199 copied
    EXPECT_EQ(inset.CurX(), 500);
    EXPECT_EQ(inset.CurY(), 400);
    EXPECT_EQ(inset.SourceRect().Right - inset.SourceRect().Left, 199);
    EXPECT_EQ(inset.BackBuffer->GetPixel(0, 0), Mark(500, 400));

    // Inset pixel (1, 1) lands on main (430, 10), so that pixel holds Mark(501, 401). The pixels
    // just left, above, right and below the target rectangle keep the 0x0F0F fill.
    inset.Paint(); // its (1, 1)..(199, 199) stretched onto (430, 10)..(629, 209) of the main buffer
    EXPECT_EQ(main.BackBuffer->GetPixel(429, 10), 0x0F0Fu);
    EXPECT_EQ(main.BackBuffer->GetPixel(430, 9), 0x0F0Fu);
    EXPECT_EQ(main.BackBuffer->GetPixel(430, 10), Mark(501, 401));
    EXPECT_EQ(main.BackBuffer->GetPixel(630, 100), 0x0F0Fu);
    EXPECT_NE(main.BackBuffer->GetPixel(629, 209), 0x0F0Fu);
    EXPECT_EQ(main.BackBuffer->GetPixel(629, 210), 0x0F0Fu);
}

TEST(PDScrollingSurface, CreationFailuresAreRaised) {
    // A null picture, a missing bitmap file and null shared surfaces each raise std::runtime_error
    // instead of leaving a half-built view.
    PDScrollingSurface v;
    EXPECT_THROW(v.CreateScrollingSurfaceFromOvoPicture(640, 480, 16, nullptr, 5, wmNormal),
                 std::runtime_error);
    EXPECT_THROW(v.CreateScrollingSurface(640, 480, 16, "/nonexistent/field.bmp", 5, wmNormal),
                 std::runtime_error);
    EXPECT_THROW(v.CreateSecondarySurface(0, 0, 10, 10, 5, nullptr, nullptr), std::runtime_error);
}
