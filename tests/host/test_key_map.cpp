// The window's keyboard: SDL key presses and typed text as the program's PC keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/key_queue.h"
#include "window/sdl_keys.h"
#include "../scan_codes.h"
#include "shared/pc_keys.h"
#include "text/edit_keys.h"

// Builds SDL key presses by hand and checks which keys the window's keyboard code makes of them.
// The KeyMap tests pass one SDL_Keysym, made by press or by hand, straight to host_key_of or
// is_full_screen_key, without events. The KeyQueue tests push presses and text into SDL's event
// queue, drain it through queue_key_event and compare the keys taken out. The order of pushing
// matters there, because a press peeks at the next pending event to find its own text.
static SDL_Keysym press(SDL_Keycode key, uint16_t modifiers = KMOD_NONE) {
    SDL_Keysym keysym{};
    // Keys without a character have a key code that is their scancode plus the mask bit, so
    // clearing the bit gives the position. Character keys are looked up in SDL's key map; if that
    // finds no position, position_of falls back to the key code.
    keysym.scancode = (key & SDLK_SCANCODE_MASK) != 0
                          ? static_cast<SDL_Scancode>(key & ~SDLK_SCANCODE_MASK)
                          : SDL_GetScancodeFromKey(key);
    keysym.sym = key;
    keysym.mod = modifiers;
    return keysym;
}

// The cast keeps the byte of codes above 127, such as 0x90, so the result equals the one-character
// keys that queue_text makes.
static std::string ch(int code) {
    return std::string(1, static_cast<char>(code));
}

// One press and the bytes it must give; an empty `expected` means that the press itself gives no
// key.
struct KeyCase {
    SDL_Keycode key;
    uint16_t modifiers;
    std::string expected;
};

