#pragma once
// A recording match window and view, and a clean field for each test.
#include "game/field/clsBall.h"
#include "game/field/clsTorqPlayer.h"
#include "game/field/clsTorqTeam.h"
#include "game/core/clsGameInfo.h"
#include "game/core/modTorqFootball.h"
#include "game/core/modTorqGlobals.h"
#include "game/plays/modPlay.h"
#include <gtest/gtest.h>
#include <vector>

namespace torq::testing {

struct RecordingWindow : IMatchWindow {
    std::vector<clsTorqPlayer*> outOfBounds;
    int ballArrivals = 0;
    std::vector<std::pair<int, std::pair<int, int>>> focusMoves;
    int arrowPaints = 0;
    bool GoTackle(clsTorqPlayer&) override { return true; }
    void Flash_OutOfBounds(clsTorqPlayer& p) override { outOfBounds.push_back(&p); }
    void BallReachedTarget(clsTorqPlayer*) override { ++ballArrivals; }
    void MoveFocus(int team, int16_t x, int16_t y) override { focusMoves.push_back({team, {x, y}}); }
    void PaintTargetArrow(int, int16_t, int16_t) override { ++arrowPaints; }
    void CameraFollowPlayer(clsTorqPlayer&) override {}
    void CameraFollowBall() override {}
};

struct FixedView : IFieldView {
    int16_t x = 0, y = 0;
    DrawList list;
    std::shared_ptr<platform::Surface> back;
    int centred = 0;
    int16_t ViewX() const override { return x; }
    int16_t ViewY() const override { return y; }
    DrawList& Draws() override { return list; }
    std::shared_ptr<platform::Surface> BackBuffer() override { return back; }
    void CentreOn(int16_t, int16_t) override { ++centred; }
};

// Both teams with twelve players each, the match variables at their start, no window.
class FieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetMatchVariables();
        SetFieldSize(1725, 3102);
        RegisterMatchWindow(&window);
        RegisterFieldViews(nullptr, nullptr);
        CreateTeams();
        CreateBall();
        SetUpMatchPlayers();
        SeedRandomNumbers(12345);
        GameInfo().PlayerIDType = 0;
        GameInfo().UseSounds = false;
    }
    void TearDown() override {
        RegisterMatchWindow(nullptr);
        RegisterFieldViews(nullptr, nullptr);
    }
    // A player of team t in slot s, handed out through the team (so it hears his reports).
    clsTorqPlayer& P(int t, int s) { return Teams(t).Player(static_cast<int16_t>(s)); }
    static void Place(clsTorqPlayer& p, int x, int y, int speed) {
        p.SetPCurrentX(x);
        p.SetPCurrentY(y);
        p.PSpeed = static_cast<int16_t>(speed);
    }
    RecordingWindow window;
};

} // namespace torq::testing
