// The match engine without drawing: a whole headless match with one-minute quarters, played
// in this process as torqsim plays it, and one frame of a running play (the 24 players' tasks,
// the ball's flight) on the shipped plays.
#include "game/field/OffenseTasks.h"
#include "game/flow/MatchRunner.h"
#include "game/plays/modPlay.h"
#include "support/MidPlayScene.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace torq;

void BM_HeadlessMatch(benchmark::State& state) {
    platform::SetProgramFolder(TORQ_PROGRAM_DIR);
    uint32_t seed = 1;
    for (auto _ : state) {
        platform::BackendOptions backend;
        backend.Kind = platform::BackendKind::Headless;
        backend.Seed = seed;
        backend.HasSeed = true;
        platform::Start(backend);
        MatchRunOptions o;
        o.Home = "Calgary Chinooks";
        o.Visitors = "Winnipeg Voyageurs";
        o.Seed = seed++;
        o.QuarterMinutes = 1;
        const MatchReport r = RunMatch(o);
        platform::Shutdown();
        if (!r.Played) {
            state.SkipWithError(r.Error.c_str());
            break;
        }
        benchmark::DoNotOptimize(r.Frames);
    }
    platform::SetProgramFolder("");
}
BENCHMARK(BM_HeadlessMatch)->Unit(benchmark::kMillisecond);

// A pass in the air over both units: every player runs his task once and the ball moves one
// step. The scene is placed again (untimed) every few frames so that nobody runs off the field.
void BM_MatchFrame(benchmark::State& state) {
    std::unique_ptr<frmMain> form = testing::OpenDrawingMatchWindow();
    form->DrawFrames = false;
    LoadOffensePlay(PlayFilePath("Pro Curl Flood.ply"));
    LoadDefensePlay(PlayFilePath("Base Cover Three.ply"));
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 8 == 0) {
            state.PauseTiming();
            testing::PlaceMidPlay();
            PlayState = psPassInAir;
            state.ResumeTiming();
        }
        for (int16_t i = 1; i <= 12; ++i) {
            aMajorTasks(Teams(1).Player(i));
            aMajorTasks(Teams(2).Player(i));
        }
        Ball().MoveBall(2);
        benchmark::ClobberMemory();
    }
    testing::CloseDrawingMatchWindow(form);
}
BENCHMARK(BM_MatchFrame);

} // namespace