TEST(KeyMap, KeysOfTheTable) {
    // Zero bytes need care here: "" is no key, while two zero bytes are one, so such keys are
    // built by length or from a character list. The keypad 7 rows show Shift undoing Num Lock:
    // either alone gives the digit, both or neither give Home.
    const KeyCase cases[] = {
        {SDLK_RETURN, KMOD_NONE, ch(13)},
        {SDLK_RETURN, KMOD_LCTRL, ch(10)},
        {SDLK_RETURN, KMOD_LALT, ""}, // the window's full-screen switch
        {SDLK_BACKSPACE, KMOD_NONE, ch(8)},
        {SDLK_TAB, KMOD_NONE, ch(9)},
        {SDLK_TAB, KMOD_LSHIFT, scan_key(15)},
        {SDLK_ESCAPE, KMOD_NONE, ch(27)},
        {SDLK_LEFTBRACKET, KMOD_LCTRL, ch(27)},
        {SDLK_BACKSLASH, KMOD_RCTRL, ch(28)},
        {SDLK_RIGHTBRACKET, KMOD_LCTRL, ch(29)},
        {SDLK_2, KMOD_LCTRL, std::string{'\0', '\x03'}},
        {SDLK_PAUSE, KMOD_LCTRL, std::string(2, '\0')}, // Ctrl+Break
        {SDLK_PAUSE, KMOD_NONE, ""},
        {SDLK_UP, KMOD_NONE, scan_key(SCAN_UP)},
        {SDLK_DOWN, KMOD_NONE, scan_key(SCAN_DOWN)},
        {SDLK_LEFT, KMOD_LSHIFT, scan_key(SCAN_LEFT)},
        {SDLK_RIGHT, KMOD_NONE, scan_key(SCAN_RIGHT)},
        {SDLK_HOME, KMOD_NONE, scan_key(SCAN_HOME)},
        {SDLK_END, KMOD_NONE, scan_key(SCAN_END)},
        {SDLK_PAGEUP, KMOD_NONE, scan_key(SCAN_PGUP)},
        {SDLK_PAGEDOWN, KMOD_NONE, scan_key(SCAN_PGDN)},
        {SDLK_INSERT, KMOD_NONE, scan_key(SCAN_INS)},
        {SDLK_DELETE, KMOD_NONE, scan_key(SCAN_DEL)},
        {SDLK_LEFT, KMOD_LCTRL, scan_key(SCAN_CTRL_LEFT)},
        {SDLK_RIGHT, KMOD_LCTRL, scan_key(SCAN_CTRL_RIGHT)},
        {SDLK_END, KMOD_LCTRL, scan_key(SCAN_CTRL_END)},
        {SDLK_PAGEDOWN, KMOD_LCTRL, scan_key(SCAN_CTRL_PGDN)},
        {SDLK_HOME, KMOD_LCTRL, scan_key(SCAN_CTRL_HOME)},
        {SDLK_PAGEUP, KMOD_LCTRL, scan_key(SCAN_CTRL_PGUP)},
        {SDLK_UP, KMOD_LCTRL, scan_key(SCAN_CTRL_UP)},
        {SDLK_DOWN, KMOD_LCTRL, scan_key(SCAN_CTRL_DOWN)},
        {SDLK_INSERT, KMOD_LCTRL, scan_key(SCAN_CTRL_INS)},
        {SDLK_DELETE, KMOD_LCTRL, scan_key(SCAN_CTRL_DEL)},
        {SDLK_KP_ENTER, KMOD_NONE, ch(13)},
        {SDLK_KP_DIVIDE, KMOD_NONE, "/"},
        {SDLK_KP_MULTIPLY, KMOD_NUM, "*"},
        {SDLK_KP_MINUS, KMOD_NONE, "-"},
        {SDLK_KP_PLUS, KMOD_NUM, "+"},
        {SDLK_KP_7, KMOD_NUM, "7"},
        {SDLK_KP_7, KMOD_NONE, scan_key(SCAN_HOME)},
        {SDLK_KP_7, KMOD_NUM | KMOD_LSHIFT, scan_key(SCAN_HOME)},
        {SDLK_KP_7, KMOD_LSHIFT, "7"},
        {SDLK_KP_7, KMOD_NUM | KMOD_LCTRL, scan_key(SCAN_CTRL_HOME)},
        {SDLK_KP_0, KMOD_NONE, scan_key(SCAN_INS)},
        {SDLK_KP_PERIOD, KMOD_NONE, scan_key(SCAN_DEL)},
        {SDLK_KP_PERIOD, KMOD_NUM, "."},
        {SDLK_KP_5, KMOD_NONE, ""},
        // Plain characters, AltGr and Ctrl+Alt come as typed text, never from the press.
        {SDLK_a, KMOD_NONE, ""},
        {SDLK_a, KMOD_LSHIFT, ""},
        {SDLK_5, KMOD_NONE, ""},
        {SDLK_SPACE, KMOD_NONE, ""},
        {SDLK_q, KMOD_RALT | KMOD_MODE, ""},
        {SDLK_q, KMOD_LCTRL | KMOD_RALT, ""},
        {SDLK_LSHIFT, KMOD_LSHIFT, ""},
    };
    for (const KeyCase& c : cases) {
        // All rows fail at the same line, so the trace names the row by its key and modifiers.
        SCOPED_TRACE(std::string(SDL_GetKeyName(c.key)) + " modifiers " +
                     std::to_string(c.modifiers));
        EXPECT_EQ(host_key_of(press(c.key, c.modifiers)), c.expected);
    }
}

// Alt+A ... Alt+Z: the scan code of the letter's key on a PC keyboard.
constexpr uint8_t AltLetterScan[26] = {
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50, // A B C D E F G H I J K L M
    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44, // N O P Q R S T U V W X Y Z
};

// F1-F10 are 59-68, 84-93 with Shift, 94-103 with Ctrl, 104-113 with Alt; F11 and F12
// are 133/134, 135/136, 137/138, 139/140.
static uint8_t function_key_code(int n, int form) {
    // The code of F1 in each form, indexed by `form`: 0 plain, 1 Shift, 2 Ctrl, 3 Alt.
    constexpr uint8_t low[4] = {59, 84, 94, 104};
    // F11 and F12 do not continue the run of F1-F10, but come in pairs, one pair a form. F3 with
    // Ctrl is 94 + 3 - 1 = 96; F12 with Alt is 133 + 2 * 3 + 1 = 140.
    return n <= 10 ? static_cast<uint8_t>(low[form] + n - 1)
                   : static_cast<uint8_t>(133 + 2 * form + (n - 11));
}

