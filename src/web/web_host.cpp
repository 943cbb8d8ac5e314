// The page's side of the host boundary: waits sleep (through Asyncify) until the page
// queues a key, using no processor time meanwhile; the end tells the page.
#include <emscripten.h>

#include "shared/beep_tone.h"
#include "host/host.h"
#include "shared/key_queue.h"
#include "shared/wait_kind_name.h"
#include "web/web_canvas.h"
#include "web/web_page.h"
#include "web/web_text.h"

void host_wait_key(WaitKind kind, const HostScreen& screen) {
    show_picture(screen);
    hand_text(screen);
    while (!key_queued())
        page_wait_for_key(wait_kind_name(kind));
}

bool host_take_key(HostKey& key) { return take_queued_key(key); }

void host_discard_keys() { clear_queued_keys(); }

void host_pause_ms(int milliseconds) { page_pause(milliseconds > 0 ? milliseconds : 0); }

void host_beep() { page_beep(BEEP_HERTZ, BEEP_MS, BEEP_LEVEL / 32767.0); }

// The page cannot be closed under a report the way a window can: the report's key ends
// the run with the report's status, given to host_exit.
void host_failure_status(int) {}

// The last picture stays on the canvas, under the page's message of the end.
void host_close_window() {}

// The page hears of the end; then the program stops where it is, but its module stays
// alive (no exit of the runtime), so that the page can still have the last picture drawn
// at a new size by the same scaler. A new run is a new module.
void host_exit(int status) {
    page_run_ended(status);
    emscripten_exit_with_live_runtime();
}
