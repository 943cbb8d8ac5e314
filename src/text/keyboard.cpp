/*
 * Passes host keys to the text code, and hands the host the current screen whenever it waits.
 */
#include "text/keyboard.h"

#include "display/surface.h"
#include "shared/pc_keys.h"
#include "text/text_cells.h"
#include "text/text_output.h"

HostKey poll_key() {
    HostKey key;
    // Ctrl+Break reads as no key, even when another key is queued behind it.
    if (!host_take_key(key) || key == ctrl_break_key())
        return {};
    return key;
}

void wait_for_key(WaitKind kind, std::optional<float> accepted_width) {
    host_wait_key(kind, {shown_picture(), text_cell_codes(), text_cursor.row, accepted_width});
}
