// What the web host asks of its page (the page's scripts, page_*.js), through the calls of
// web_*.cpp. The page holds the canvas, the wait for a key, the sound and the end of the
// run; it shows what it is handed here and nothing it works out itself.
#pragma once

#include <cstdint>

// Defined in JavaScript (EM_JS), hence with C linkage.
extern "C" {

// The canvas's size in device pixels.
int page_canvas_width();
int page_canvas_height();

// Puts `rows` rows of `width` RGBA pixels on the canvas from its row `top` down, with one
// putImageData.
void page_put_image(const uint32_t* rgba, int width, int rows, int top);

// Where the picture stands on the canvas, in device pixels, by the sharp scaler's rule:
// its frame (the largest 4:3 area, centred) and the canvas rows [row_top, row_bottom)
// that show the text cursor's row; for the page's typing field over the prompt.
void page_place_picture(int x, int y, int width, int height, int row_top, int row_bottom);

// The text layer's 25 rows (UTF-8, each ended by '\n'), for the page's screen readers,
// and the width the program last accepted (none when `has_width` is 0), for its building
// plan; given before each wait.
void page_show_text(const char* rows, int has_width, double width);

// Tells the page that the program waits (`kind` as the frames tool names it), and
// sleeps until the page has queued a key.
void page_wait_for_key(const char* kind);

// Sleeps for the given time; the page's keys are queued meanwhile.
void page_pause(int milliseconds);

// Plays a square tone; silent until a key has started the page's sound.
void page_beep(int hertz, int milliseconds, double level);

// The run has ended with this status: the page says so and offers to start again. The
// ended run's module stays, so that the page can still have its last picture drawn again
// at a new size (web_redraw).
void page_run_ended(int status);

} // extern "C"
