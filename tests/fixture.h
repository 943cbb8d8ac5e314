// Shared set-up for tests on the core: a fresh scripted host and a screen in the
// program's colours (the 640 x 350 mode, attribute 8 on green).
#pragma once

#include <gtest/gtest.h>

#include "display/surface.h"
#include "scripted/script_host.h"
#include "program_state.h"
#include "screens/outline.h"
#include "flow/program.h"
#include "report/failure_report.h"
#include "text/screen_mode.h"
#include "text/text_output.h"

// A fresh scripted host and the program as started, before its first step.
inline void fresh_program() {
    script_reset();
    reset_program_state();
}

inline void fresh_screen() {
    fresh_program();
    set_graphics_mode(9);
    set_colours(8, 2);
}

struct ScreenTest : ::testing::Test {
    void SetUp() override { fresh_screen(); }
};

// Runs `body` and returns the exit status it ends the program with; -1 if it returns,
// -2 if it waits for a key when none is left. A failure that `body` meets is reported
// as the program reports it, at the top of its flow.
template <class Body> int exit_status_of(Body body) {
    try {
        try {
            body();
        } catch (const RunFailure& failure) {
            report_failure(failure);
        }
    } catch (const ScriptExit& end) {
        return end.status;
    } catch (const ScriptKeysEnded&) {
        return -2;
    }
    return -1;
}

// Runs the whole program from its start on the scripted keys: its exit status (as
// exit_status_of gives it) and the waits it made, named as the frames tool names them.
int run_program(const char* keys, std::string& waits);

// The number of pixels of a rectangle (inclusive bounds) that hold `attribute`.
inline int count_attribute(int x0, int y0, int x1, int y1, Attribute attribute) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            n += get_pixel(x, y) == attribute;
    return n;
}

// The text of row `row`, columns 1-80, read back from a picture's pixels: each cell is
// matched against the font's glyphs in the foreground on 0; '?' where none matches.
std::string picture_row_text(const Attribute* picture, int row);

// The same for the screen as it stands.
inline std::string screen_row_text(int row) { return picture_row_text(display.pixels.data(), row); }
