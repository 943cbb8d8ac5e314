// The PC keyboard codes that the program's keys arrive as: characters as one byte, keys
// without a character as 0 followed by the scan code.
#pragma once

#include <array>
#include <cstdint>
#include <string>

constexpr uint8_t KEY_BACKSPACE = 8;
constexpr uint8_t KEY_TAB = 9;
constexpr uint8_t KEY_ENTER = 13;
constexpr uint8_t KEY_ESC = 27;

// Scan codes of keys without a character.
constexpr uint8_t SCAN_F1 = 59; // F1-F10 are 59-68
constexpr uint8_t SCAN_F11 = 133;
constexpr uint8_t SCAN_F12 = 134;
constexpr uint8_t SCAN_SHIFT_F1 = 84; // Shift+F1-F10 84-93, Shift+F11/F12 135/136
constexpr uint8_t SCAN_CTRL_F1 = 94;  // Ctrl+F1-F10 94-103, Ctrl+F11/F12 137/138
constexpr uint8_t SCAN_ALT_F1 = 104;  // Alt+F1-F10 104-113, Alt+F11/F12 139/140
constexpr uint8_t SCAN_HOME = 71;
constexpr uint8_t SCAN_UP = 72;
constexpr uint8_t SCAN_PGUP = 73;
constexpr uint8_t SCAN_LEFT = 75;
constexpr uint8_t SCAN_RIGHT = 77;
constexpr uint8_t SCAN_END = 79;
constexpr uint8_t SCAN_DOWN = 80;
constexpr uint8_t SCAN_PGDN = 81;
constexpr uint8_t SCAN_INS = 82;
constexpr uint8_t SCAN_DEL = 83;
constexpr uint8_t SCAN_CTRL_LEFT = 115;
constexpr uint8_t SCAN_CTRL_RIGHT = 116;
constexpr uint8_t SCAN_CTRL_END = 117;
constexpr uint8_t SCAN_CTRL_PGDN = 118;
constexpr uint8_t SCAN_CTRL_HOME = 119;
constexpr uint8_t SCAN_CTRL_PGUP = 132;
constexpr uint8_t SCAN_CTRL_UP = 141;
constexpr uint8_t SCAN_CTRL_DOWN = 145;
constexpr uint8_t SCAN_CTRL_INS = 146;
constexpr uint8_t SCAN_CTRL_DEL = 147;
constexpr uint8_t SCAN_CTRL_2 = 3;

// Alt+A ... Alt+Z: the scan code of the letter's key.
constexpr std::array<uint8_t, 26> AltLetterScan = {
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50, // A B C D E F G H I J K L M
    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44, // N O P Q R S T U V W X Y Z
};

// The scan code of F1-F12 (n = 1-12) with no modifier, Shift, Ctrl or Alt (form 0-3).
constexpr uint8_t function_key_scan(int n, int form) {
    constexpr uint8_t low[4] = {SCAN_F1, SCAN_SHIFT_F1, SCAN_CTRL_F1, SCAN_ALT_F1};
    return n <= 10 ? static_cast<uint8_t>(low[form] + n - 1)
                   : static_cast<uint8_t>(SCAN_F11 + 2 * form + (n - 11));
}

// A key without a character: the two bytes 0 and the scan code.
inline std::string scan_key(uint8_t scan) { return std::string{'\0', static_cast<char>(scan)}; }

// Ctrl+Break as the keyboard queues it; it is never returned by poll_key.
inline std::string ctrl_break_key() { return std::string(2, '\0'); }
