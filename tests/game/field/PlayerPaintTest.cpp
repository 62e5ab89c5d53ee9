// Painting a player, his label and the ball on a view's back buffer.
#include "FieldFixtures.h"
#include "blitworks/PDSprite.h"
#include "platform/Backend.h"

namespace torq::testing {
namespace {

class PlayerPaint : public FieldTest {
protected:
    // The headless backend is started before FieldTest::SetUp and shut down after its TearDown.
    // The sheet is filled with the colour it then uses as its colour key, with one 75-by-90 body
    // rectangle that becomes a single sprite strip anchored at its bottom centre. SetPlayerSprite
    // registers that strip here and clears it again in TearDown.
    void SetUp() override {
        platform::BackendOptions options;
        options.Kind = platform::BackendKind::Headless;
        platform::Start(options);
        FieldTest::SetUp();
        view.x = 400;
        view.y = 800;
        view.back = platform::Surface::Create(640, 480, 16);
        view.back->Fill(0);
        RegisterFieldViews(&view, nullptr);
        sheet = platform::Surface::Create(200, 100, 16);
        sheet->Fill(sheet->MatchColour(0x00008400));
        sheet->FillRect(platform::Rect{1, 1, 76, 91}, sheet->MatchColour(0x000000FF));
        sheet->SetColourKey(sheet->MatchColour(0x00008400));
        auto sprite = std::make_shared<blitworks::PDSprite>();
        sprite->Create(view.back, sheet, 1, 1, 75, 90, blitworks::spfBottomCenter, 1,
                       blitworks::sfoRowColumnFull);
        SetPlayerSprite(1, 3, 1, sprite);
    }
    void TearDown() override {
        SetPlayerSprite(1, 3, 1, nullptr);
        FieldTest::TearDown();
        platform::Shutdown();
    }
    // The arguments are back-buffer coordinates, so with the view at (400, 800) the field point
    // (500, 1000) is read at (100, 200).
    uint32_t Colour(int x, int y) const { return view.back->ColourOf(view.back->GetPixel(x, y)); }
    FixedView view;
    platform::SurfacePtr sheet;
};

TEST_F(PlayerPaint, TheStripIsPaintedWithItsFeetOnThePosition) {
    clsTorqPlayer& p = P(1, 4);
    p.SetCurrentAction(3);
    p.SetPDirection(1);
    ASSERT_NE(p.CurrentSprite, nullptr);
    Place(p, 500, 1000, 20);
    p.PaintPlayer(1);
    // With the strip anchored at its bottom centre, the feet sit on row 200 and the body spans
    // columns 63 to 137. Rows 198 and 150 fall inside it, while row 201 and column 140 fall
    // outside.
    EXPECT_EQ(Colour(100, 150), 0x000000FFu) << "inside the body";
    EXPECT_EQ(Colour(100, 198), 0x000000FFu) << "just above the feet";
    EXPECT_EQ(Colour(100, 201), 0u) << "below the feet";
    EXPECT_EQ(Colour(140, 150), 0u) << "beside the body";
}

TEST_F(PlayerPaint, TheNumberLabelHangsUnderThePlayer) {
    GameInfo().PlayerIDType = 1;
    clsTorqPlayer& p = P(1, 4);
    p.PNumber = 88;
    p.CreateIDSprite("#  88");
    p.SetCurrentAction(3);
    p.SetPDirection(1);
    Place(p, 500, 1000, 20);
    p.PaintPlayer(1);
    int yellow = 0;
    // The label must put some yellow pixels into the 30 rows directly below the feet at row 200,
    // across 30 columns either side of the player's centre.
    for (int y = 200; y < 230; ++y)
        for (int x = 70; x < 130; ++x) yellow += Colour(x, y) == 0x0000FFFFu ? 1 : 0;
    EXPECT_GT(yellow, 0);
}

TEST_F(PlayerPaint, TheBallIsPaintedAboveItsShadow) {
    // A ball sheet whose thrown strip facing up (row 58) is blue and whose shadow strip
    // (row 130) is grey.
    auto balls = platform::Surface::Create(200, 160, 16);
    balls->Fill(balls->MatchColour(0x00008400));
    balls->FillRect(platform::Rect{1, 59, 112, 72}, balls->MatchColour(0x00FF0000));
    balls->FillRect(platform::Rect{1, 131, 112, 144}, balls->MatchColour(0x00808080));
    clsBall& b = Ball();
    ASSERT_TRUE(b.Create(balls, view.back));
    b.CurrentX = 500;
    b.CurrentY = 1100;
    b.Speed = 50;
    // The target lies straight up from (500, 1100), so the ball faces 1 and the strip at row 58 of
    // the sheet is used.
    b.SendBallTo(500, 900, 2);
    ASSERT_EQ(b.Direction, 1);
    b.PaintBallShadow();
    b.PaintBall();
    // The expected colours go through the 16-bit back buffer's MatchColour first, because it
    // cannot hold the 24-bit value exactly.
    auto shown = [&](uint32_t colour) { return view.back->ColourOf(view.back->MatchColour(colour)); };
    EXPECT_EQ(Colour(b.CurrentX - 400, b.CurrentY - 800), shown(0x00808080));
    EXPECT_EQ(Colour(b.BallImageX - 400, b.BallImageY - 800), shown(0x00FF0000));
    // The shadow is drawn at the ball's field position and the ball image above it, which is why
    // they are checked at different points.
    EXPECT_LT(b.BallImageY, b.CurrentY);
}

TEST_F(PlayerPaint, PaintingDrawsNoRandomNumbers) {
    clsTorqPlayer& p = P(1, 4);
    p.SetCurrentAction(3);
    p.SetPDirection(1);
    Place(p, 500, 1000, 20);
    SeedRandomNumbers(99);
    // Reseeding with the same value makes the next draw comparable: any number used up by painting
    // would change it.
    const double without = RandomFraction();
    SeedRandomNumbers(99);
    for (int i = 0; i < 5; ++i) p.PaintPlayer(1);
    Ball().PaintBall();
    Ball().PaintTarget();
    EXPECT_EQ(RandomFraction(), without);
}

} // namespace
} // namespace torq::testing
