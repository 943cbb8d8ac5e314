// The page's keyboard. A press is named by its position (event.code) in the PC key
// table, and its character (event.key) is typed through code page 437; the one rule of
// shared/pc_key_press.h gives the key.
#include "web/web_keys.h"

#include <string>

#include "shared/code_page.h"
#include "shared/pc_key_press.h"
#include "shared/pc_keys.h"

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
static constexpr std::string_view KeptByBrowsers[] = {"T", "W", "N"};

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

// The press in the PC keyboard's names: the position from event.code, the layout's
// letter and the typed character from event.key.
static PcKeyPress pc_press_of(const WebKeyPress& web) {
    const long character = only_utf8_character(web.key);
    return {pc_name_of_code(web.code),
            pc_key_name_of_character(character),
            character >= 0 ? std::string(web.key) : std::string{},
            web.shift,
            web.ctrl,
            web.alt,
            web.alt_graph,
            web.num_lock};
}

// Ctrl+Alt and a letter the browser keeps: that letter with Ctrl.
static HostKey kept_key(const PcKeyPress& press) {
    for (std::string_view letter : KeptByBrowsers)
        if (press.position == letter)
            return pc_key_text_in(pc_key_named(press.position), PcColumn::Ctrl);
    return {};
}

HostKey host_key_of_press(const WebKeyPress& web) {
    const PcKeyPress press = pc_press_of(web);
    if (press.ctrl && press.alt && !is_alt_graph_press(press))
        return kept_key(press);
    return pc_key_of_press(press);
}

bool is_full_screen_press(const WebKeyPress& press) {
    return switches_full_screen(pc_press_of(press));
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
