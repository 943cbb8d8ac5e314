// The program: starts the window and the font, then runs the kite calculator.
#include <cstdio>
#include <new>
#include <string>

#include "shared/font.h"
#include "window/sdl_start.h"
#include "flow/program.h"

// Start-up failures end the program at once with one line on standard error.
static int start_up_failure(const std::string& error) {
    std::fprintf(stderr, "tessary-kite: %s\n", error.c_str());
    return 1;
}

int main() {
    try {
        std::string error;
        if (!load_font(error)) return start_up_failure(error);
        if (!start_window(error)) return start_up_failure(error);
        run_kite_program();
    } catch (const std::bad_alloc&) {
        return start_up_failure("not enough memory to run");
    }
}
