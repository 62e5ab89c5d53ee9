// Composing one match frame on the back buffer (not shown): the field view, 24 players in
// their uniforms sorted by depth, the ball in the air with its shadow and target marker. A
// mid-play frame of the shipped program folder, on the headless back end.
#include "support/MidPlayScene.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace torq;

void BM_RenderPlayFrame(benchmark::State& state) {
    std::unique_ptr<frmMain> form = testing::OpenDrawingMatchWindow();
    testing::PlaceMidPlay();
    if (!form->ComposeFrame()) {
        state.SkipWithError("the shipped field could not be drawn");
        return;
    }
    for (auto _ : state) {
        form->ComposeFrame();
        benchmark::ClobberMemory();
    }
    testing::CloseDrawingMatchWindow(form);
}
BENCHMARK(BM_RenderPlayFrame);

} // namespace
