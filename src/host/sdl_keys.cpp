// The window's keyboard. Plain characters come from SDL's typed text, so that every
// keyboard layout and AltGr give the character printed on the key; keys without a
// character and the Ctrl and Alt combinations come from the key presses, through the
// PC key table below.
#include "host/sdl_keys.h"

#include <cctype>
#include <deque>
#include <string>

#include "text/code_page.h"
#include "text/key_codes.h"

// A key of the table: a character code 0-255, 256 + a scan code, or none.
using KeyCode = int16_t;
constexpr KeyCode NO_KEY = -1;
constexpr KeyCode scan(int code) {
    return static_cast<KeyCode>(256 + code);
}
constexpr KeyCode CTRL_BREAK = scan(0); // queued as the two bytes 0, 0

struct KeyRow {
    SDL_Keycode key;
    KeyCode plain, shift, ctrl, alt;
};

enum KeyColumn { PLAIN, SHIFT, CTRL, ALT };

// clang-format off
static constexpr KeyRow KeyTable[] = {
    // key               plain      shift      ctrl       alt
    {SDLK_a,             NO_KEY,    NO_KEY,    1,         scan(30)},
    {SDLK_b,             NO_KEY,    NO_KEY,    2,         scan(48)},
    {SDLK_c,             NO_KEY,    NO_KEY,    3,         scan(46)},
    {SDLK_d,             NO_KEY,    NO_KEY,    4,         scan(32)},
    {SDLK_e,             NO_KEY,    NO_KEY,    5,         scan(18)},
    {SDLK_f,             NO_KEY,    NO_KEY,    6,         scan(33)},
    {SDLK_g,             NO_KEY,    NO_KEY,    7,         scan(34)},
    {SDLK_h,             NO_KEY,    NO_KEY,    8,         scan(35)},
    {SDLK_i,             NO_KEY,    NO_KEY,    9,         scan(23)},
    {SDLK_j,             NO_KEY,    NO_KEY,    10,        scan(36)},
    {SDLK_k,             NO_KEY,    NO_KEY,    11,        scan(37)},
    {SDLK_l,             NO_KEY,    NO_KEY,    12,        scan(38)},
    {SDLK_m,             NO_KEY,    NO_KEY,    13,        scan(50)},
    {SDLK_n,             NO_KEY,    NO_KEY,    14,        scan(49)},
    {SDLK_o,             NO_KEY,    NO_KEY,    15,        scan(24)},
    {SDLK_p,             NO_KEY,    NO_KEY,    16,        scan(25)},
    {SDLK_q,             NO_KEY,    NO_KEY,    17,        scan(16)},
    {SDLK_r,             NO_KEY,    NO_KEY,    18,        scan(19)},
    {SDLK_s,             NO_KEY,    NO_KEY,    19,        scan(31)},
    {SDLK_t,             NO_KEY,    NO_KEY,    20,        scan(20)},
    {SDLK_u,             NO_KEY,    NO_KEY,    21,        scan(22)},
    {SDLK_v,             NO_KEY,    NO_KEY,    22,        scan(47)},
    {SDLK_w,             NO_KEY,    NO_KEY,    23,        scan(17)},
    {SDLK_x,             NO_KEY,    NO_KEY,    24,        scan(45)},
    {SDLK_y,             NO_KEY,    NO_KEY,    25,        scan(21)},
    {SDLK_z,             NO_KEY,    NO_KEY,    26,        scan(44)},
    {SDLK_1,             NO_KEY,    NO_KEY,    NO_KEY,    scan(120)},
    {SDLK_2,             NO_KEY,    NO_KEY,    scan(3),   scan(121)}, // Ctrl+2: the NUL key
    {SDLK_3,             NO_KEY,    NO_KEY,    NO_KEY,    scan(122)},
    {SDLK_4,             NO_KEY,    NO_KEY,    NO_KEY,    scan(123)},
    {SDLK_5,             NO_KEY,    NO_KEY,    NO_KEY,    scan(124)},
    {SDLK_6,             NO_KEY,    NO_KEY,    30,        scan(125)},
    {SDLK_7,             NO_KEY,    NO_KEY,    NO_KEY,    scan(126)},
    {SDLK_8,             NO_KEY,    NO_KEY,    NO_KEY,    scan(127)},
    {SDLK_9,             NO_KEY,    NO_KEY,    NO_KEY,    scan(128)},
    {SDLK_0,             NO_KEY,    NO_KEY,    NO_KEY,    scan(129)},
    {SDLK_MINUS,         NO_KEY,    NO_KEY,    31,        scan(130)},
    {SDLK_EQUALS,        NO_KEY,    NO_KEY,    NO_KEY,    scan(131)},
    {SDLK_LEFTBRACKET,   NO_KEY,    NO_KEY,    27,        scan(26)},
    {SDLK_BACKSLASH,     NO_KEY,    NO_KEY,    28,        scan(43)},
    {SDLK_RIGHTBRACKET,  NO_KEY,    NO_KEY,    29,        scan(27)},
    {SDLK_SEMICOLON,     NO_KEY,    NO_KEY,    NO_KEY,    scan(39)},
    {SDLK_QUOTE,         NO_KEY,    NO_KEY,    NO_KEY,    scan(40)},
    {SDLK_BACKQUOTE,     NO_KEY,    NO_KEY,    NO_KEY,    scan(41)},
    {SDLK_COMMA,         NO_KEY,    NO_KEY,    NO_KEY,    scan(51)},
    {SDLK_PERIOD,        NO_KEY,    NO_KEY,    NO_KEY,    scan(52)},
    {SDLK_SLASH,         NO_KEY,    NO_KEY,    NO_KEY,    scan(53)},
    {SDLK_SPACE,         NO_KEY,    NO_KEY,    ' ',       ' '},
    {SDLK_RETURN,        KEY_ENTER, KEY_ENTER, 10,        NO_KEY}, // Alt+Enter: full screen
    {SDLK_BACKSPACE,     8,         8,         127,       scan(14)},
    {SDLK_TAB,           KEY_TAB,   scan(15),  scan(148), scan(165)},
    {SDLK_ESCAPE,        KEY_ESC,   KEY_ESC,   KEY_ESC,   scan(1)},
    {SDLK_PAUSE,         NO_KEY,    NO_KEY,    CTRL_BREAK,NO_KEY},
    {SDLK_F1,            scan(59),  scan(84),  scan(94),  scan(104)},
    {SDLK_F2,            scan(60),  scan(85),  scan(95),  scan(105)},
    {SDLK_F3,            scan(61),  scan(86),  scan(96),  scan(106)},
    {SDLK_F4,            scan(62),  scan(87),  scan(97),  scan(107)},
    {SDLK_F5,            scan(63),  scan(88),  scan(98),  scan(108)},
    {SDLK_F6,            scan(64),  scan(89),  scan(99),  scan(109)},
    {SDLK_F7,            scan(65),  scan(90),  scan(100), scan(110)},
    {SDLK_F8,            scan(66),  scan(91),  scan(101), scan(111)},
    {SDLK_F9,            scan(67),  scan(92),  scan(102), scan(112)},
    {SDLK_F10,           scan(68),  scan(93),  scan(103), scan(113)},
    {SDLK_F11,           scan(133), scan(135), scan(137), scan(139)},
    {SDLK_F12,           scan(134), scan(136), scan(138), scan(140)},
    {SDLK_UP,            scan(72),  scan(72),  scan(141), scan(152)},
    {SDLK_DOWN,          scan(80),  scan(80),  scan(145), scan(160)},
    {SDLK_LEFT,          scan(75),  scan(75),  scan(115), scan(155)},
    {SDLK_RIGHT,         scan(77),  scan(77),  scan(116), scan(157)},
    {SDLK_HOME,          scan(71),  scan(71),  scan(119), scan(151)},
    {SDLK_END,           scan(79),  scan(79),  scan(117), scan(159)},
    {SDLK_PAGEUP,        scan(73),  scan(73),  scan(132), scan(153)},
    {SDLK_PAGEDOWN,      scan(81),  scan(81),  scan(118), scan(161)},
    {SDLK_INSERT,        scan(82),  scan(82),  scan(146), scan(162)},
    {SDLK_DELETE,        scan(83),  scan(83),  scan(147), scan(163)},
    {SDLK_KP_ENTER,      KEY_ENTER, KEY_ENTER, 10,        NO_KEY},
    {SDLK_KP_DIVIDE,     '/',       '/',       scan(149), scan(164)},
    {SDLK_KP_MULTIPLY,   '*',       '*',       scan(150), scan(55)},
    {SDLK_KP_MINUS,      '-',       '-',       scan(142), scan(74)},
    {SDLK_KP_PLUS,       '+',       '+',       scan(144), scan(78)},
};

