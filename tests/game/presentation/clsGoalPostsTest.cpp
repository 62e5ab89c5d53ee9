/*
 * Checks that the goal posts and the side focus markers are cut from a sprite sheet and painted
 * onto a scrolling view's back buffer at field positions. The fixture puts a 1725 x 3000 plain
 * field behind a 640 x 480 view. It also builds a sheet whose far-post and near-post cells are
 * filled with colours used nowhere else, so counting those colours on the back buffer shows
 * exactly what each paint drew.
 */
#include "blitworks/PDScrollingSurface.h"
#include "game/presentation/clsFocus.h"
#include "game/presentation/clsGoalPosts.h"
#include "game/presentation/modDDUTIL.h"
#include "platform/Colour.h"
#include <gtest/gtest.h>

using namespace torq;
using platform::Rgb;

namespace {

constexpr uint32_t FarColour = Rgb(255, 255, 0);
constexpr uint32_t NearColour = Rgb(0, 0, 255);
constexpr uint32_t FieldColour = Rgb(0, 100, 0);

platform::PicturePtr Filled(int width, int height, uint32_t colour) {
    auto p = std::make_shared<platform::Picture>();
    p->Width = width, p->Height = height, p->BitsPerPixel = 24;
    p->Pixels.assign(static_cast<size_t>(width) * height, colour);
    return p;
}

// Writes straight into Pixels with no bounds check, so the rectangle must lie inside the picture;
// the 200 x 82 far cell at (223, 6) ends at column 422 of the 430-wide sheet.
void FillRect(platform::Picture& p, int x, int y, int w, int h, uint32_t colour) {
    for (int row = y; row < y + h; ++row)
        for (int col = x; col < x + w; ++col) p.Pixels[static_cast<size_t>(row) * p.Width + col] = colour;
}

struct PostsFixture : ::testing::Test {
    blitworks::PDScrollingSurface view;
    platform::SurfacePtr misc;
    clsGoalPosts posts;
    void SetUp() override {
        view.CreateScrollingSurfaceFromOvoPicture(640, 480, 16, Filled(1725, 3000, FieldColour), 5,
                                                  blitworks::wmNormal);
        auto sheet = Filled(430, 250, Rgb(0, 132, 0));
        FillRect(*sheet, 223, 6, 200, 82, FarColour);
        FillRect(*sheet, 4, 4, 196, 81, NearColour);
        misc = SurfaceFromPicture(sheet, 16);
        posts.Create(misc, view);
    }
    // MatchColour turns the colour into the value the 16-bit back buffer stores, so the comparison
    // survives rounding; the count covers all 640 x 480 pixels.
    int Count(uint32_t colour) {
        const uint32_t raw = view.BackBuffer->MatchColour(colour);
        int n = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) n += view.BackBuffer->GetPixel(x, y) == raw;
        return n;
    }
    // The view is moved before painting because the posts are drawn at their field position minus
    // the view's CurX and CurY.
    void ShowAndPaint(int16_t centreX, int16_t centreY) {
        view.SetPosition(centreX, centreY);
        posts.PaintPosts();
    }
};

} // namespace

TEST_F(PostsFixture, PostsStandAtMidfieldOfTheirRowsAndOnlyWhenOnView) {
    EXPECT_EQ(posts.X(), 862); // half of 1725, halves to even
    ShowAndPaint(862, 400);
    // The far posts' anchor, the bottom centre of the cell, sits at (862, 490) of the field; the
    // cell's last row is its separator, so the drawing ends just above it.
    const int bottomX = 862 - view.CurX(), bottomY = 490 - view.CurY();
    EXPECT_EQ(view.BackBuffer->GetPixel(bottomX, bottomY - 1), view.BackBuffer->MatchColour(FarColour));
    EXPECT_NE(view.BackBuffer->GetPixel(bottomX, bottomY), view.BackBuffer->MatchColour(FarColour));
    EXPECT_EQ(view.BackBuffer->GetPixel(bottomX - 100, bottomY - 82),
              view.BackBuffer->MatchColour(FarColour));
    // 200 x 82 is the whole far cell, so the posts were drawn once and unclipped.
    EXPECT_EQ(Count(FarColour), 200 * 82);
    EXPECT_EQ(Count(NearColour), 0);

    ShowAndPaint(862, 1500); // midfield: neither
    EXPECT_EQ(Count(FarColour), 0);
    EXPECT_EQ(Count(NearColour), 0);

    ShowAndPaint(862, 2500); // the near end
    EXPECT_EQ(Count(NearColour), 196 * 81);
    EXPECT_EQ(view.BackBuffer->GetPixel(862 - view.CurX(), 2675 - view.CurY() - 1),
              view.BackBuffer->MatchColour(NearColour));
    EXPECT_EQ(Count(FarColour), 0);
}

TEST_F(PostsFixture, FocusMarkersAreCutPerSideAndSitAboveThePlayer) {
    clsFocus side1, side2;
    side1.Create(1, misc, view);
    side2.Create(2, misc, view);
    // Frames are cut per side: side 2's first frame starts 53 columns right of side 1's and at row
    // 108.
    EXPECT_EQ(side1.Sprite().Frame(1)->Left, 1);
    EXPECT_EQ(side2.Sprite().Frame(1)->Left, 54);
    EXPECT_EQ(side2.Sprite().Frame(1)->Top, 108);
    view.SetPosition(862, 1500);
    side2.SetX = 900;
    side2.setY = 1520;
    side2.Paintfocus();
    EXPECT_EQ(side2.Sprite().CurrentX(), 900 - view.CurX());
    // The marker's sprite sits at the field point minus the view origin, raised by 15 pixels.
    EXPECT_EQ(side2.Sprite().CurrentY(), 1520 - view.CurY() - 15);
    // Far off the view the marker is simply not drawn.
    side2.SetX = 0;
    side2.setY = 100;
    EXPECT_NO_THROW(side2.Paintfocus());
}
