// What the match points the picture at: the camera follows the player or the ball the phases
// name, each side's focus marker stands over its player, and the time-out and quit dialogs are
// drawn over the field while they wait (and give up waiting once no input can come).
#include "game/flow/RenderFixtures.h"
#include "game/input/clsDirectInput.h"
#include "platform/Clock.h"

namespace torq {
namespace {

using testing::Copy;
using testing::DifferingPixels;

class RenderMarkers : public testing::ScriptedRenderScene {
protected:
    int16_t ViewX() { return form_->render_->View1.ViewX(); }
    int16_t ViewY() { return form_->render_->View1.ViewY(); }
};

TEST_F(RenderMarkers, TheCameraFollowsThePlayerOrTheBallItIsGiven) {
    form_->SetCameraScrolling(false);
    clsTorqPlayer& runner = *Teams(1).AllPlayersArray[8];
    form_->CameraFollowPlayer(runner);
    ASSERT_TRUE(form_->ComposeFrame());
    EXPECT_EQ(ViewX(), runner.PCurrentX() - 320);
    EXPECT_EQ(ViewY(), runner.PCurrentY() - 240);

    form_->CameraFollowBall();
    ASSERT_TRUE(form_->ComposeFrame());
    EXPECT_EQ(ViewX(), Ball().CurrentX - 320);
    EXPECT_EQ(ViewY(), Ball().CurrentY - 240);

    // With the look-ahead the camera point moves towards the point ahead of the player, from
    // where the view last stood (on the ball), by at most twice his speed per frame on each axis.
    runner.PSpeed = 20;
    form_->SetCameraScrolling(true);
    form_->CameraFollowPlayer(runner);
    ASSERT_TRUE(form_->ComposeFrame());
    const clsFocusObject& camera = form_->render_->Camera;
    EXPECT_EQ(camera.Speed(), 40);
    const int ballX = Ball().CurrentX, ballY = Ball().CurrentY;
    EXPECT_EQ(camera.CameraX(), ballX + (camera.TargetX() > ballX ? 40 : -40));
    EXPECT_EQ(camera.CameraY(), ballY + (camera.TargetY() > ballY ? 40 : -40));
}

TEST_F(RenderMarkers, EachSidesFocusMarkerStandsAboveItsPlayerAndIsParkedOffTheField) {
    form_->SetCameraScrolling(false);
    clsTorqPlayer& marked = *Teams(1).AllPlayersArray[0]; // at the left, away from the others
    form_->CameraFollowPlayer(marked);
    form_->MoveFocus(1, -10, -10);
    form_->MoveFocus(2, -10, -10);
    ASSERT_TRUE(form_->ComposeFrame());
    auto parked = Copy(Back());
    form_->MoveFocus(1, marked.PCurrentX(), marked.PCurrentY());
    ASSERT_TRUE(form_->ComposeFrame());
    const int x = marked.PCurrentX() - ViewX(), y = marked.PCurrentY() - ViewY() - 15;
    // The ring (50 x 49, centred) shows beside the player's legs, where nothing else is drawn.
    EXPECT_GT(DifferingPixels(Back(), *parked, platform::Rect{x - 25, y - 24, x + 25, y + 25}), 60);
    EXPECT_EQ(DifferingPixels(Back(), *parked, platform::Rect{x + 40, y - 24, x + 60, y + 25}), 0);
    // Side 2's marker is the other ring of the sheet.
    form_->MoveFocus(1, -10, -10);
    form_->MoveFocus(2, marked.PCurrentX(), marked.PCurrentY());
    auto side1 = Copy(Back());
    ASSERT_TRUE(form_->ComposeFrame());
    EXPECT_GT(DifferingPixels(Back(), *side1, platform::Rect{x - 25, y - 24, x + 25, y + 25}), 20);
}

TEST_F(RenderMarkers, TheBoardsShowWhatTheyWereLastGivenFromTheFirstLineUp) {
    clsGameInfo& g = GameInfo();
    g.Quarter = 1;
    g.QuarterLength = 5;
    g.QuarterMinutes = 0;
    g.QuarterSeconds = 0;
    g.Down = 2;
    g.YardsToGo = 7;
    g.GameClockRunning = true;
    g.PlayClockRunning = false;
    Teams(1).Score = Teams(2).Score = 0;
    form_->UpdateBoards();
    form_->tmrPlayClock_Timer(); // the quarter ends: the boards show 00:00, the next starts at 5:00
    EXPECT_EQ(g.Quarter, 2);
    EXPECT_EQ(g.QuarterMinutes, 5);
    PlayState = psFormation;
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(form_->ComposeFrame()); // the board slides up to rest
    const clsScoreBoard& board = *form_->render_->Board;
    EXPECT_EQ(board.ClockTime(), "00:00");
    EXPECT_EQ(board.Quarter(), 1); // until the match hands the boards the new quarter
    EXPECT_EQ(board.pcDown(), 2);
    EXPECT_EQ(form_->render_->PlayClock->ClockTime(), "00:00");
    // A score of nothing still shows its two digits ("00") in the board's black boxes.
    auto lit = [&](const platform::Rect& r) {
        int n = 0;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x) n += Back().GetPixel(x, y) != Back().MatchColour(0);
        return n;
    };
    EXPECT_GT(lit({50 + 479, 360 + 39, 50 + 503, 360 + 55}), 10);
    EXPECT_GT(lit({50 + 479, 360 + 65, 50 + 503, 360 + 81}), 10);
    PlayState = 0;
}

TEST_F(RenderMarkers, TheTimeOutDialogSlidesDownAndWaitsForATeamWithATimeOut) {
    // Team 2 presses button 2 (key 2) once the dialog has had time to come to rest.
    RestartWithScript("wait 2000\nkey 2 down\nwait 200\nkey 2 up\n");
    for (int16_t team = 1; team <= 2; ++team) {
        Teams(team).PlayMode = 1;
        Teams(team).TimeOutsLeft = team == 2 ? 1 : 0;
        SetInputDevice(team, std::make_shared<clsDirectInput>());
        InputDevice(team)->SetDevice(clsDirectInput::Keyboard);
        InputDevice(team)->SetEnabled(true);
    }
    form_->FrameDelay = 50;
    ASSERT_TRUE(form_->ComposeFrame());
    auto plain = Copy(Back());
    std::vector<std::shared_ptr<platform::Surface>> frames;
    form_->FrameDrawn = [&](int32_t) { frames.push_back(Copy(Back())); };
    form_->TakeTimeOut();
    ASSERT_GT(frames.size(), 10u);
    EXPECT_EQ(Teams(2).TimeOutsLeft, 0);
    const platform::Rect body{40, 160, 590, 320};
    // First drawn above the screen, then down to rest at row 150 with both logos and counts.
    EXPECT_LT(DifferingPixels(*frames.front(), *plain, body), 100);
    EXPECT_GT(DifferingPixels(*frames.back(), *plain, body), 30000);
    // The counts are yellow figures in the dialog's black boxes.
    auto yellow = [&](const platform::Rect& r) {
        const uint32_t raw = frames.back()->MatchColour(0x0000FFFF);
        int n = 0;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x) n += frames.back()->GetPixel(x, y) == raw;
        return n;
    };
    EXPECT_GT(yellow({104, 220, 204, 292}), 150);
    EXPECT_GT(yellow({419, 220, 519, 292}), 150);
    const platform::Rect logo1{20, 125, 155, 148}, logo2{500, 125, 635, 148}; // above the dialog
    EXPECT_GT(DifferingPixels(*frames.back(), *plain, logo1), 100);
    EXPECT_GT(DifferingPixels(*frames.back(), *plain, logo2), 100);
}

