#include "fixture.h"

#include <cstring>

#include "host/host.h"
#include "shared/wait_kind_name.h"

// Matches one cell of a 640 x 350 picture against every glyph: `ink` pixels where the
// glyph has bits, 0 elsewhere.
static int cell_code(const Attribute* picture, Attribute ink, int row, int column) {
    int x0 = (column - 1) * CELL_WIDTH, y0 = (row - 1) * CELL_HEIGHT;
    uint8_t bits[CELL_HEIGHT];
    for (int gy = 0; gy < CELL_HEIGHT; ++gy) {
        bits[gy] = 0;
        for (int gx = 0; gx < CELL_WIDTH; ++gx) {
            Attribute a = picture[(y0 + gy) * SCREEN_WIDTH + x0 + gx];
            if (a != 0 && a != ink)
                return -1;
            if (a != 0)
                bits[gy] |= 0x80 >> gx;
        }
    }
    // Prefer printable ASCII, so a blank cell reads as a space rather than code 0.
    for (int pass = 0; pass < 2; ++pass)
        for (int code = 0; code < 256; ++code) {
            bool ascii = code >= 32 && code < 127;
            if (ascii == (pass == 0) && std::memcmp(host_glyph(code), bits, CELL_HEIGHT) == 0)
                return code;
        }
    return -1;
}

int run_program(const char* keys, std::string& waits) {
    fresh_program();
    EXPECT_TRUE(script_type(keys)) << keys;
    int status = exit_status_of([] { run_kite_program(); });
    for (const ScriptFrame& frame : script_frames())
        waits += std::string(waits.empty() ? "" : " ") + wait_kind_name(frame.kind);
    return status;
}

std::string picture_row_text(const Attribute* picture, int row) {
    std::string text;
    for (int column = 1; column <= TEXT_COLUMNS; ++column) {
        int code = cell_code(picture, display.foreground, row, column);
        text += code < 0 ? '?' : static_cast<char>(code);
    }
    return text;
}
