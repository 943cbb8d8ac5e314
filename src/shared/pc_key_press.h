// Which PC key a key press gives, for every host: the host fills in what it knows of
// the press, in the PC keyboard's names, and this one rule decides, through the PC key
// table of shared/pc_keys.h.
#pragma once

#include <string>
#include <string_view>

#include "host/host.h"

// What a host knows of one press.
struct PcKeyPress {
    std::string position; // the PC key at the key's place on a US keyboard ("A", "Kp7",
                          // "Left"); empty when the PC keyboard has none there
    std::string layout;   // the PC key of the Latin letter, digit or sign that the layout
                          // puts on the key ("A" at the place of Q on a French keyboard);
                          // empty when it is not one of the table's
    std::string typed;    // the character the press types (UTF-8), when the host has it
                          // with the press; empty when it arrives apart or there is none
    bool shift, ctrl, alt;
    bool alt_graph; // AltGr held: the press types the character on the key
    bool num_lock;
};

// The PC key named by a character: letters in capitals; empty when the table has none.
std::string pc_key_name_of_character(long character);

// Whether Alt is held as Alt, and not as part of AltGr, which some systems report as
// Alt as well.
bool alt_without_alt_graph(const PcKeyPress& press);

// Whether the press switches full screen: Alt without AltGr, and either Enter key.
bool switches_full_screen(const PcKeyPress& press);

// Whether the press types a character of AltGr's: AltGr held (with or without Alt), or
// Ctrl+Alt typing a character other than the key's own, as systems that send AltGr as
// Ctrl+Alt do.
bool is_alt_graph_press(const PcKeyPress& press);

// The PC key of a press; empty when it gives none (a modifier alone, Ctrl+Alt with a
// letter, a key the PC keyboard lacks, a character outside code page 437). AltGr types
// the character on the key. The keypad is known by its position and follows Num Lock. A
// typed character is the key, but for Ctrl and Alt; with those, and for keys that type
// none, the table gives the key of the layout's letter when it has one, else of the
// key's position, so that Ctrl and Alt combinations work on every layout.
HostKey pc_key_of_press(const PcKeyPress& press);