TEST_F(RenderMarkers, DialogsGiveUpWaitingWhenTheScriptIsOver) {
    RestartWithScript("wait 100\n");
    for (int16_t team = 1; team <= 2; ++team) {
        Teams(team).PlayMode = 0;
        Teams(team).TimeOutsLeft = 1;
        SetInputDevice(team, std::make_shared<clsDirectInput>());
        InputDevice(team)->SetDevice(clsDirectInput::Keyboard);
        InputDevice(team)->SetEnabled(true);
    }
    ASSERT_TRUE(form_->ComposeFrame());
    auto plain = Copy(Back());
    int drawn = 0;
    form_->FrameDrawn = [&](int32_t) {
        // The quit dialog is drawn over the middle of the field.
        if (drawn++ == 0)
            EXPECT_GT(DifferingPixels(Back(), *plain, platform::Rect{230, 175, 410, 305}), 5000);
    };
    form_->AskQuitGame(); // ends only through N, Y, or no input being able to come
    EXPECT_FALSE(form_->QuitDialogOpen());
    EXPECT_GE(drawn, 1);
    form_->TakeTimeOut();
    EXPECT_EQ(Teams(1).TimeOutsLeft, 1);
    EXPECT_EQ(Teams(2).TimeOutsLeft, 1);
}

} // namespace
} // namespace torq
