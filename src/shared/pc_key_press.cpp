/*
 * Turns a press into a key text in stages. AltGr is settled first, since it decides whether Ctrl
 * and Alt count as modifiers. The keypad, the typed character and the key table are then tried in
 * that order.
 */
#include "shared/pc_key_press.h"

#include "shared/code_page.h"
#include "shared/pc_keys.h"

std::string pc_key_name_of_character(long character) {
    if (character <= ' ' || character >= 0x7F)
        return {};
    const char c = static_cast<char>(character);
    const std::string name(1, c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
    return pc_key_named(name) != nullptr ? name : std::string{};
}

bool alt_without_alt_graph(const PcKeyPress& press) { return press.alt && !press.alt_graph; }

bool switches_full_screen(const PcKeyPress& press) {
    const bool enter = press.position == "Enter" || press.position == "KpEnter";
    return enter && alt_without_alt_graph(press);
}

bool is_alt_graph_press(const PcKeyPress& press) {
    if (press.alt_graph)
        return true;
    // Ctrl+Alt at position "Q" typing "@" counts as AltGr, because the character's name is not
    // "Q".
    const long character = only_utf8_character(press.typed);
    if (!press.ctrl || !press.alt || character < 0)
        return false;
    const std::string own = pc_key_name_of_character(character);
    return own.empty() || own != press.position;
}

static PcColumn column_of(const PcKeyPress& press) {
    // Alt outranks Shift, so Alt+Shift uses the Alt column.
    if (press.alt)
        return PcColumn::Alt;
    if (press.ctrl)
        return PcColumn::Ctrl;
    return press.shift ? PcColumn::Shift : PcColumn::Plain;
}

HostKey pc_key_of_press(const PcKeyPress& given) {
    PcKeyPress press = given;
    if (is_alt_graph_press(press))
        press.ctrl = press.alt = false;
    else if (press.ctrl && press.alt)
        return {};
    const PcColumn column = column_of(press);
    // Must precede the typed character, or a keypad digit would be taken as plain text.
    if (const PcKeypadKey* pad = pc_keypad_key_named(press.position))
        return pc_keypad_text(*pad, column, press.num_lock);
    const bool typing = column == PcColumn::Plain || column == PcColumn::Shift;
    // A character outside the code page returns empty here and does not fall back to the table.
    if (typing && only_utf8_character(press.typed) >= 0)
        return cp437_from_utf8(press.typed);
    const PcKey* key = pc_key_named(press.layout);
    return pc_key_text_in(key != nullptr ? key : pc_key_named(press.position), column);
}
