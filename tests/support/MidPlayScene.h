#pragma once
// A match window set up for drawing on the shipped program folder, headless, with both teams
// in their uniforms placed as in the middle of a play: the offence (team 1) at the 45-yard line
// running up the field, the defence (team 2) coming down, a pass a dozen steps into its flight
// over them. The frame tests and the drawing benchmark compose this same scene.
#include "game/field/clsBall.h"
#include "game/field/clsTorqTeam.h"
#include "game/core/clsGameInfo.h"
#include "game/flow/frmMain.h"
#include "game/core/modTorqFootball.h"
#include "support/HeadlessProgram.h"

#include <memory>

namespace torq::testing {

// Starts the headless back end on the program folder and opens the match window with its
// pictures; nothing is placed yet.
inline std::unique_ptr<frmMain> OpenDrawingMatchWindow() {
    StartHeadlessOnProgramFolder();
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
    auto form = std::make_unique<frmMain>();
    form->DrawFrames = true;
    form->SetUpPresentation();
    return form;
}

inline void PlaceMidPlay() {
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

// Closes what OpenDrawingMatchWindow opened.
inline void CloseDrawingMatchWindow(std::unique_ptr<frmMain>& form) {
    form->ReleasePresentation();
    form.reset();
    StopHeadlessOnProgramFolder();
}

} // namespace torq::testing
