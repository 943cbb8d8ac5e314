// Scaling speed: the sharp scaler beside the plain two steps it reproduces (the
// enlarged picture built, then smoothed with doubles), on a random picture, at a 4:3
// window and a larger one; and on the title screen at the page's 1024 x 768 canvas, the
// picture of its first frame. The scaler's tables are worked out on the first pass only,
// as when a window keeps its size.
#include <benchmark/benchmark.h>

#include <vector>

#include "flow/program.h"
#include "program_state.h"
#include "scale_reference.h"
#include "scripted/script_host.h"

static void BM_SharpScale(benchmark::State& state) {
    const OwnedPicture picture = random_picture(1);
    const int width = int(state.range(0)), height = int(state.range(1));
    std::vector<uint32_t> out(size_t(width) * height);
    for (auto _ : state) {
        sharp_scale(host_picture(picture), out.data(), width, height, width);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SharpScale)->Args({1280, 960})->Args({1920, 1440})->Unit(benchmark::kMicrosecond);

static void BM_SharpScaleTitle(benchmark::State& state) {
    script_reset();
    reset_program_state();
    try {
        run_kite_program(); // no keys: the run stops at its first wait, the title screen
    } catch (const ScriptKeysEnded&) {
    }
    const ScriptFrame& title = script_frames().front();
    const HostPicture picture{title.attributes.data(), title.rgb};
    std::vector<uint32_t> out(1024 * 768);
    for (auto _ : state) {
        sharp_scale(picture, out.data(), 1024, 768, 1024, PixelLayout::RgbaBytes);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SharpScaleTitle)->Unit(benchmark::kMicrosecond);

static void BM_PlainTwoSteps(benchmark::State& state) {
    const OwnedPicture picture = random_picture(1);
    const int width = int(state.range(0)), height = int(state.range(1));
    for (auto _ : state) {
        std::vector<uint32_t> out = reference_scale(host_picture(picture), width, height);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_PlainTwoSteps)->Args({1280, 960})->Args({1920, 1440})->Unit(benchmark::kMicrosecond);
