// The line editor's key map: what each key text does to the line being edited.
#pragma once

#include <cstdint>

#include "text/keyboard.h"

// What a key does to the line.
enum class EditKey : uint8_t {
    Type,         // enters its character
    Finish,       // Enter
    Backspace,
    Delete,
    Tab,
    Left,
    Right,
    WordLeft,
    WordRight,
    Home,
    End,
    EraseToEnd,
    EraseLine,
    ToggleInsert,
    ToggleLabels,
    Break,        // Ctrl+C, Ctrl+Break
    Nothing,      // Ctrl+J
    Ignore,       // F1-F12: no sound, since every key label is empty
    Refuse,       // beep
};

// The action of a key as the keyboard gives it (Ctrl+Break as 0, 0 included).
EditKey edit_key_of(const HostKey& key);

// Whether the key turns the insert flag off before it acts.
bool ends_insert(EditKey action);
