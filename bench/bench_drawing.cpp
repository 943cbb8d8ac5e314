// Drawing speed: the whole-screen flood fill beside a plain memset of the same bytes,
// the program's five ellipses and its 45 outline rows.
#include <benchmark/benchmark.h>

#include <cstring>

#include "display/draw.h"
#include "scripted/script_host.h"
#include "screens/outline.h"
#include "text/screen_mode.h"

static void enter_graphics_mode() {
    script_reset();
    set_graphics_mode(9);
    clear_screen();
}

// Each pass paints every pixel: the paint alternates, so no run is ever unchanged.
static void BM_FullScreenFill(benchmark::State& state) {
    enter_graphics_mode();
    int paint = 12;
    for (auto _ : state) {
        flood_fill(320, 175, paint, 8);
        paint = paint == 12 ? 13 : 12;
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * SCREEN_WIDTH * SCREEN_HEIGHT);
}
BENCHMARK(BM_FullScreenFill);

static void BM_FullScreenMemset(benchmark::State& state) {
    enter_graphics_mode();
    int paint = 12;
    for (auto _ : state) {
        std::memset(display.pixels.data(), paint, SCREEN_WIDTH * SCREEN_HEIGHT);
        paint = paint == 12 ? 13 : 12;
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * SCREEN_WIDTH * SCREEN_HEIGHT);
}
BENCHMARK(BM_FullScreenMemset);

struct BenchEllipse {
    int cx, cy;
    float radius, aspect;
};

// The title screen's port, the diagram's port and the three balloons.
constexpr BenchEllipse ProgramEllipses[] = {
    {500, 218, 4, 0.9f},  {290, 164, 30, 0.7f}, {399, 49, 28, 0.5f},
    {200, 216, 28, 0.6f}, {428, 133, 20, 0.7f},
};

static void BM_ProgramEllipse(benchmark::State& state) {
    enter_graphics_mode();
    const BenchEllipse& e = ProgramEllipses[state.range(0)];
    for (auto _ : state) {
        draw_ellipse(e.cx, e.cy, e.radius, 8, e.aspect);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ProgramEllipse)->DenseRange(0, 4);

static void BM_OutlineRows(benchmark::State& state) {
    enter_graphics_mode();
    for (auto _ : state) {
        reset_cursor();
        draw_outline_run(OUTLINE_ROWS);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_OutlineRows);

BENCHMARK_MAIN();
