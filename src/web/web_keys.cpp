// The page's keyboard. A press is named by its position (event.code) in the PC key
// table, and its character (event.key) is typed through code page 437, as the window
// does with its key presses and typed text.
#include "web/web_keys.h"

#include <string>

#include "text/code_page.h"
#include "text/pc_keys.h"

// The PC key names of the browser's key positions; KeyA-KeyZ and Digit0-Digit9 are
// named by their letter or digit.
struct WebKeyName {
    std::string_view code;
    const char* name;
};

// clang-format off
static constexpr WebKeyName WebKeyNames[] = {
    {"Space", "Space"},          {"Enter", "Enter"},          {"Backspace", "Backspace"},
    {"Tab", "Tab"},              {"Escape", "Esc"},           {"Pause", "Break"},
    {"F1", "F1"},   {"F2", "F2"},   {"F3", "F3"},   {"F4", "F4"},   {"F5", "F5"},
    {"F6", "F6"},   {"F7", "F7"},   {"F8", "F8"},   {"F9", "F9"},   {"F10", "F10"},
    {"F11", "F11"}, {"F12", "F12"},
    {"ArrowUp", "Up"},           {"ArrowDown", "Down"},       {"ArrowLeft", "Left"},
    {"ArrowRight", "Right"},     {"Home", "Home"},            {"End", "End"},
    {"PageUp", "PgUp"},          {"PageDown", "PgDn"},        {"Insert", "Ins"},
    {"Delete", "Del"},
    {"Minus", "-"},     {"Equal", "="},     {"BracketLeft", "["}, {"Backslash", "\\"},
    {"BracketRight", "]"}, {"Semicolon", ";"}, {"Quote", "'"},    {"Backquote", "`"},
    {"Comma", ","},     {"Period", "."},    {"Slash", "/"},
    {"NumpadEnter", "KpEnter"},  {"NumpadDivide", "Kp/"},     {"NumpadMultiply", "Kp*"},
    {"NumpadSubtract", "Kp-"},   {"NumpadAdd", "Kp+"},
    {"Numpad0", "Kp0"}, {"Numpad1", "Kp1"}, {"Numpad2", "Kp2"}, {"Numpad3", "Kp3"},
    {"Numpad4", "Kp4"}, {"Numpad5", "Kp5"}, {"Numpad6", "Kp6"}, {"Numpad7", "Kp7"},
    {"Numpad8", "Kp8"}, {"Numpad9", "Kp9"}, {"NumpadDecimal", "Kp."},
};
// clang-format on

// Browsers keep Ctrl+T, Ctrl+W and Ctrl+N for their tabs and windows; in the page
// Ctrl+Alt with the same letter gives them (and in full screen the keys themselves).
static constexpr std::string_view KeptByBrowsers[] = {"KeyT", "KeyW", "KeyN"};

// The PC key name of a key position; empty when the PC keyboard has no such key.
static std::string pc_name_of_code(std::string_view code) {
    const bool letter = code.size() == 4 && code.starts_with("Key");
    const bool digit = code.size() == 6 && code.starts_with("Digit");
    if (letter || digit)
        return std::string(1, code.back());
    for (const WebKeyName& k : WebKeyNames)
        if (k.code == code)
            return k.name;
    return {};
}

// The one character that event.key holds, or -1 for a key's name ("Enter", "Dead").
static long single_character(std::string_view key) {
    size_t at = 0;
    const long character = next_utf8_character(key, at);
    return at == key.size() ? character : -1;
}

// The PC key named by the character typed, when the table has it: letters in capitals.
static std::string pc_name_of_character(long character) {
    if (character <= ' ' || character >= 0x7F)
        return {};
    const char c = static_cast<char>(character);
    const std::string name(1, c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
    return pc_key_named(name) != nullptr ? name : std::string{};
}

// Whether Ctrl+Alt typed a character of its own, as AltGr does on systems that send
// AltGr as Ctrl+Alt: a character other than the key's own letter, digit or sign.
static bool types_alt_graph_character(const WebKeyPress& press) {
    const long character = single_character(press.key);
    if (character < 0)
        return false;
    const std::string typed = pc_name_of_character(character);
    return typed.empty() || typed != pc_name_of_code(press.code);
}

static PcColumn column_of(const WebKeyPress& press) {
    if (press.alt)
        return PcColumn::Alt;
    if (press.ctrl)
        return PcColumn::Ctrl;
    return press.shift ? PcColumn::Shift : PcColumn::Plain;
}

// Ctrl+Alt and a letter the browser keeps: that letter with Ctrl; any other Ctrl+Alt
// press gives nothing, as in the window.
static HostKey kept_key(const WebKeyPress& press) {
    for (std::string_view code : KeptByBrowsers)
        if (press.code == code)
            return pc_key_text_in(pc_key_named(pc_name_of_code(code)), PcColumn::Ctrl);
    return {};
}

HostKey host_key_of_press(const WebKeyPress& given) {
    WebKeyPress press = given;
    if (press.alt_graph || (press.ctrl && press.alt && types_alt_graph_character(press)))
        press.ctrl = press.alt = false; // AltGr types the character on the key
    else if (press.ctrl && press.alt)
        return kept_key(press);
    const PcColumn column = column_of(press);
    std::string name = pc_name_of_code(press.code);
    if (const PcKeypadKey* pad = pc_keypad_key_named(name))
        return pc_keypad_text(*pad, column, press.num_lock);
    const long character = single_character(press.key);
    if (column == PcColumn::Plain || column == PcColumn::Shift) {
        if (character >= 0)
            return cp437_from_utf8(press.key);
        return pc_key_text_in(pc_key_named(name), column);
    }
    // Ctrl and Alt take the letter the layout puts on the key when it is Latin (as on
    // an AZERTY keyboard), else the key's position, so that every layout has them.
    const std::string typed = pc_name_of_character(character);
    return pc_key_text_in(pc_key_named(typed.empty() ? name : typed), column);
}

bool is_full_screen_press(const WebKeyPress& press) {
    const bool enter = press.code == "Enter" || press.code == "NumpadEnter";
    return enter && press.alt && !press.alt_graph;
}

WebKeyPress web_key_press(std::string_view code, std::string_view key, int modifiers) {
    return {code,
            key,
            (modifiers & WEB_SHIFT) != 0,
            (modifiers & WEB_CTRL) != 0,
            (modifiers & WEB_ALT) != 0,
            (modifiers & WEB_ALT_GRAPH) != 0,
            (modifiers & WEB_NUM_LOCK) != 0};
}
