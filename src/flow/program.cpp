#include "flow/program.h"

#include "display/surface.h"
#include "failure/run_error.h"
#include "report/failure_report.h"
#include "screens/outline.h"
#include "screens/screen_style.h"
#include "screens/screens.h"
#include "text/screen_mode.h"

KiteDimensions kite_dimensions{};
HostKey last_key;

void prepare_screen() {
    hide_key_labels();
    clear_screen();
    set_graphics_mode(9);
    set_colours(OUTLINE_ATTRIBUTE, BACKGROUND_COLOUR);
}

void wait_any_key() {
    for (WaitKind kind = WaitKind::AnyKey; poll_key().empty(); kind = WaitKind::Again)
        wait_for_key(kind, kite_dimensions.width);
}

FinalChoice read_final_choice() {
    WaitKind kind = WaitKind::Choice;
    for (;;) {
        last_key = poll_key();
        if (last_key.empty()) {
            wait_for_key(kind, kite_dimensions.width);
            kind = WaitKind::Again;
        } else if (last_key == "R" || last_key == "r") {
            return FinalChoice::Restart;
        } else if (last_key == "E" || last_key == "e") {
            return FinalChoice::End;
        }
    }
}

// The lengths of the width typed; a length beyond the single range fails with
// "Overflow" where it is stored.
static KiteDimensions dimensions_of(float width) {
    DimensionResult result = compute_dimensions(width);
    if (result.outcome == DimensionOutcome::LengthOverflow)
        fail(OVERFLOW_ERROR, FailSite::DimensionStore);
    if (result.outcome == DimensionOutcome::TailOverflow)
        fail(OVERFLOW_ERROR, FailSite::TailStore);
    return result.dimensions;
}

// One pass: title and width, the diagram, the bridle screen, the final choice.
static FinalChoice run_pass() {
    prepare_screen();
    draw_title_screen();
    float width = ask_width();
    clear_screen();
    kite_dimensions = dimensions_of(width);
    draw_diagram_screen(kite_dimensions);
    wait_any_key();
    prepare_screen(); // clears the diagram
    draw_bridle_screen(kite_dimensions);
    return read_final_choice();
}

// The flow's state back to its start (lengths, last key, outline cursor), and the
// graphics state's.
static void restart_pass() {
    kite_dimensions = {};
    last_key.clear();
    reset_cursor();
    reset_graphics_state();
}

void run_kite_program() {
    try {
        while (run_pass() == FinalChoice::Restart)
            restart_pass();
    } catch (const RunFailure& failure) {
        report_failure(failure);
    }
    end_program();
}
