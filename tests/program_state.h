// The program's own state as at start-up, for every harness that runs the program
// more than once in one process: the tests, the fuzz targets and the benchmarks.
#pragma once

#include "display/surface.h"
#include "screens/outline.h"
#include "flow/program.h"
#include "text/screen_mode.h"
#include "text/text_cells.h"
#include "text/text_output.h"

// The mode not entered, nothing drawn, the key labels off, both cursors at their start,
// the flow's state empty. The scripted keys are left as they are.
inline void reset_program_state() {
    display = DisplaySurface{};
    key_labels_on = false;
    home_cursor();
    clear_text_cells(1, TEXT_ROWS);
    reset_cursor();
    kite_dimensions = {};
    last_key.clear();
}
