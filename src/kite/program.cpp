/*
 * Repeats a pass of title, width, diagram, bridle screen and final choice until the user chooses
 * to end. The lengths worked out in a pass stay in a global that both drawing screens read.
 */
#include "kite/program.h"

#include "display/surface.h"
#include "runtime/run_error.h"
#include "screens/screens.h"

KiteDimensions kite_dimensions{};
KeyText last_key;

void prepare_screen() {
    hide_key_labels();
    clear_screen();
    set_graphics_mode(9);
    set_colours(8, 2);
}

void wait_any_key() {
    // Polls before waiting, so a key already queued ends the loop at once. That key is dropped and
    // last_key keeps its value.
    for (WaitKind kind = WaitKind::AnyKey; poll_key().empty(); kind = WaitKind::Again)
        wait_for_key(kind);
}

FinalChoice read_final_choice() {
    WaitKind kind = WaitKind::Choice;
    for (;;) {
        // Any other key is passed over: the loop polls again and waits only once a poll comes back
        // empty.
        last_key = poll_key();
        if (last_key.empty()) {
            wait_for_key(kind);
            kind = WaitKind::Again;
        } else if (last_key == "R" || last_key == "r") {
            return FinalChoice::Restart;
        } else if (last_key == "E" || last_key == "e") {
            return FinalChoice::End;
        }
    }
}

// One pass: title and width, the diagram, the bridle screen, the final choice.
static FinalChoice run_pass() {
    prepare_screen();
    draw_title_screen();
    float width = ask_width();
    clear_screen();
    kite_dimensions = compute_dimensions(width);
    draw_diagram_screen(kite_dimensions);
    wait_any_key();
    clear_screen();
    prepare_screen();
    draw_bridle_screen(kite_dimensions);
    return read_final_choice();
}

void run_kite_program() {
    while (run_pass() == FinalChoice::Restart)
        restart_program();
    end_program();
}
