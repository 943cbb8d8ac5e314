// The PC keyboard as the program reads it: every key by name, with the code it gives
// alone, with Shift, with Ctrl and with Alt. A character arrives as one byte, a key
// without a character as 0 followed by its scan code. Every host maps its own keys onto
// this one table, the frames tool names keys by it and the line editor reads its codes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// A key's code in one column: a character code 0-255, 256 + a scan code, or none.
using PcCode = int16_t;
constexpr PcCode NO_KEY = -1;
constexpr PcCode scan(int code) { return static_cast<PcCode>(256 + code); }
constexpr PcCode CTRL_BREAK = scan(0); // queued as the two bytes 0, 0

constexpr uint8_t KEY_BACKSPACE = 8;
constexpr uint8_t KEY_TAB = 9;
constexpr uint8_t KEY_ENTER = 13;
constexpr uint8_t KEY_ESC = 27;

enum class PcColumn { Plain, Shift, Ctrl, Alt };

struct PcKey {
    const char* name;
    std::array<PcCode, 4> codes; // by PcColumn
};

// Letters and digits have no plain or Shift code: they are typed as characters.
// clang-format off
inline constexpr PcKey PcKeys[] = {
    // name       plain      shift      ctrl       alt
    {"A",         {NO_KEY,    NO_KEY,    1,         scan(30)}},
    {"B",         {NO_KEY,    NO_KEY,    2,         scan(48)}},
    {"C",         {NO_KEY,    NO_KEY,    3,         scan(46)}},
    {"D",         {NO_KEY,    NO_KEY,    4,         scan(32)}},
    {"E",         {NO_KEY,    NO_KEY,    5,         scan(18)}},
    {"F",         {NO_KEY,    NO_KEY,    6,         scan(33)}},
    {"G",         {NO_KEY,    NO_KEY,    7,         scan(34)}},
    {"H",         {NO_KEY,    NO_KEY,    8,         scan(35)}},
    {"I",         {NO_KEY,    NO_KEY,    9,         scan(23)}},
    {"J",         {NO_KEY,    NO_KEY,    10,        scan(36)}},
    {"K",         {NO_KEY,    NO_KEY,    11,        scan(37)}},
    {"L",         {NO_KEY,    NO_KEY,    12,        scan(38)}},
    {"M",         {NO_KEY,    NO_KEY,    13,        scan(50)}},
    {"N",         {NO_KEY,    NO_KEY,    14,        scan(49)}},
    {"O",         {NO_KEY,    NO_KEY,    15,        scan(24)}},
    {"P",         {NO_KEY,    NO_KEY,    16,        scan(25)}},
    {"Q",         {NO_KEY,    NO_KEY,    17,        scan(16)}},
    {"R",         {NO_KEY,    NO_KEY,    18,        scan(19)}},
    {"S",         {NO_KEY,    NO_KEY,    19,        scan(31)}},
    {"T",         {NO_KEY,    NO_KEY,    20,        scan(20)}},
    {"U",         {NO_KEY,    NO_KEY,    21,        scan(22)}},
    {"V",         {NO_KEY,    NO_KEY,    22,        scan(47)}},
    {"W",         {NO_KEY,    NO_KEY,    23,        scan(17)}},
    {"X",         {NO_KEY,    NO_KEY,    24,        scan(45)}},
    {"Y",         {NO_KEY,    NO_KEY,    25,        scan(21)}},
    {"Z",         {NO_KEY,    NO_KEY,    26,        scan(44)}},
    {"1",         {NO_KEY,    NO_KEY,    NO_KEY,    scan(120)}},
    {"2",         {NO_KEY,    NO_KEY,    scan(3),   scan(121)}}, // Ctrl+2: the NUL key
    {"3",         {NO_KEY,    NO_KEY,    NO_KEY,    scan(122)}},
    {"4",         {NO_KEY,    NO_KEY,    NO_KEY,    scan(123)}},
    {"5",         {NO_KEY,    NO_KEY,    NO_KEY,    scan(124)}},
    {"6",         {NO_KEY,    NO_KEY,    30,        scan(125)}},
    {"7",         {NO_KEY,    NO_KEY,    NO_KEY,    scan(126)}},
    {"8",         {NO_KEY,    NO_KEY,    NO_KEY,    scan(127)}},
    {"9",         {NO_KEY,    NO_KEY,    NO_KEY,    scan(128)}},
    {"0",         {NO_KEY,    NO_KEY,    NO_KEY,    scan(129)}},
    {"-",         {NO_KEY,    NO_KEY,    31,        scan(130)}},
    {"=",         {NO_KEY,    NO_KEY,    NO_KEY,    scan(131)}},
    {"[",         {NO_KEY,    NO_KEY,    27,        scan(26)}},
    {"\\",        {NO_KEY,    NO_KEY,    28,        scan(43)}},
    {"]",         {NO_KEY,    NO_KEY,    29,        scan(27)}},
    {";",         {NO_KEY,    NO_KEY,    NO_KEY,    scan(39)}},
    {"'",         {NO_KEY,    NO_KEY,    NO_KEY,    scan(40)}},
    {"`",         {NO_KEY,    NO_KEY,    NO_KEY,    scan(41)}},
    {",",         {NO_KEY,    NO_KEY,    NO_KEY,    scan(51)}},
    {".",         {NO_KEY,    NO_KEY,    NO_KEY,    scan(52)}},
    {"/",         {NO_KEY,    NO_KEY,    NO_KEY,    scan(53)}},
    {"Space",     {NO_KEY,    NO_KEY,    ' ',       ' '}},
    {"Enter",     {KEY_ENTER, KEY_ENTER, 10,        NO_KEY}}, // Alt+Enter: full screen
    {"Backspace", {KEY_BACKSPACE, KEY_BACKSPACE, 127,   scan(14)}},
    {"Tab",       {KEY_TAB,   scan(15),  scan(148), scan(165)}},
    {"Esc",       {KEY_ESC,   KEY_ESC,   KEY_ESC,   scan(1)}},
    {"Break",     {NO_KEY,    NO_KEY,    CTRL_BREAK, NO_KEY}},
    {"F1",        {scan(59),  scan(84),  scan(94),  scan(104)}},
    {"F2",        {scan(60),  scan(85),  scan(95),  scan(105)}},
    {"F3",        {scan(61),  scan(86),  scan(96),  scan(106)}},
    {"F4",        {scan(62),  scan(87),  scan(97),  scan(107)}},
    {"F5",        {scan(63),  scan(88),  scan(98),  scan(108)}},
    {"F6",        {scan(64),  scan(89),  scan(99),  scan(109)}},
    {"F7",        {scan(65),  scan(90),  scan(100), scan(110)}},
    {"F8",        {scan(66),  scan(91),  scan(101), scan(111)}},
    {"F9",        {scan(67),  scan(92),  scan(102), scan(112)}},
    {"F10",       {scan(68),  scan(93),  scan(103), scan(113)}},
    {"F11",       {scan(133), scan(135), scan(137), scan(139)}},
    {"F12",       {scan(134), scan(136), scan(138), scan(140)}},
    {"Up",        {scan(72),  scan(72),  scan(141), scan(152)}},
    {"Down",      {scan(80),  scan(80),  scan(145), scan(160)}},
    {"Left",      {scan(75),  scan(75),  scan(115), scan(155)}},
    {"Right",     {scan(77),  scan(77),  scan(116), scan(157)}},
    {"Home",      {scan(71),  scan(71),  scan(119), scan(151)}},
    {"End",       {scan(79),  scan(79),  scan(117), scan(159)}},
    {"PgUp",      {scan(73),  scan(73),  scan(132), scan(153)}},
    {"PgDn",      {scan(81),  scan(81),  scan(118), scan(161)}},
    {"Ins",       {scan(82),  scan(82),  scan(146), scan(162)}},
    {"Del",       {scan(83),  scan(83),  scan(147), scan(163)}},
    {"KpEnter",   {KEY_ENTER, KEY_ENTER, 10,        NO_KEY}},
    {"Kp/",       {'/',       '/',       scan(149), scan(164)}},
    {"Kp*",       {'*',       '*',       scan(150), scan(55)}},
    {"Kp-",       {'-',       '-',       scan(142), scan(74)}},
    {"Kp+",       {'+',       '+',       scan(144), scan(78)}},
};

