#include "text/keyboard.h"

#include "display/surface.h"
#include "shared/pc_keys.h"

HostKey poll_key() {
    HostKey key;
    if (!host_take_key(key) || key == ctrl_break_key())
        return {};
    return key;
}

void wait_for_key(WaitKind kind) { host_wait_key(kind, shown_picture()); }
