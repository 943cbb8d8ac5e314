// The window's keyboard. Plain characters come from SDL's typed text, so that every
// keyboard layout and AltGr give the character printed on the key; keys without a
// character and the Ctrl and Alt combinations come from the key presses, through the
// one rule of shared/pc_key_press.h.
#include "window/sdl_keys.h"

#include <cctype>
#include <string>

#include "shared/code_page.h"
#include "shared/key_queue.h"
#include "shared/pc_key_press.h"

// The PC key names of SDL's keys that are not printable ASCII: every other key of the
// table is named by its own character (letters in capitals).
struct SdlKeyName {
    SDL_Keycode key;
    const char* name;
};

// clang-format off
static constexpr SdlKeyName SdlKeyNames[] = {
    {SDLK_SPACE, "Space"},       {SDLK_RETURN, "Enter"},     {SDLK_BACKSPACE, "Backspace"},
    {SDLK_TAB, "Tab"},           {SDLK_ESCAPE, "Esc"},       {SDLK_PAUSE, "Break"},
    {SDLK_F1, "F1"},   {SDLK_F2, "F2"},   {SDLK_F3, "F3"},   {SDLK_F4, "F4"},
    {SDLK_F5, "F5"},   {SDLK_F6, "F6"},   {SDLK_F7, "F7"},   {SDLK_F8, "F8"},
    {SDLK_F9, "F9"},   {SDLK_F10, "F10"}, {SDLK_F11, "F11"}, {SDLK_F12, "F12"},
    {SDLK_UP, "Up"},             {SDLK_DOWN, "Down"},        {SDLK_LEFT, "Left"},
    {SDLK_RIGHT, "Right"},       {SDLK_HOME, "Home"},        {SDLK_END, "End"},
    {SDLK_PAGEUP, "PgUp"},       {SDLK_PAGEDOWN, "PgDn"},    {SDLK_INSERT, "Ins"},
    {SDLK_DELETE, "Del"},        {SDLK_KP_ENTER, "KpEnter"}, {SDLK_KP_DIVIDE, "Kp/"},
    {SDLK_KP_MULTIPLY, "Kp*"},   {SDLK_KP_MINUS, "Kp-"},     {SDLK_KP_PLUS, "Kp+"},
    {SDLK_KP_0, "Kp0"}, {SDLK_KP_1, "Kp1"}, {SDLK_KP_2, "Kp2"}, {SDLK_KP_3, "Kp3"},
    {SDLK_KP_4, "Kp4"}, {SDLK_KP_5, "Kp5"}, {SDLK_KP_6, "Kp6"}, {SDLK_KP_7, "Kp7"},
    {SDLK_KP_8, "Kp8"}, {SDLK_KP_9, "Kp9"}, {SDLK_KP_PERIOD, "Kp."},
};
// clang-format on

// The PC key name of an SDL key; empty when the PC keyboard has no such key.
static std::string pc_name_of(SDL_Keycode key) {
    if (key > ' ' && key < 0x7F)
        return pc_key_name_of_character(key);
    for (const SdlKeyName& k : SdlKeyNames)
        if (k.key == key)
            return k.name;
    return {};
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

// The PC key at a press's position: the keypad by its place (its key codes follow Num
// Lock on some systems), letters and digits as on a US keyboard, any other key by its
// key code, which no layout moves.
static std::string position_of(const SDL_Keysym& keysym) {
    if (keysym.scancode >= SDL_SCANCODE_KP_DIVIDE && keysym.scancode <= SDL_SCANCODE_KP_PERIOD)
        return pc_name_of(SDL_SCANCODE_TO_KEYCODE(keysym.scancode));
    const SDL_Keycode latin = latin_key_at(keysym.scancode);
    return pc_name_of(latin != SDLK_UNKNOWN ? latin : keysym.sym);
}

// The press in the PC keyboard's names. Its character comes apart, as typed text.
static PcKeyPress pc_press_of(const SDL_Keysym& keysym) {
    return {position_of(keysym),
            pc_name_of(keysym.sym),
            {},
            (keysym.mod & KMOD_SHIFT) != 0,
            (keysym.mod & KMOD_CTRL) != 0,
            (keysym.mod & KMOD_ALT) != 0,
            (keysym.mod & KMOD_MODE) != 0,
            (keysym.mod & KMOD_NUM) != 0};
}

HostKey host_key_of(const SDL_Keysym& keysym) { return pc_key_of_press(pc_press_of(keysym)); }

bool is_full_screen_key(const SDL_KeyboardEvent& key) {
    return switches_full_screen(pc_press_of(key.keysym));
}

// The codes of typed text that code page 437 has, one key each.
static void queue_text(const char* utf8) {
    for (const char code : cp437_from_utf8(utf8))
        queue_key(HostKey(1, code));
}

// Whether typed text is the character of the key just pressed, so that the press and
// its text are one key: the same character, or the letter itself under Alt. A Ctrl
// combination types no text, so text after a Ctrl press shows that Ctrl was not held
// for it: SDL's modifier state can lag behind keys typed very fast, which would turn
// a typed c into a Ctrl+C. Then the text wins, as for AltGr.
static bool text_of_key(const char* utf8, const HostKey& key, const SDL_Keysym& keysym) {
    const std::string text = cp437_from_utf8(utf8);
    if (text.size() != 1) return false;
    const PcKeyPress press = pc_press_of(keysym);
    const bool alt = alt_without_alt_graph(press);
    const bool ctrl = press.ctrl;
    if (key.size() == 1 && key == text && (alt || !ctrl))
        return true;
    const auto base = static_cast<SDL_Keycode>(std::tolower(static_cast<unsigned char>(text[0])));
    return alt && !ctrl && base == keysym.sym;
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
    queue_key(key);
}
