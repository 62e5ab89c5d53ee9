// Composing one match frame on the back buffer (not shown): the field view, 24 players in
// their uniforms sorted by depth, the ball in the air with its shadow and target marker. A
// mid-play frame of the shipped program folder, on the headless back end.
#include "game/field/clsBall.h"
#include "game/field/clsTorqTeam.h"
#include "game/flow/clsGameInfo.h"
#include "game/flow/frmMain.h"
#include "game/flow/modTorqFootball.h"
#include "platform/Backend.h"
#include "platform/Files.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace torq;

std::unique_ptr<frmMain> MidPlayFrame() {
    platform::SetProgramFolder(TORQ_PROGRAM_DIR);
    platform::BackendOptions options;
    options.Kind = platform::BackendKind::Headless;
    platform::Start(options);
    ResetMatchVariables();
    CreateTeams();
    CreateBall();
    GameInfo().FieldConditions = 1;
    GameInfo().BitDepth = 16;
    for (int16_t t = 1; t <= 2; ++t) {
        Teams(t).UniformBitMap = t;
        Teams(t).Logo = LoadLogoPicture(1, t);
    }
    SetUpMatchPlayers();
    auto form = std::make_unique<frmMain>();
    form->DrawFrames = true;
    form->SetUpPresentation();
    OffenseTeam = 1;
    DefenseTeam = 2;
    for (int16_t i = 1; i <= 12; ++i) {
        clsTorqPlayer& o = Teams(1).Player(i);
        o.SetCurrentAction(11);
        o.PFrameNumber = i;
        o.SetPlayer(1, 532 + 60 * (i - 1), 1530 + (i % 3) * 30);
        clsTorqPlayer& d = Teams(2).Player(i);
        d.SetCurrentAction(11);
        d.PFrameNumber = static_cast<int16_t>(13 - i);
        d.SetPlayer(5, 562 + 55 * (i - 1), 1380 - (i % 4) * 25);
    }
    clsBall& ball = Ball();
    ball.CurrentX = 880;
    ball.CurrentY = 1640;
    ball.Speed = 12;
    ball.Direction = 0;
    ball.BallOnPixel = 1500;
    ball.SendBallTo(900.0f, 1250.0f, 2);
    for (int i = 0; i < 12; ++i) ball.MoveBall(0);
    ball.BallVisible = true;
    return form;
}

void BM_RenderPlayFrame(benchmark::State& state) {
    std::unique_ptr<frmMain> form = MidPlayFrame();
    if (!form->ComposeFrame()) {
        state.SkipWithError("the shipped field could not be drawn");
        return;
    }
    for (auto _ : state) {
        form->ComposeFrame();
        benchmark::ClobberMemory();
    }
    form->ReleasePresentation();
    form.reset();
    platform::Shutdown();
}
BENCHMARK(BM_RenderPlayFrame);

} // namespace