struct KeypadRow {
    SDL_Keycode key;
    char digit;             // with Num Lock on
    SDL_Keycode cursor_key; // with Num Lock off, and with Ctrl
};

// The keypad's digit keys, as on a PC: Shift gives the other half of the key.
static constexpr KeypadRow KeypadKeys[] = {
    {SDLK_KP_0,      '0', SDLK_INSERT},
    {SDLK_KP_1,      '1', SDLK_END},
    {SDLK_KP_2,      '2', SDLK_DOWN},
    {SDLK_KP_3,      '3', SDLK_PAGEDOWN},
    {SDLK_KP_4,      '4', SDLK_LEFT},
    {SDLK_KP_5,      '5', SDLK_UNKNOWN},
    {SDLK_KP_6,      '6', SDLK_RIGHT},
    {SDLK_KP_7,      '7', SDLK_HOME},
    {SDLK_KP_8,      '8', SDLK_UP},
    {SDLK_KP_9,      '9', SDLK_PAGEUP},
    {SDLK_KP_PERIOD, '.', SDLK_DELETE},
};
// clang-format on

// The keys waiting for the program, oldest first.
static std::deque<HostKey> queued_keys;

static HostKey key_text(KeyCode code) {
    if (code == NO_KEY) return {};
    if (code < 256) return HostKey(1, static_cast<char>(code));
    return scan_key(static_cast<uint8_t>(code - 256));
}

