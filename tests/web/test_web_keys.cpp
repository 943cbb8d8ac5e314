// The page's keyboard: browser key presses (event.code, event.key and the modifiers) as
// the program's PC keys, as the window gives them.
#include <gtest/gtest.h>

#include <string>

#include "host/web_keys.h"
#include "text/pc_keys.h"

enum Held : int { NONE = 0, SHIFT = 1, CTRL = 2, ALT = 4, ALT_GRAPH = 8, NUM_LOCK = 16 };

static WebKeyPress press(const char* code, const char* key, int held) {
    return {code,
            key,
            (held & SHIFT) != 0,
            (held & CTRL) != 0,
            (held & ALT) != 0,
            (held & ALT_GRAPH) != 0,
            (held & NUM_LOCK) != 0};
}

static std::string ch(int code) { return std::string(1, static_cast<char>(code)); }

struct PressCase {
    const char* what;
    const char* code;
    const char* key;
    int held;
    std::string expected;
};

// clang-format off
static const PressCase PressCases[] = {
    // Characters come from event.key, through code page 437, on every layout.
    {"digit",                     "Digit3",      "3",      NONE,  "3"},
    {"French e acute",            "Digit2",      "é",      NONE,  ch(0x82)},
    {"British pound",             "Digit3",      "£",      SHIFT, ch(0x9C)},
    {"German u umlaut",           "BracketLeft", "ü",      NONE,  ch(0x81)},
    {"not in the code page",      "KeyE",        "€",      ALT_GRAPH, ""},
    {"space",                     "Space",       " ",      NONE,  " "},
    // AltGr types its character, also when the system sends it as Ctrl+Alt.
    {"AltGr",                     "KeyQ",        "@",      ALT_GRAPH, "@"},
    {"AltGr as Ctrl+Alt",         "KeyQ",        "@",      CTRL | ALT | ALT_GRAPH, "@"},
    {"Ctrl+Alt typing a sign",    "Digit7",      "{",      CTRL | ALT, "{"},
    {"AltGr with an arrow",       "ArrowLeft",   "ArrowLeft", ALT_GRAPH, scan_key(SCAN_LEFT)},
    // Ctrl and Alt: the Latin letter on the key, else the key's position.
    {"Ctrl+C",                    "KeyC",        "c",      CTRL,  ch(3)},
    {"Ctrl+C, Cyrillic layout",   "KeyC",        "с",      CTRL,  ch(3)},
    {"Ctrl+A, AZERTY layout",     "KeyQ",        "a",      CTRL,  ch(1)},
    {"Ctrl+Shift+2",              "Digit2",      "@",      CTRL | SHIFT, scan_key(SCAN_CTRL_2)},
    {"Alt+X",                     "KeyX",        "x",      ALT,   scan_key(alt_letter_scan('X'))},
    {"Ctrl+Left",                 "ArrowLeft",   "ArrowLeft", CTRL, scan_key(SCAN_CTRL_LEFT)},
    // The keys that browsers keep, by Ctrl+Alt; no other Ctrl+Alt letter gives a key.
    {"second Ctrl+T",             "KeyT",        "t",      CTRL | ALT, ch(20)},
    {"second Ctrl+W",             "KeyW",        "w",      CTRL | ALT, ch(23)},
    {"second Ctrl+N",             "KeyN",        "n",      CTRL | ALT, ch(14)},
    {"second Ctrl+T, Shift held", "KeyT",        "T",      CTRL | ALT | SHIFT, ch(20)},
    {"other Ctrl+Alt letter",     "KeyA",        "a",      CTRL | ALT, ""},
    // Keys without a character, from the table.
    {"Enter",                     "Enter",       "Enter",  NONE,  ch(KEY_ENTER)},
    {"Shift+Tab",                 "Tab",         "Tab",    SHIFT, scan_key(scan_code_of("Tab", PcColumn::Shift))},
    {"Esc",                       "Escape",      "Escape", NONE,  ch(KEY_ESC)},
    {"F5",                        "F5",          "F5",     NONE,  scan_key(function_key_scan(5, PcColumn::Plain))},
    {"Ctrl+Break",                "Pause",       "Cancel", CTRL,  ctrl_break_key()},
    {"Pause alone",               "Pause",       "Pause",  NONE,  ""},
    // The keypad by position, Num Lock as on a PC.
    {"keypad 1, Num Lock",        "Numpad1",     "1",      NUM_LOCK, "1"},
    {"keypad 1",                  "Numpad1",     "End",    NONE,  scan_key(SCAN_END)},
    {"keypad 1, Shift, Num Lock", "Numpad1",     "End",    SHIFT | NUM_LOCK, scan_key(SCAN_END)},
    {"keypad 5",                  "Numpad5",     "Clear",  NONE,  ""},
    {"keypad divide",             "NumpadDivide", "/",     NONE,  "/"},
    // Presses that give nothing.
    {"dead key",                  "Quote",       "Dead",   NONE,  ""},
    {"Shift alone",               "ShiftLeft",   "Shift",  SHIFT, ""},
    {"unknown key",               "Lang1",       "HangulMode", NONE, ""},
};
// clang-format on

TEST(WebKeys, PressesAsPcKeys) {
    for (const PressCase& c : PressCases)
        EXPECT_EQ(host_key_of_press(press(c.code, c.key, c.held)), c.expected) << c.what;
}

TEST(WebKeys, AltEnterSwitchesFullScreen) {
    EXPECT_TRUE(is_full_screen_press(press("Enter", "Enter", ALT)));
    EXPECT_TRUE(is_full_screen_press(press("NumpadEnter", "Enter", ALT | SHIFT)));
    EXPECT_FALSE(is_full_screen_press(press("Enter", "Enter", NONE)));
    EXPECT_FALSE(is_full_screen_press(press("Enter", "Enter", ALT | ALT_GRAPH)));
    EXPECT_FALSE(is_full_screen_press(press("KeyE", "e", ALT)));
}