// The keypad's digit keys: the digit with Num Lock on, else the key they stand for.
struct PcKeypadKey {
    const char* name;
    char digit;
    const char* cursor_key; // nullptr for the middle key, 5
};

inline constexpr PcKeypadKey PcKeypadKeys[] = {
    {"Kp0", '0', "Ins"},
    {"Kp1", '1', "End"},
    {"Kp2", '2', "Down"},
    {"Kp3", '3', "PgDn"},
    {"Kp4", '4', "Left"},
    {"Kp5", '5', nullptr},
    {"Kp6", '6', "Right"},
    {"Kp7", '7', "Home"},
    {"Kp8", '8', "Up"},
    {"Kp9", '9', "PgUp"},
    {"Kp.", '.', "Del"},
};
// clang-format on

// The key of that name, or nullptr.
constexpr const PcKey* pc_key_named(std::string_view name) {
    for (const PcKey& key : PcKeys)
        if (name == key.name)
            return &key;
    return nullptr;
}

// The keypad digit key of that name, or nullptr.
constexpr const PcKeypadKey* pc_keypad_key_named(std::string_view name) {
    for (const PcKeypadKey& key : PcKeypadKeys)
        if (name == key.name)
            return &key;
    return nullptr;
}

// The scan code a named key gives in a column; the key must have one there.
constexpr uint8_t scan_code_of(std::string_view name, PcColumn column) {
    return static_cast<uint8_t>(pc_key_named(name)->codes[static_cast<int>(column)] - 256);
}

