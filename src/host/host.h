// The host boundary: the few things the program needs from the machine it runs on.
// Three implementations exist, chosen at link time: the SDL2 window (window/) for the
// program, the scripted keyboard with an in-memory screen (scripted/) for the tests and
// the frames tool, and the web page (web/). The core calls only these functions and
// never sees SDL or the browser.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The picture's size in pixels: every host shows exactly this many, however enlarged.
constexpr int PICTURE_WIDTH = 640;
constexpr int PICTURE_HEIGHT = 350;

// The picture exactly as the core holds it: 640 x 350 attributes, row by row, and the
// displayed colour (0xRRGGBB) of each of the 16 attributes.
struct HostPicture {
    const uint8_t* attributes;
    std::array<uint32_t, 16> rgb;
};

// The displayed colour (0xRRGGBB) of the picture's pixel at x, y.
inline uint32_t picture_rgb(const HostPicture& picture, int x, int y) {
    return picture.rgb[picture.attributes[y * PICTURE_WIDTH + x] & 15];
}

// The text layer's size in cells: 80 columns, 25 rows.
constexpr int HOST_TEXT_COLUMNS = 80;
constexpr int HOST_TEXT_ROWS = 25;

// What the program shows while it waits: the picture; the text layer as characters, the
// code page 437 code last written into each of its cells, row by row (0 where nothing has
// been written since the cell was cleared: graphics drawn over a cell leave its code),
// and the row 1-25 of its cursor; and the width of the kite on the screen, the one the
// program accepted (at the diagram and the final choice; none at the prompt and in a
// report). A host that shows only pixels takes the picture alone; the page gives the
// text to screen readers and opens its building plan with the width.
struct HostScreen {
    HostPicture picture;
    const uint8_t* text_cells; // HOST_TEXT_ROWS x HOST_TEXT_COLUMNS codes
    int cursor_row;
    std::optional<float> accepted_width;
};

// Where the program begins to wait: on a new input line, at the any-key line, at the
// final choice, in a failure report. Again is every later wait within the same one (the
// next key of the same line, the next key of the final choice).
enum class WaitKind { Input, AnyKey, Choice, Report, Again };

// A key as the keyboard gives it: one character code, or 0 and a PC scan code (empty:
// no key).
// The host gives Ctrl+Break as the two bytes 0, 0.
using HostKey = std::string;

// The 14 glyph rows of a code page 437 character, top row first, most significant bit
// leftmost. Valid once the host has started.
constexpr int HOST_GLYPH_ROWS = 14;
const uint8_t* host_glyph(uint8_t code);

// Blocks until at least one key is queued, using no processor time meanwhile. Shows
// the screen first (the picture when it changed since it was last shown). Returns at
// once when a key is already queued. Closing the window ends the program here with
// status 0 (or the status given to host_failure_status).
void host_wait_key(WaitKind kind, const HostScreen& screen);

// Takes the oldest queued key without waiting; false when none is queued.
bool host_take_key(HostKey& key);

// Drops every queued key.
void host_discard_keys();

// Sleeps for the given time while the window stays responsive.
void host_pause_ms(int milliseconds);

// Sounds the short tone for a refused key; silent when there is no sound device.
void host_beep();

// A failure report has begun: from here on every end of the run, the window closed or
// the program stopped from outside, ends it with this status.
void host_failure_status(int status);

// The program leaves the screen: the window closes (hosts without one do nothing).
void host_close_window();

// Ends the program with the given status: the process (the page: its run, whose last
// picture stays shown). Never returns.
[[noreturn]] void host_exit(int status);
