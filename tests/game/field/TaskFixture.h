#pragma once
// A small field for the computer players' tasks: both teams of twelve on known spots, a
// hand-made offence play (a pass play) and defence play, no match window but one that
// records what the players report to it.
//
// Team 1 attacks (OffenseTeam 1, DefenseTeam 2), the ball is spotted at (862, 1500) and the
// defence lines up on (862, 1490). Every player runs at PSpeed = BaseSpeed = 20 with
// strength 20; both teams are computer teams (PlayMode 2).
//
// Offence (offsets are scaled by 1.5 at the line-up):
//   slot  1..5  line, x offsets -40 -20 0 20 40, on the line; block, route 1
//   slot  6     (-40, 40)  pass route 3        slot  7  quarterback (0, 20), 5-yard drop
//   slot  8     (-200, 0)  pass route 1        slot  9  (120, 10) pass route 5
//   slot 10     (-120, 10) pass route 6        slot 11  (260, 0)  pass route 9
//   slot 12     (60, 40)   blocks the closest man (route 2)
// Defence: slots 1..4 rush from (-45..45, -10); 5..7 zone at depth 80; 8..11 man on
// their receivers; 12 deep zone.
#include "game/field/OffenseTasks.h"
#include "game/field/clsBall.h"
#include "game/field/clsTorqPlayer.h"
#include "game/field/clsTorqTeam.h"
#include "game/core/clsGameInfo.h"
#include "game/core/modTorqFootball.h"
#include "game/core/modTorqGlobals.h"
#include "game/plays/modPlay.h"
#include "platform/Rounding.h"
#include <gtest/gtest.h>
#include <vector>

namespace torq::testing {

// Records what the field actors report to the match window.
struct TaskWindow : IMatchWindow {
    std::vector<clsTorqPlayer*> tackles;
    std::vector<clsTorqPlayer*> outOfBounds;
    std::vector<std::pair<int, std::pair<int, int>>> focusMoves;
    std::vector<clsTorqPlayer*> cameraPlayers;
    int cameraBall = 0;
    bool tackleSucceeds = true;
    bool GoTackle(clsTorqPlayer& tackler) override {
        tackles.push_back(&tackler);
        return tackleSucceeds;
    }
    void Flash_OutOfBounds(clsTorqPlayer& p) override { outOfBounds.push_back(&p); }
    void BallReachedTarget(clsTorqPlayer*) override {}
    void MoveFocus(int team, int16_t x, int16_t y) override { focusMoves.push_back({team, {x, y}}); }
    void PaintTargetArrow(int, int16_t, int16_t) override {}
    void CameraFollowPlayer(clsTorqPlayer& p) override { cameraPlayers.push_back(&p); }
    void CameraFollowBall() override { ++cameraBall; }
};

inline PlayerAssignment Assign(int sx, int sy, int task, int route) {
    PlayerAssignment a;
    a.StartX = static_cast<int16_t>(sx);
    a.StartY = static_cast<int16_t>(sy);
    a.MotionX = a.StartX; // no pre-snap motion
    a.MotionY = a.StartY;
    a.Task = static_cast<int16_t>(task);
    a.Route = static_cast<int16_t>(route);
    return a;
}

inline PlayRecord FixtureOffensePlay() {
    PlayRecord r;
    r.PlayName = "Fixture pass";
    r.PlayType = 0;
    r.PlayCategory = 0;
    const int lineX[5] = {-40, -20, 0, 20, 40};
    for (int s = 1; s <= 5; ++s) r.Assignments(s) = Assign(lineX[s - 1], 0, 0, 1);
    r.Assignments(6) = Assign(-40, 40, 1, 3);
    r.Assignments(7) = Assign(0, 20, 2, 2);
    r.Assignments(8) = Assign(-200, 0, 1, 1);
    r.Assignments(9) = Assign(120, 10, 1, 5);
    r.Assignments(10) = Assign(-120, 10, 1, 6);
    r.Assignments(11) = Assign(260, 0, 1, 9);
    r.Assignments(12) = Assign(60, 40, 0, 2);
    return r;
}

inline PlayRecord FixtureDefensePlay() {
    PlayRecord r;
    r.PlayName = "Fixture defence";
    r.PlayCategory = 1;
    const int lineX[4] = {-45, -15, 15, 45};
    for (int s = 1; s <= 4; ++s) r.Assignments(s) = Assign(lineX[s - 1], -10, 2, 1);
    r.Assignments(5) = Assign(-80, -80, 1, 0);
    r.Assignments(6) = Assign(0, -80, 1, 0);
    r.Assignments(7) = Assign(80, -80, 1, 0);
    for (int s = 8; s <= 11; ++s) r.Assignments(s) = Assign(0, -60, 0, 0);
    r.Assignments(12) = Assign(0, -250, 1, 0);
    return r;
}

class TaskTest : public ::testing::Test {
protected:
    static constexpr int16_t SpotX = 862, SpotY = 1500;

