/*
 * Checks the match window's drawing on the mid-play scene of RenderScene. It covers which field
 * picture and uniform sheet files are named, that set-up cuts every player strip, and that a
 * composed frame shows players and ball over the field. It also checks that the teams' sheets
 * differ, that drawing takes nothing from the match's random sequence and nothing is drawn with
 * DrawFrames off, that flash banners carry the logo of the team on offence, and how the crowd
 * sound follows the ball.
 */
#include "game/flow/RenderFixtures.h"
#include "game/flow/modQuickSort.h"
#include "platform/Sound.h"

#include <cstdlib>
#include <string>

namespace torq {
namespace {

using testing::Copy;
using testing::DifferingPixels;
using testing::RenderScene;

// Saves a picture of the frame for a person to look at when TORQ_RENDER_PNG_DIR is set.
void MaybeSave(const platform::Surface& frame, const std::string& name) {
    // Without the variable set, nothing is written.
    if (const char* dir = std::getenv("TORQ_RENDER_PNG_DIR")) frame.SavePng(std::string(dir) + "/" + name);
}

TEST(RenderFieldPicture, FieldConditionsNameTheirPicture) {
    const struct {
        int32_t conditions;
        const char* name;
    } cases[] = {{0, "TurfField.bmp"}, {1, "NormalField.bmp"}, {2, "SnowField.bmp"},
                 {3, "MudField.bmp"},  {4, "TurfField.bmp"},   {9, "TurfField.bmp"}};
    // Conditions 1 to 3 each pick their own field, while 0 and values past 3, such as 4 and 9,
    // fall back to turf. Sheets are named by team number followed by A for team 1 and B for team
    // 2.
    for (const auto& c : cases) EXPECT_EQ(FieldPictureName(c.conditions), c.name) << c.conditions;
    EXPECT_EQ(UniformSheetName(1, 7), "Teams\\7A.ovo");
    EXPECT_EQ(UniformSheetName(2, 7), "Teams\\7B.ovo");
}

TEST_F(RenderScene, SetUpCutsEveryStripAndSizesTheField) {
    EXPECT_EQ(FieldWidth, 1725);
    EXPECT_GE(FieldHeight, 2961);
    EXPECT_EQ(Back().Width(), 640);
    EXPECT_EQ(Back().Height(), 480);
    EXPECT_EQ(form_->render_->View2.Surface.BackBuffer->Width(), 200);
    // 2 teams, 14 actions and 8 values of the last index make 224 strips. Action 14 has 15 frames
    // and the others 16.
    for (int team = 1; team <= 2; ++team)
        for (int action = 1; action <= 14; ++action)
            for (int d = 1; d <= 8; ++d) {
                auto sprite = PlayerSprite(team, action, d);
                ASSERT_TRUE(sprite) << team << " " << action << " " << d;
                EXPECT_EQ(sprite->TotalFrames(), action == 14 ? 15 : 16) << action << " " << d;
            }
    // The repeated-cell strips show the same cell in every frame.
    auto standing = PlayerSprite(1, 3, 2);
    // Strip (1, 3, 2) repeats one cell, so its last frame points where its first does.
    EXPECT_EQ(standing->Frame(16)->Left, standing->Frame(1)->Left);
    EXPECT_EQ(standing->Frame(16)->Top, standing->Frame(1)->Top);
}

TEST_F(RenderScene, PlayersAndBallAreDrawnOverTheField) {
    ASSERT_TRUE(form_->ComposeFrame());
    MaybeSave(Back(), "midplay.png");
    // The field alone, as the view copied it this frame.
    auto field = Copy(Back());
    const platform::Rect source = form_->render_->View1.Surface.SourceRect();
    // Copying the scrolling field through the view's source rect over the frame gives the same
    // frame with nothing drawn on it. This is the reference for the checks below.
    field->BltFast(0, 0, *form_->render_->View1.Surface.ScrollingSurface, source, false);
    const int16_t vx = form_->render_->View1.ViewX(), vy = form_->render_->View1.ViewY();
    for (int16_t team = 1; team <= 2; ++team) {
        const clsTorqPlayer& p = *Teams(team).AllPlayersArray[5];
        // Screen position is field position less the view's origin. The 60 by 80 box stands on the
        // player's spot.
        const int x = p.PCurrentX() - vx, y = p.PCurrentY() - vy;
        // A player stands above his spot: his sprite covers the cell over his feet.
        EXPECT_GT(DifferingPixels(Back(), *field, platform::Rect{x - 30, y - 80, x + 30, y}), 300) << team;
    }
    const clsBall& ball = Ball();
    const int bx = ball.BallImageX - vx, by = ball.BallImageY - vy;
    EXPECT_GT(DifferingPixels(Back(), *field, platform::Rect{bx - 6, by - 6, bx + 6, by + 6}), 20);
    // Far from everyone, the field is untouched.
    EXPECT_EQ(DifferingPixels(Back(), *field, platform::Rect{0, 440, 40, 480}), 0);
}

TEST_F(RenderScene, TheTwoTeamsWearDifferentUniforms) {
    ASSERT_TRUE(form_->ComposeFrame());
    const clsTorqPlayer& home = *Teams(1).AllPlayersArray[0];
    const clsTorqPlayer& away = *Teams(2).AllPlayersArray[0];
    // The same strip of each sheet: the sheets differ, so the drawn players do.
    auto a = PlayerSprite(1, 11, 1), b = PlayerSprite(2, 11, 1);
    ASSERT_TRUE(a && b);
    const platform::Rect cell = *a->Frame(3);
    // The cell of frame 3 of strip (11, 1) is compared on the two sheets themselves, not on the
    // drawn frame.
    EXPECT_GT(DifferingPixels(*a->InputSurface(), *b->InputSurface(), cell), 100);
    EXPECT_NE(home.CurrentSprite, away.CurrentSprite);
}

TEST_F(RenderScene, DrawingLeavesTheMatchRandomSequenceAlone) {
    SeedRandomNumbers(99);
    const double expected = RandomFraction();
    SeedRandomNumbers(99);
    int drawn = 0;
    form_->FrameDrawn = [&drawn](int32_t) { ++drawn; };
    // Ten RenderPlayFrame calls must each report a drawn frame and leave the next RandomFraction
    // equal to the first one after seeding 99.
    for (int i = 0; i < 10; ++i) form_->RenderPlayFrame();
    EXPECT_EQ(drawn, 10);
    EXPECT_EQ(RandomFraction(), expected);
}

TEST_F(RenderScene, WithoutDrawingNothingIsComposed) {
    form_->DrawFrames = false;
    int drawn = 0;
    form_->FrameDrawn = [&drawn](int32_t) { ++drawn; };
    form_->RenderPlayFrame();
    // With DrawFrames off, neither a play frame nor a flash reports a drawn frame.
    form_->Flash_KickGood(false);
    EXPECT_EQ(drawn, 0);
}

TEST_F(RenderScene, FlashesShowTheBannerAndTheLogoOfTheTeamConcerned) {
    ASSERT_TRUE(form_->ComposeFrame());
    auto plain = Copy(Back());
    const platform::Rect banner{FlashX + 20, FlashY + 20, FlashX + 420, FlashY + 90};
    const platform::Rect logo{85 + 10, 135 + 10, 85 + 135, 135 + 45}; // above the banner
    OffenseTeam = 1;
    form_->Flash_FirstDown();
    MaybeSave(Back(), "firstdown.png");
    EXPECT_GT(DifferingPixels(Back(), *plain, banner), 2000);
    auto homeLogo = Copy(Back());
    // The home logo changes over 200 pixels of the logo box, and the visitors' logo differs from
    // it by as many, so the logo follows OffenseTeam.
    EXPECT_GT(DifferingPixels(*homeLogo, *plain, logo), 200);
    EXPECT_FALSE(ReceiverOffScreen);
    OffenseTeam = 2;
    form_->Flash_FirstDown();
    EXPECT_GT(DifferingPixels(Back(), *homeLogo, logo), 200);
    // Different banners for different news.
    auto firstDown = Copy(Back());
    form_->Flash_Incomplete();
    // The incomplete banner differs from the first-down banner by over 500 pixels in the banner
    // box.
    EXPECT_GT(DifferingPixels(Back(), *firstDown, banner), 500);
}

TEST_F(RenderScene, CrowdFollowsTheBallAndStaysSilentWithSoundsOff) {
    frmMain::BallOnPixel() = 1500;
    form_->CrowdSound(true);
    ASSERT_TRUE(form_->render_->Crowd) << "Crowd.WAV is shipped";
    EXPECT_TRUE(form_->render_->Crowd->Playing());
    // With the ball on row 1500 the volume is -1500. Stopping the crowd, or switching sounds off
    // before starting it, leaves it silent.
    EXPECT_EQ(form_->render_->Crowd->Volume(), -1500);
    form_->CrowdSound(false);
    EXPECT_FALSE(form_->render_->Crowd->Playing());
    GameInfo().UseSounds = false;
    form_->CrowdSound(true);
    EXPECT_FALSE(form_->render_->Crowd->Playing());
}

} // namespace
} // namespace torq