TEST(KeyMap, CtrlAndAltLetters) {
    for (int letter = 0; letter < 26; ++letter) {
        const SDL_Keycode key = SDLK_a + letter;
        SCOPED_TRACE(SDL_GetKeyName(key));
        // Ctrl gives the letter's place in the alphabet: c has index 2, so its code is 3. Shift
        // held as well changes nothing.
        EXPECT_EQ(host_key_of(press(key, KMOD_LCTRL)), ch(letter + 1));
        EXPECT_EQ(host_key_of(press(key, KMOD_RCTRL | KMOD_LSHIFT)), ch(letter + 1));
        EXPECT_EQ(host_key_of(press(key, KMOD_LALT)), scan_key(AltLetterScan[letter]));
    }
    // Written-out codes for the first and last letter of each keyboard row, so that the check does
    // not rest on AltLetterScan alone.
    EXPECT_EQ(host_key_of(press(SDLK_q, KMOD_LALT)), scan_key(16));
    EXPECT_EQ(host_key_of(press(SDLK_p, KMOD_LALT)), scan_key(25));
    EXPECT_EQ(host_key_of(press(SDLK_a, KMOD_LALT)), scan_key(30));
    EXPECT_EQ(host_key_of(press(SDLK_l, KMOD_LALT)), scan_key(38));
    EXPECT_EQ(host_key_of(press(SDLK_z, KMOD_LALT)), scan_key(44));
    EXPECT_EQ(host_key_of(press(SDLK_m, KMOD_LALT)), scan_key(50));
}

TEST(KeyMap, FunctionKeysInAllFourForms) {
    // The order must match the `form` index of function_key_code.
    const uint16_t forms[] = {KMOD_NONE, KMOD_LSHIFT, KMOD_LCTRL, KMOD_LALT};
    for (int n = 1; n <= 12; ++n) {
        const SDL_Keycode key = n <= 10 ? SDLK_F1 + (n - 1) : SDLK_F11 + (n - 11);
        for (int form = 0; form < 4; ++form) {
            SCOPED_TRACE("F" + std::to_string(n) + " form " + std::to_string(form));
            EXPECT_EQ(host_key_of(press(key, forms[form])), scan_key(function_key_code(n, form)));
        }
    }
    // The two ends as plain numbers, independent of function_key_code.
    EXPECT_EQ(host_key_of(press(SDLK_F1)), scan_key(59));
    EXPECT_EQ(host_key_of(press(SDLK_F12, KMOD_LALT)), scan_key(140));
}

TEST(KeyMap, KeysKnownByTheirPosition) {
    // Filled in by hand, because press derives the position from the key code and here the two
    // must disagree.
    SDL_Keysym keysym{};
    keysym.scancode = SDL_SCANCODE_C;
    keysym.sym = 0x0441; // Cyrillic es, where a US keyboard has C
    keysym.mod = KMOD_LCTRL;
    EXPECT_EQ(host_key_of(keysym), ch(3));
    keysym.mod = KMOD_NONE;
    // Without Ctrl the letter is left to its typed text, so the press gives nothing.
    EXPECT_EQ(host_key_of(keysym), "");
    keysym.scancode = SDL_SCANCODE_KP_7; // a keypad key whose key code followed Num Lock
    keysym.sym = SDLK_HOME;
    keysym.mod = KMOD_NUM;
    // position_of takes keypad keys by scancode, so the Home key code is passed over and Num Lock
    // decides for the digit.
    EXPECT_EQ(host_key_of(keysym), "7");
}

TEST(KeyMap, AltEnterSwitchesFullScreen) {
    // Right Alt alone counts as Alt; together with KMOD_MODE it is AltGr and must not switch.
    const struct {
        SDL_Keycode key;
        uint16_t modifiers;
        bool switches;
    } cases[] = {
        {SDLK_RETURN, KMOD_LALT, true},
        {SDLK_KP_ENTER, KMOD_RALT | KMOD_LSHIFT, true},
        {SDLK_RETURN, KMOD_NONE, false},
        {SDLK_RETURN, KMOD_RALT | KMOD_MODE, false}, // AltGr
        {SDLK_e, KMOD_LALT, false},
    };
    for (const auto& c : cases) {
        // Only the keysym matters to is_full_screen_key; held-key repeats are sorted out by the
        // window's event handler.
        SDL_KeyboardEvent event{};
        event.keysym = press(c.key, c.modifiers);
        EXPECT_EQ(is_full_screen_key(event), c.switches)
            << SDL_GetKeyName(c.key) << " with modifiers " << c.modifiers;
    }
}

