// The page's keyboard. The page writes each keydown's event.code and event.key into
// the two fields of web_key_fields and calls web_key_down, which queues the press's
// key; the page then wakes the program's wait.
#include <emscripten.h>

#include "shared/key_queue.h"
#include "web/web_keyboard.h"
#include "web/web_keys.h"

static char key_fields[2][KEY_FIELD_SIZE];

extern "C" EMSCRIPTEN_KEEPALIVE char* web_key_fields() { return &key_fields[0][0]; }

extern "C" EMSCRIPTEN_KEEPALIVE int web_key_down(int modifiers) {
    key_fields[0][KEY_FIELD_SIZE - 1] = key_fields[1][KEY_FIELD_SIZE - 1] = '\0';
    const WebKeyPress press = web_key_press(key_fields[0], key_fields[1], modifiers);
    if (is_full_screen_press(press))
        return KEY_FULL_SCREEN;
    HostKey key = host_key_of_press(press);
    if (key.empty())
        return KEY_UNUSED;
    queue_key(std::move(key));
    return KEY_QUEUED;
}
