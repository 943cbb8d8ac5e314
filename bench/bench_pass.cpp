// A whole pass for a width of 30 without a window: the program's own flow on scripted
// keys, from the title screen through the width entry, the diagram and the bridle
// screen to the final E. Frames are not kept, so the drawing and the editing dominate.
#include <benchmark/benchmark.h>

#include "scripted/script_host.h"
#include "program_state.h"

static void BM_WholePass(benchmark::State& state) {
    for (auto _ : state) {
        script_reset();
        script_keep_frames(false);
        script_type("30{Enter}xe");
        reset_program_state();
        try {
            run_kite_program();
        } catch (const ScriptExit& end) {
            if (end.status != 0) state.SkipWithError("the pass did not end with E");
        }
        // A pass reads every outline row once; anything else means a screen went wrong.
        if (outline_cursor != OUTLINE_ROWS + 1) state.SkipWithError("the pass did not read 45 rows");
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_WholePass)->Unit(benchmark::kMicrosecond);
