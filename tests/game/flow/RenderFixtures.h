#pragma once
// A match window set up for drawing on the shipped program folder, headless, with both teams
// in their uniforms placed as in the middle of a play: the offence running up the field, the
// defence coming down, the ball in the air over them.
#include "game/field/clsBall.h"
#include "game/field/clsTorqTeam.h"
#include "game/flow/clsGameInfo.h"
#include "game/flow/frmMain.h"
#include "game/flow/frmMainRenderState.h"
#include "game/flow/modTorqFootball.h"
#include "platform/Backend.h"
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <memory>

namespace torq::testing {

// Pixels of rect on the frame that differ from the same rect of a reference surface.
inline int DifferingPixels(const platform::Surface& a, const platform::Surface& b, const platform::Rect& r) {
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) n += a.GetPixel(x, y) != b.GetPixel(x, y);
    return n;
}

inline std::shared_ptr<platform::Surface> Copy(const platform::Surface& s) {
    auto copy = platform::Surface::Create(s.Width(), s.Height(), s.Depth());
    copy->BltFast(0, 0, s, platform::Rect{0, 0, s.Width(), s.Height()}, false);
    return copy;
}

class RenderScene : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetProgramFolder(TORQ_PROGRAM_DIR);
        platform::BackendOptions options;
        options.Kind = platform::BackendKind::Headless;
        platform::Start(options);
        ResetMatchVariables();
        CreateTeams();
        CreateBall();
        GameInfo().FieldConditions = 1;
        GameInfo().BitDepth = 16;
        GameInfo().UseSounds = true;
        GameInfo().PlayerIDType = 0;
        for (int16_t t = 1; t <= 2; ++t) {
            Teams(t).UniformBitMap = t;
            Teams(t).Logo = LoadLogoPicture(1, t);
        }
        SetUpMatchPlayers();
        form_ = std::make_unique<frmMain>();
        form_->DrawFrames = true;
        form_->SetUpPresentation();
        ASSERT_TRUE(form_->render_ && form_->render_->Ready) << "the field could not be drawn";
        PlacePlayers();
    }

    void TearDown() override {
        form_->ReleasePresentation();
        form_.reset();
        platform::Shutdown();
        platform::SetProgramFolder("");
    }

    // Offence (team 1) at the 45-yard line running up, defence (team 2) facing it.
    void PlacePlayers() {
        OffenseTeam = 1;
        DefenseTeam = 2;
        ScrimmageX = 862;
        ScrimmageY = 1500;
        for (int16_t i = 1; i <= 12; ++i) {
            clsTorqPlayer& o = Teams(1).Player(i);
            o.SetCurrentAction(11);
            o.PFrameNumber = static_cast<int16_t>(i);
            o.SetPlayer(1, 862 - 330 + 60 * (i - 1), 1530 + (i % 3) * 30);
            clsTorqPlayer& d = Teams(2).Player(i);
            d.SetCurrentAction(11);
            d.PFrameNumber = static_cast<int16_t>(13 - i);
            d.SetPlayer(5, 862 - 300 + 55 * (i - 1), 1380 - (i % 4) * 25);
        }
        BallCarrier = nullptr;
        // A pass thrown from behind the line, a dozen steps into its flight.
        clsBall& ball = Ball();
        ball.CurrentX = 880;
        ball.CurrentY = 1640;
        ball.Speed = 12;
        ball.Direction = 0;
        ball.BallOnPixel = 1500;
        ball.SendBallTo(900.0f, 1250.0f, 2);
        for (int i = 0; i < 12; ++i) ball.MoveBall(0);
        ball.BallVisible = true;
    }

    platform::Surface& Back() { return *form_->render_->View1.Surface.BackBuffer; }

    std::unique_ptr<frmMain> form_;
};

} // namespace torq::testing
