// The page's keyboard: browser key presses (event.code, event.key and the modifiers) as
// the program's PC keys, as the window gives them.
#include <gtest/gtest.h>

#include <string>

#include "web/web_keys.h"
#include "../scan_codes.h"
#include "shared/pc_keys.h"
#include "text/edit_keys.h"

constexpr int NONE = 0; // no modifier held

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
    {"British pound",             "Digit3",      "£",      WEB_SHIFT, ch(0x9C)},
    {"German u umlaut",           "BracketLeft", "ü",      NONE,  ch(0x81)},
    {"not in the code page",      "KeyE",        "€",      WEB_ALT_GRAPH, ""},
    {"space",                     "Space",       " ",      NONE,  " "},
    // AltGr types its character, also when the system sends it as Ctrl+Alt.
    {"AltGr",                     "KeyQ",        "@",      WEB_ALT_GRAPH, "@"},
    {"AltGr as Ctrl+Alt",         "KeyQ",        "@",      WEB_CTRL | WEB_ALT | WEB_ALT_GRAPH, "@"},
    {"Ctrl+Alt typing a sign",    "Digit7",      "{",      WEB_CTRL | WEB_ALT, "{"},
    {"Ctrl+Alt typing a table key", "Digit8",    "[",      WEB_CTRL | WEB_ALT, "["},
    {"AltGr with an arrow",       "ArrowLeft",   "ArrowLeft", WEB_ALT_GRAPH, scan_key(SCAN_LEFT)},
    // Ctrl and Alt: the Latin letter on the key, else the key's position.
    {"Ctrl+C",                    "KeyC",        "c",      WEB_CTRL,  ch(3)},
    {"Ctrl+C, Cyrillic layout",   "KeyC",        "с",      WEB_CTRL,  ch(3)},
    {"Ctrl+A, AZERTY layout",     "KeyQ",        "a",      WEB_CTRL,  ch(1)},
    {"Ctrl+Shift+2",              "Digit2",      "@",      WEB_CTRL | WEB_SHIFT, scan_key(SCAN_CTRL_2)},
    {"Alt+X",                     "KeyX",        "x",      WEB_ALT,   scan_key(alt_letter_scan('X'))},
    {"Ctrl+Left",                 "ArrowLeft",   "ArrowLeft", WEB_CTRL, scan_key(SCAN_CTRL_LEFT)},
    // The keys that browsers keep, by Ctrl+Alt; no other Ctrl+Alt letter gives a key.
    {"second Ctrl+T",             "KeyT",        "t",      WEB_CTRL | WEB_ALT, ch(20)},
    {"second Ctrl+W",             "KeyW",        "w",      WEB_CTRL | WEB_ALT, ch(23)},
    {"second Ctrl+N",             "KeyN",        "n",      WEB_CTRL | WEB_ALT, ch(14)},
    {"second Ctrl+T, Shift held", "KeyT",        "T",      WEB_CTRL | WEB_ALT | WEB_SHIFT, ch(20)},
    {"other Ctrl+Alt letter",     "KeyA",        "a",      WEB_CTRL | WEB_ALT, ""},
    // Keys without a character, from the table.
    {"Enter",                     "Enter",       "Enter",  NONE,  ch(KEY_ENTER)},
    {"Shift+Tab",                 "Tab",         "Tab",    WEB_SHIFT, scan_key(scan_code_of("Tab", PcColumn::Shift))},
    {"Esc",                       "Escape",      "Escape", NONE,  ch(KEY_ESC)},
    {"F5",                        "F5",          "F5",     NONE,  scan_key(function_key_scan(5, PcColumn::Plain))},
    {"Ctrl+Break",                "Pause",       "Cancel", WEB_CTRL,  ctrl_break_key()},
    {"Pause alone",               "Pause",       "Pause",  NONE,  ""},
    // The keypad by position, Num Lock as on a PC.
    {"keypad 1, Num Lock",        "Numpad1",     "1",      WEB_NUM_LOCK, "1"},
    {"keypad 1",                  "Numpad1",     "End",    NONE,  scan_key(SCAN_END)},
    {"keypad 1, Shift, Num Lock", "Numpad1",     "End",    WEB_SHIFT | WEB_NUM_LOCK, scan_key(SCAN_END)},
    {"keypad 5",                  "Numpad5",     "Clear",  NONE,  ""},
    {"keypad divide",             "NumpadDivide", "/",     NONE,  "/"},
    // Presses that give nothing.
    {"dead key",                  "Quote",       "Dead",   NONE,  ""},
    {"Shift alone",               "ShiftLeft",   "Shift",  WEB_SHIFT, ""},
    {"unknown key",               "Lang1",       "HangulMode", NONE, ""},
    {"no key at all",             "",            "",       NONE,  ""},
};
// clang-format on

TEST(WebKeys, PressesAsPcKeys) {
    for (const PressCase& c : PressCases)
        EXPECT_EQ(host_key_of_press(web_key_press(c.code, c.key, c.held)), c.expected) << c.what;
}

TEST(WebKeys, AltEnterSwitchesFullScreen) {
    EXPECT_TRUE(is_full_screen_press(web_key_press("Enter", "Enter", WEB_ALT)));
    EXPECT_TRUE(is_full_screen_press(web_key_press("NumpadEnter", "Enter", WEB_ALT | WEB_SHIFT)));
    EXPECT_FALSE(is_full_screen_press(web_key_press("Enter", "Enter", NONE)));
    EXPECT_FALSE(is_full_screen_press(web_key_press("Enter", "Enter", WEB_ALT | WEB_ALT_GRAPH)));
    EXPECT_FALSE(is_full_screen_press(web_key_press("KeyE", "e", WEB_ALT)));
}