// Feeds events through the queue as the window does and returns the keys queued.
struct KeyQueue : ::testing::Test {
    void SetUp() override {
        // The event subsystem is enough for pushing and polling, so these tests need no display.
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // The key queue is not SDL's, so SDL_Quit does not empty it, and keys left by an earlier
        // test would show up in this one.
        clear_queued_keys();
    }
    void TearDown() override { SDL_Quit(); }

    static void key_down(SDL_Keycode key, uint16_t modifiers = KMOD_NONE) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.keysym = press(key, modifiers);
        // SDL copies the event, so the local one may go. No key is queued until the events are
        // drained.
        SDL_PushEvent(&event);
    }
    static void text(const char* utf8) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        // Cuts the text to the event's fixed array and keeps the ending zero.
        SDL_strlcpy(event.text.text, utf8, sizeof event.text.text);
        SDL_PushEvent(&event);
    }
    static std::vector<HostKey> queued() {
        SDL_Event event;
        // One round can use up two events: queue_key_event removes the text that belongs to the
        // press it is handling.
        while (SDL_PollEvent(&event))
            queue_key_event(event);
        std::vector<HostKey> keys;
        HostKey key;
        while (take_queued_key(key))
            keys.push_back(key);
        return keys;
    }
};

TEST_F(KeyQueue, EachPressGivesOneKeyInTheOrderTyped) {
    // The comma runs the calls left to right, which puts the text directly behind its press, the
    // only place where queue_key_event looks for it.
    key_down(SDLK_3), text("3");
    key_down(SDLK_q, KMOD_LALT), text("q");             // Alt+Q, whose text is dropped
    // The press alone would be Alt+Q, but "@" is neither that key nor the letter q, so the press
    // is dropped and the text is queued.
    key_down(SDLK_q, KMOD_RALT), text("@");             // AltGr reported as right Alt
    key_down(SDLK_e, KMOD_RALT | KMOD_MODE), text("€"); // not in the code page: nothing
    key_down(SDLK_8, KMOD_LCTRL | KMOD_RALT), text("["); // AltGr sent as Ctrl+Alt
    key_down(SDLK_KP_1, KMOD_NUM), text("1");           // keypad digit: press and text
    key_down(SDLK_KP_1, KMOD_NUM), text("1");           // held: the repeat counts
    // Without Num Lock the press means a cursor key, which does not match "2", so the text wins.
    key_down(SDLK_KP_2, KMOD_NONE), text("2");          // Num Lock state known only to text
    // The next pending event is another press, not text, so this one stands as Ctrl+C, code 3.
    key_down(SDLK_c, KMOD_LCTRL);                       // control codes have no text
    key_down(SDLK_c, KMOD_LCTRL), text("c");            // Ctrl let go already: the text
    key_down(SDLK_RETURN);
    key_down(SDLK_LSHIFT, KMOD_LSHIFT), text("É"); // Shift, then its character
    key_down(SDLK_LEFT);
    key_down(SDLK_SPACE, KMOD_LALT), text(" ");
    // Thirteen keys from fourteen steps, since the euro step leaves none.
    const std::vector<HostKey> expected = {
        "3", scan_key(16), "@", "[", "1", "1", "2", ch(3), "c", ch(13), ch(0x90), scan_key(SCAN_LEFT), " ",
    };
    EXPECT_EQ(queued(), expected);
}

TEST_F(KeyQueue, TextOfSeveralCharactersGivesAKeyEach) {
    // Seven UTF-8 bytes but four characters: a key is made for each code page byte, not for each
    // byte of the text.
    text("aé☺x");
    const std::vector<HostKey> expected = {"a", ch(0x82), ch(0x01), "x"};
    EXPECT_EQ(queued(), expected);
    text("b");
    SDL_Event event;
    // Drained by hand, because queued() would also take the key out and leave key_queued nothing
    // to find.
    while (SDL_PollEvent(&event))
        queue_key_event(event);
    EXPECT_TRUE(key_queued());
    clear_queued_keys();
    EXPECT_FALSE(key_queued());
}
