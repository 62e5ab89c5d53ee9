#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>

// A 640 x 480 frame at 16 bits copied with memcpy: the yardstick for the drawing benchmarks.
static void BM_Memcpy640x480(benchmark::State& state) {
    std::vector<unsigned char> a(640 * 480 * 2, 1), b(640 * 480 * 2);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), a.size());
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Memcpy640x480);
