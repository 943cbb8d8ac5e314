// The drawing work of a whole pass for a width of 30, without a window: the set-up, the
// title screen, the diagram and the bridle screen, each on a cleared screen as the
// program draws them. The width entry is left out: it waits for keys.
#include <benchmark/benchmark.h>

#include "display/surface.h"
#include "host/script_host.h"
#include "kite/outline.h"
#include "kite/program.h"
#include "screens/screens.h"

static void BM_WholePass(benchmark::State& state) {
    script_reset();
    for (auto _ : state) {
        reset_cursor();
        prepare_screen();
        draw_title_screen();
        clear_screen();
        kite_dimensions = compute_dimensions(30);
        draw_diagram_screen(kite_dimensions);
        clear_screen();
        prepare_screen();
        draw_bridle_screen(kite_dimensions);
        benchmark::ClobberMemory();
    }
    // A pass reads every outline row once; anything else means a screen went wrong.
    if (outline_cursor != OUTLINE_ROWS + 1) state.SkipWithError("the pass did not read 45 rows");
}
BENCHMARK(BM_WholePass)->Unit(benchmark::kMicrosecond);
