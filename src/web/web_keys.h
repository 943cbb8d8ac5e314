// The page's keyboard: a browser key press as the PC key it gives the program, through
// the PC key table of shared/pc_keys.h. Plain C++, so that the native tests check it.
#pragma once

#include <string_view>

#include "host/host.h"

// What a keydown event says of a press.
struct WebKeyPress {
    std::string_view code; // event.code: the key's position, named as on a US keyboard
    std::string_view key;  // event.key: the character it types (UTF-8), or the key's name
    bool shift, ctrl, alt;
    bool alt_graph; // getModifierState("AltGraph")
    bool num_lock;  // getModifierState("NumLock")
};

// The modifier bits that the page hands over with a press (web/page_keys.js sets them,
// as web_page_constants_main.cpp writes them into the page).
enum WebModifier : int {
    WEB_SHIFT = 1,
    WEB_CTRL = 2,
    WEB_ALT = 4,
    WEB_ALT_GRAPH = 8,
    WEB_NUM_LOCK = 16,
};

// The press of these event.code and event.key texts with these modifier bits.
WebKeyPress web_key_press(std::string_view code, std::string_view key, int modifiers);

// The PC key of a press; empty when it gives none (a modifier alone, a dead key, a
// character outside code page 437). Printable characters come from the key, so that
// every layout and AltGr give the character printed on the key; keys without one and
// the Ctrl and Alt combinations come from the PC key table.
HostKey host_key_of_press(const WebKeyPress& press);

// Whether the press is Alt+Enter, which switches full screen.
bool is_full_screen_press(const WebKeyPress& press);