    void SetUp() override {
        ResetMatchVariables();
        SetFieldSize(1725, 3102);
        RegisterMatchWindow(&window);
        RegisterFieldViews(nullptr, nullptr);
        CreateTeams();
        CreateBall();
        SetUpMatchPlayers();
        SeedRandomNumbers(20261213);
        GameInfo().PlayerIDType = 0;
        GameInfo().UseSounds = false;
        ResetAllOffenseMemory();
        OffenseTeam = 1;
        DefenseTeam = 2;
        ScrimmageX = SpotX;
        ScrimmageY = SpotY;
        DefenseX = SpotX;
        DefenseY = SpotY - 10;
        OffensePlay = FixtureOffensePlay();
        DefensePlay = FixtureDefensePlay();
        for (int t = 1; t <= 2; ++t) {
            Teams(t).PlayMode = 2;
            for (int s = 1; s <= 12; ++s) SetRatings(P(t, s));
        }
    }
    void TearDown() override {
        BallCarrier = nullptr;
        RegisterMatchWindow(nullptr);
        RegisterFieldViews(nullptr, nullptr);
    }

    static void SetRatings(clsTorqPlayer& p) {
        p.SetBaseSpeed(20);
        p.PSpeed = 20;
        p.PStrength = 20;
        p.PExcel = 15;
        p.PCatch = 20;
        p.PPassing = 20;
        p.PPassingSpeed = 30;
    }

    // A player of team t in slot s, handed out through his team.
    clsTorqPlayer& P(int t, int s) { return Teams(t).Player(static_cast<int16_t>(s)); }
    clsTorqPlayer& O(int s) { return P(OffenseTeam, s); }
    clsTorqPlayer& D(int s) { return P(DefenseTeam, s); }

    static void Place(clsTorqPlayer& p, int x, int y) { p.SetPlayer(p.PDirection(), x, y); }

    // Both units placed in formation as the formation phase does it: offence on the ball spot,
    // defence on (DefenseX, DefenseY). Defenders get their speed back to 20 afterwards (the
    // line-up draws a slow start).
    void LineUp() {
        for (int s = 1; s <= 12; ++s) {
            O(s).Index = static_cast<int16_t>(s);
            aLineUpForOffense(O(s), ScrimmageX, ScrimmageY);
        }
        for (int s = 1; s <= 12; ++s) {
            D(s).Index = static_cast<int16_t>(s);
            aLineUpForDefense(D(s), DefenseX, DefenseY);
            D(s).PSpeed = 20;
        }
    }

    // Moves the whole defence far out of the way (nobody covers, nobody is in a block box).
    void ClearDefence() {
        for (int s = 1; s <= 12; ++s) Place(D(s), 300 + s * 10, 200);
    }

    TaskWindow window;
};

} // namespace torq::testing