// The scan code of F1-F12 (n = 1-12) in a column.
constexpr uint8_t function_key_scan(int n, PcColumn column) {
    constexpr std::string_view names[12] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                            "F7", "F8", "F9", "F10", "F11", "F12"};
    return scan_code_of(names[n - 1], column);
}

// Alt+A ... Alt+Z: the scan code of the letter's key.
constexpr uint8_t alt_letter_scan(char letter) {
    const char name[2] = {letter, 0};
    return scan_code_of(name, PcColumn::Alt);
}

// A key without a character: the two bytes 0 and the scan code.
inline std::string scan_key(uint8_t scan) { return std::string{'\0', static_cast<char>(scan)}; }

// Ctrl+Break as the keyboard queues it; it is never returned by poll_key.
inline std::string ctrl_break_key() { return std::string(2, '\0'); }

// A code of the table as the keyboard queues it; empty for NO_KEY.
inline std::string pc_key_text(PcCode code) {
    if (code == NO_KEY)
        return {};
    if (code < 256)
        return std::string(1, static_cast<char>(code));
    return scan_key(static_cast<uint8_t>(code - 256));
}

// A key's code in a column as the keyboard queues it; empty when there is no key or it
// gives nothing in that column.
inline std::string pc_key_text_in(const PcKey* key, PcColumn column) {
    return key == nullptr ? std::string{} : pc_key_text(key->codes[static_cast<int>(column)]);
}

// A keypad digit key as on a PC: the digit when Num Lock is on, else the key it stands
// for; Shift gives the other half of the key, Alt gives nothing.
inline std::string pc_keypad_text(const PcKeypadKey& pad, PcColumn column, bool num_lock) {
    if (column == PcColumn::Alt)
        return {};
    if (column != PcColumn::Ctrl && num_lock != (column == PcColumn::Shift))
        return std::string(1, pad.digit);
    if (pad.cursor_key == nullptr)
        return {};
    const PcColumn cursor_column = column == PcColumn::Shift ? PcColumn::Plain : column;
    return pc_key_text_in(pc_key_named(pad.cursor_key), cursor_column);
}
