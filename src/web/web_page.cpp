// The web host's calls into its page. The page gives itself to the module as
// Module.kitePage when it starts a run (page.js).
#include "web/web_page.h"

#include <emscripten.h>

// clang-format off
EM_JS(int, page_canvas_width, (), { return Module.kitePage.canvas.width; });
EM_JS(int, page_canvas_height, (), { return Module.kitePage.canvas.height; });

EM_JS(void, page_put_image, (const uint32_t* rgba, int width, int rows, int top), {
    Module.kitePage.putImage(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * rows * 4),
                             width, rows, top);
});

// The two that sleep: Asyncify saves the program's stack, and resumes it when the
// promise is kept. They are listed as ASYNCIFY_IMPORTS in src/web/CMakeLists.txt.
EM_JS(void, page_wait_for_key, (const char* kind), {
    return Asyncify.handleAsync(() => Module.kitePage.waitForKey(UTF8ToString(kind)));
});

EM_JS(void, page_text_rows, (const char* rows, int cursor_row), {
    Module.kitePage.textRows(UTF8ToString(rows), cursor_row);
});

EM_JS(void, page_pause, (int milliseconds), {
    return Asyncify.handleAsync(() => new Promise(resolve => setTimeout(resolve, milliseconds)));
});

EM_JS(void, page_beep, (int hertz, int milliseconds, double level), {
    Module.kitePage.beep(hertz, milliseconds, level);
});

EM_JS(void, page_run_ended, (int status, const uint32_t* picture_rgba), {
    Module.kitePage.runEnded(status, new Uint8ClampedArray(HEAPU8.buffer, picture_rgba,
                                                           640 * 350 * 4).slice());
});
// clang-format on
