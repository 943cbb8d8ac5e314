// Shared by the fuzz targets: fuzz input as keyboard keys, a fresh program state on the
// scripted host, and the checks that every run must pass.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "display/surface.h"
#include "scripted/script_host.h"
#include "program_state.h"
#include "screens/outline.h"
#include "flow/program.h"
#include "text/screen_mode.h"
#include "text/text_output.h"

// Stops the fuzzer with a message: libFuzzer saves the input that led here.
[[noreturn]] inline void fuzz_fail(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

inline void fuzz_check(bool ok, const char* what) {
    if (!ok)
        fuzz_fail(what);
}

// Decodes bytes as keys: a non-zero byte is that character code, a 0 byte and the byte
// after it are a key without a character (0, scan code); at most `limit` keys. Without
// `breaks`, Ctrl+C (3) and Ctrl+Break (0, 0) are left out.
inline std::vector<HostKey> keys_of_bytes(const uint8_t* data, size_t size, bool breaks,
                                          size_t limit) {
    std::vector<HostKey> keys;
    for (size_t i = 0; i < size && keys.size() < limit; ++i) {
        if (data[i] != 0) {
            if (breaks || data[i] != 3)
                keys.push_back(HostKey(1, static_cast<char>(data[i])));
        } else if (i + 1 < size) {
            ++i;
            if (breaks || data[i] != 0)
                keys.push_back(HostKey{'\0', static_cast<char>(data[i])});
        }
    }
    return keys;
}

// The program's state as at start-up: no keys, no mode, nothing drawn.
inline void fresh_program() {
    script_reset();
    script_keep_frames(false);
    reset_program_state();
}

// The bits of every pixel together; left out of the coverage that guides the fuzzer,
// which a loop over all 224000 pixels would swamp, and of the address checks.
__attribute__((no_sanitize("coverage", "address"))) inline unsigned all_pixel_bits() {
    unsigned bits = 0;
    for (Attribute a : display.pixels)
        bits |= a;
    return bits;
}

// Every pixel holds an attribute 0-15, the palette EGA colours, and the text cursor is
// on the screen.
inline void check_screen() {
    fuzz_check(all_pixel_bits() <= 15, "a pixel holds an attribute above 15");
    for (EgaColour c : display.palette)
        fuzz_check(c <= 63, "a palette entry holds no EGA colour");
    fuzz_check(display.foreground <= 15, "the foreground is no attribute");
    fuzz_check(text_cursor.row >= 1 && text_cursor.row <= TEXT_ROWS, "text row off the screen");
    fuzz_check(text_cursor.column >= 1 && text_cursor.column <= TEXT_COLUMNS + 1,
               "text column off the screen");
}
