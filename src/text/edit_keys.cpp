#include "text/edit_keys.h"

#include <array>

// The one-byte codes 0-31; 32-255 are all typed characters.
constexpr std::array<EditKey, 32> ControlCodeKeys = {
    EditKey::Refuse,       //  0
    EditKey::Type,         //  1 Ctrl+A, entered as its glyph
    EditKey::WordLeft,     //  2 Ctrl+B
    EditKey::Break,        //  3 Ctrl+C
    EditKey::Type,         //  4 Ctrl+D
    EditKey::EraseToEnd,   //  5 Ctrl+E
    EditKey::WordRight,    //  6 Ctrl+F
    EditKey::Refuse,       //  7 Ctrl+G
    EditKey::Backspace,    //  8
    EditKey::Tab,          //  9
    EditKey::Nothing,      // 10 Ctrl+J
    EditKey::Home,         // 11 Ctrl+K
    EditKey::Refuse,       // 12 Ctrl+L
    EditKey::Finish,       // 13 Enter
    EditKey::End,          // 14 Ctrl+N
    EditKey::Type,         // 15 Ctrl+O
    EditKey::Type,         // 16 Ctrl+P
    EditKey::Type,         // 17 Ctrl+Q
    EditKey::ToggleInsert, // 18 Ctrl+R
    EditKey::Type,         // 19 Ctrl+S
    EditKey::ToggleLabels, // 20 Ctrl+T
    EditKey::EraseLine,    // 21 Ctrl+U
    EditKey::Type,         // 22 Ctrl+V
    EditKey::Type,         // 23 Ctrl+W
    EditKey::Type,         // 24 Ctrl+X
    EditKey::Type,         // 25 Ctrl+Y
    EditKey::Type,         // 26 Ctrl+Z
    EditKey::EraseLine,    // 27 Esc
    EditKey::Right,        // 28 Ctrl+backslash
    EditKey::Left,         // 29 Ctrl+]
    EditKey::Refuse,       // 30
    EditKey::Refuse,       // 31
};

struct ScanBinding {
    uint8_t scan;
    EditKey action;
};

// Keys without a character that do something; every other one beeps.
constexpr std::array<ScanBinding, 12> ScanKeys = {{
    {0,               EditKey::Break}, // Ctrl+Break
    {SCAN_DEL,        EditKey::Delete},
    {SCAN_LEFT,       EditKey::Left},
    {SCAN_RIGHT,      EditKey::Right},
    {SCAN_CTRL_LEFT,  EditKey::WordLeft},
    {SCAN_CTRL_RIGHT, EditKey::WordRight},
    {SCAN_HOME,       EditKey::Home},
    {SCAN_END,        EditKey::End},
    {SCAN_CTRL_END,   EditKey::EraseToEnd},
    {SCAN_INS,        EditKey::ToggleInsert},
    {SCAN_F11,        EditKey::Ignore},
    {SCAN_F12,        EditKey::Ignore},
}};

EditKey edit_key_of(const HostKey& key) {
    if (key.empty())
        return EditKey::Ignore;
    uint8_t code = static_cast<uint8_t>(key[0]);
    if (key.size() == 1)
        return code < ControlCodeKeys.size() ? ControlCodeKeys[code] : EditKey::Type;
    uint8_t scan = static_cast<uint8_t>(key[1]);
    if (scan >= function_key_scan(1, PcColumn::Plain) &&
        scan <= function_key_scan(10, PcColumn::Plain))
        return EditKey::Ignore;
    for (const ScanBinding& binding : ScanKeys)
        if (binding.scan == scan)
            return binding.action;
    return EditKey::Refuse;
}

// The keys that leave insert mode before they act.
bool ends_insert(EditKey action) {
    switch (action) {
    case EditKey::Finish:
    case EditKey::Left:
    case EditKey::Right:
    case EditKey::WordLeft:
    case EditKey::WordRight:
    case EditKey::Home:
    case EditKey::End:
    case EditKey::EraseToEnd:
    case EditKey::EraseLine:
    case EditKey::Break:
    case EditKey::Nothing: return true;
    default: return false;
    }
}