// Alt with AltGr, or Ctrl with Alt (how some systems send AltGr), select no column:
// such a press types a character, which arrives as text.
static int column_of(uint16_t modifiers) {
    const bool alt = (modifiers & KMOD_ALT) != 0 && (modifiers & KMOD_MODE) == 0;
    const bool ctrl = (modifiers & KMOD_CTRL) != 0;
    if (alt && ctrl) return -1;
    if (alt) return ALT;
    if (ctrl) return CTRL;
    return (modifiers & KMOD_SHIFT) != 0 ? SHIFT : PLAIN;
}

static const KeyRow* row_of(SDL_Keycode key) {
    for (const KeyRow& row : KeyTable)
        if (row.key == key) return &row;
    return nullptr;
}

static HostKey key_of_row(SDL_Keycode key, int column) {
    const KeyRow* row = row_of(key);
    if (row == nullptr) return {};
    const KeyCode codes[] = {row->plain, row->shift, row->ctrl, row->alt};
    return key_text(codes[column]);
}

static HostKey keypad_key(const KeypadRow& pad, int column, bool num_lock) {
    if (column == ALT) return {};
    if (column != CTRL && num_lock != (column == SHIFT)) return HostKey(1, pad.digit);
    if (pad.cursor_key == SDLK_UNKNOWN) return {};
    return key_of_row(pad.cursor_key, column == SHIFT ? PLAIN : column);
}

// The US layout's letter or digit at a key position: Ctrl and Alt combinations keep
// working on layouts whose letters are not Latin.
static SDL_Keycode latin_key_at(SDL_Scancode position) {
    if (position >= SDL_SCANCODE_A && position <= SDL_SCANCODE_Z)
        return SDLK_a + (position - SDL_SCANCODE_A);
    if (position >= SDL_SCANCODE_1 && position <= SDL_SCANCODE_9)
        return SDLK_1 + (position - SDL_SCANCODE_1);
    return position == SDL_SCANCODE_0 ? SDLK_0 : SDLK_UNKNOWN;
}

HostKey host_key_of(const SDL_Keysym& keysym) {
    const int column = column_of(keysym.mod);
    if (column < 0) return {};
    SDL_Keycode key = keysym.sym;
    // The keypad is known by position: its key codes follow Num Lock on some systems.
    if (keysym.scancode >= SDL_SCANCODE_KP_DIVIDE && keysym.scancode <= SDL_SCANCODE_KP_PERIOD)
        key = SDL_SCANCODE_TO_KEYCODE(keysym.scancode);
    for (const KeypadRow& pad : KeypadKeys)
        if (pad.key == key) return keypad_key(pad, column, (keysym.mod & KMOD_NUM) != 0);
    if (row_of(key) == nullptr && column >= CTRL) key = latin_key_at(keysym.scancode);
    return key_of_row(key, column);
}

// The codes of typed text that code page 437 has, one key each.
static void queue_text(const char* utf8) {
    for (const char code : cp437_from_utf8(utf8))
        queued_keys.emplace_back(1, code);
}

// Whether typed text is the character of the key just pressed, so that the press and
// its text are one key: the same character, or the letter itself under Ctrl or Alt.
static bool text_of_key(const char* utf8, const HostKey& key, const SDL_Keysym& keysym) {
    const std::string text = cp437_from_utf8(utf8);
    if (text.size() != 1) return false;
    if (key.size() == 1 && key == text) return true;
    const int column = column_of(keysym.mod);
    const auto base = static_cast<SDL_Keycode>(std::tolower(static_cast<unsigned char>(text[0])));
    return (column == CTRL || column == ALT) && base == keysym.sym;
}

void queue_key_event(const SDL_Event& event) {
    if (event.type == SDL_TEXTINPUT) {
        queue_text(event.text.text);
        return;
    }
    if (event.type != SDL_KEYDOWN) return;
    const HostKey key = host_key_of(event.key.keysym);
    if (key.empty()) return;
    // A press that types a character is followed at once by its text event.
    SDL_Event next;
    if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
        next.type == SDL_TEXTINPUT) {
        if (!text_of_key(next.text.text, key, event.key.keysym)) return; // AltGr: text wins
        SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
    }
    queued_keys.push_back(key);
}

bool take_queued_key(HostKey& key) {
    if (queued_keys.empty()) return false;
    key = std::move(queued_keys.front());
    queued_keys.pop_front();
    return true;
}

bool key_queued() {
    return !queued_keys.empty();
}

void clear_queued_keys() {
    queued_keys.clear();
}
