// What the web host asks of its page (page.js), through the calls of web_*.cpp.
// The page holds the canvas, the wait for a key, the sound and the end of the run.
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

// Tells the page that the program waits (`kind` as the frames tool names it), and
// sleeps until the page has queued a key.
void page_wait_for_key(const char* kind);

// The text layer's 25 rows (UTF-8, each ended by '\n') and the text cursor's row 1-25,
// for the page's screen readers; given before each wait.
void page_text_rows(const char* rows, int cursor_row);

// Sleeps for the given time; the page's keys are queued meanwhile.
void page_pause(int milliseconds);

// Plays a square tone; silent until a key has started the page's sound.
void page_beep(int hertz, int milliseconds, double level);

// The run has ended with this status: the page keeps the last picture, 640 x 350 RGBA
// pixels, to draw it itself from now on (nothing calls into a finished program), says
// so and offers to start again.
void page_run_ended(int status, const uint32_t* picture_rgba);

} // extern "C"
