// The one rule for which PC key a press gives, as the window and the page fill in the
// facts of a press: position, the layout's letter, the typed character, the modifiers.
#include <gtest/gtest.h>

#include <string>

#include "shared/pc_key_press.h"
#include "scan_codes.h"
#include "shared/pc_keys.h"
#include "text/edit_keys.h"

enum Held : int { NONE = 0, SHIFT = 1, CTRL = 2, ALT = 4, ALT_GRAPH = 8, NUM_LOCK = 16 };

struct PressCase {
    const char* what;
    const char* position;
    const char* layout;
    const char* typed;
    int held;
    std::string expected;
};

static std::string ch(int code) { return std::string(1, static_cast<char>(code)); }

// clang-format off
static const PressCase PressCases[] = {
    // AltGr types the character on the key, however the system reports it.
    {"AltGr alone",                  "Q", "Q", "@", ALT_GRAPH,             "@"},
    {"AltGr with Alt",               "Q", "Q", "@", ALT_GRAPH | ALT,       "@"},
    {"AltGr as Ctrl+Alt",            "Q", "Q", "@", CTRL | ALT,            "@"},
    {"AltGr as Ctrl+Alt, flagged",   "Q", "Q", "@", CTRL | ALT | ALT_GRAPH, "@"},
    {"AltGr as Ctrl+Alt, table key", "8", "8", "[", CTRL | ALT,            "["},
    {"AltGr, text arriving apart",   "Q", "Q", "",  ALT_GRAPH | ALT,       ""},
    {"AltGr with Ctrl",              "2", "2", "²", ALT_GRAPH | CTRL,      ch(0xFD)},
    {"AltGr outside the code page",  "E", "E", "€", ALT_GRAPH,             ""},
    {"AltGr with an arrow",          "Left", "Left", "", ALT_GRAPH,         scan_key(SCAN_LEFT)},
    // Ctrl+Alt with the key's own letter, or text arriving apart, gives nothing.
    {"Ctrl+Alt, its own letter",     "A", "A", "a", CTRL | ALT,            ""},
    {"Ctrl+Alt, text apart",         "A", "A", "",  CTRL | ALT,            ""},
    // A typed character is the key; with Ctrl or Alt, the layout's letter, else the place.
    {"typed letter",                 "Q", "A", "a", NONE,                  "a"},
    {"typed with Shift",             "3", "",  "£", SHIFT,                ch(0x9C)},
    {"letter typed apart",           "A", "A", "",  NONE,                  ""},
    {"Ctrl, layout's letter",        "Q", "A", "a", CTRL,                  ch(1)},
    {"Ctrl, non-Latin layout",       "C", "",  "с", CTRL,                  ch(3)},
    {"Alt, layout's letter",         "Y", "Z", "z", ALT,                   scan_key(alt_letter_scan('Z'))},
    {"Alt, non-Latin layout",        "X", "",  "",  ALT,                   scan_key(alt_letter_scan('X'))},
    {"Shift+Tab",                    "Tab", "Tab", "", SHIFT,              scan_key(scan_code_of("Tab", PcColumn::Shift))},
    {"Ctrl+Break",                   "Break", "Break", "", CTRL,           ctrl_break_key()},
    // The keypad by its place, whatever the layout or the typed text say; Num Lock as on a PC.
    {"keypad 7",                     "Kp7", "Home", "", NONE,              scan_key(SCAN_HOME)},
    {"keypad 7, Num Lock",           "Kp7", "",  "7", NUM_LOCK,            "7"},
    {"keypad 7, Num Lock, Shift",    "Kp7", "",  "",  NUM_LOCK | SHIFT,    scan_key(SCAN_HOME)},
    {"keypad 7, Num Lock, Ctrl",     "Kp7", "",  "",  NUM_LOCK | CTRL,     scan_key(SCAN_CTRL_HOME)},
    // Presses that give nothing.
    {"no such key",                  "",  "",  "",  NONE,                  ""},
    {"Pause alone",                  "Break", "Break", "", NONE,           ""},
};
// clang-format on

TEST(PcKeyPress, OneRuleForEveryHost) {
    for (const PressCase& c : PressCases) {
        const PcKeyPress press{c.position,
                               c.layout,
                               c.typed,
                               (c.held & SHIFT) != 0,
                               (c.held & CTRL) != 0,
                               (c.held & ALT) != 0,
                               (c.held & ALT_GRAPH) != 0,
                               (c.held & NUM_LOCK) != 0};
        EXPECT_EQ(pc_key_of_press(press), c.expected) << c.what;
    }
}
