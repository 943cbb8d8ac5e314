// The line editor's key map: what each key text does to the line being edited.
#pragma once

#include <cstdint>

#include "shared/pc_keys.h"
#include "text/keyboard.h"

// The scan codes of the keys without a character that the line editor acts on.
constexpr uint8_t SCAN_HOME = scan_code_of("Home", PcColumn::Plain);
constexpr uint8_t SCAN_LEFT = scan_code_of("Left", PcColumn::Plain);
constexpr uint8_t SCAN_RIGHT = scan_code_of("Right", PcColumn::Plain);
constexpr uint8_t SCAN_END = scan_code_of("End", PcColumn::Plain);
constexpr uint8_t SCAN_INS = scan_code_of("Ins", PcColumn::Plain);
constexpr uint8_t SCAN_DEL = scan_code_of("Del", PcColumn::Plain);
constexpr uint8_t SCAN_CTRL_LEFT = scan_code_of("Left", PcColumn::Ctrl);
constexpr uint8_t SCAN_CTRL_RIGHT = scan_code_of("Right", PcColumn::Ctrl);
constexpr uint8_t SCAN_CTRL_END = scan_code_of("End", PcColumn::Ctrl);
constexpr uint8_t SCAN_F11 = scan_code_of("F11", PcColumn::Plain);
constexpr uint8_t SCAN_F12 = scan_code_of("F12", PcColumn::Plain);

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
