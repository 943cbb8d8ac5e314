/*
 * Checks the notation in which scripted key presses are written, by running tables of strings
 * through script_parse_keys. One table pairs accepted notations with the exact key sequence they
 * give, and the other pairs faulty ones with the full error text, so rewording a message breaks a
 * test.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scripted/script_host.h"

// A refusal is reported with the parser's own reason but does not stop the test, since gtest's
// ASSERT macros cannot be used in a function that returns a value. The caller's comparison still
// runs on whatever keys came back.
static std::vector<HostKey> keys_of(const char* notation) {
    std::vector<HostKey> keys;
    std::string error;
    EXPECT_TRUE(script_parse_keys(notation, keys, &error)) << error;
    return keys;
}

// An extended key is a zero byte followed by its scan code, so scan(83) is the bytes 0 and 83.
static HostKey scan(int code) { return HostKey{'\0', static_cast<char>(code)}; }

TEST(ScriptKeys, NamesAndLiterals) {
    // A doubled opening brace stands for one literal brace while a lone closing brace stands for
    // itself, so "{{}" gives two keys. Characters outside ASCII come out as single code page 437
    // bytes.
    const std::pair<const char*, std::vector<HostKey>> cases[] = {
        {"30{Enter}", {"3", "0", "\r"}},
        {"{Esc}{Tab}{Backspace}", {"\x1b", "\t", "\b"}},
        {"{Del}{Ins}{Home}{End}", {scan(83), scan(82), scan(71), scan(79)}},
        {"{Left}{Right}{Up}{Down}{PgUp}{PgDn}",
         {scan(75), scan(77), scan(72), scan(80), scan(73), scan(81)}},
        {"{F1}{F10}{F11}{F12}", {scan(59), scan(68), scan(133), scan(134)}},
        {"{Ctrl+A}{Ctrl+C}{Ctrl+Z}", {"\x01", "\x03", "\x1a"}},
        {"{Ctrl+Left}{Ctrl+Right}{Ctrl+End}{Ctrl+Home}{Ctrl+PgDn}",
         {scan(115), scan(116), scan(117), scan(119), scan(118)}},
        {"{Ctrl+Break}{Ctrl+2}", {scan(0), scan(3)}},
        {"{Alt+A}{Alt+Q}{Alt+M}{Alt+Z}", {scan(30), scan(16), scan(50), scan(44)}},
        {"{Ctrl+PgUp}{Shift+F1}{Shift+Tab}{Alt+Esc}", {scan(132), scan(84), scan(15), scan(1)}},
        {"{Ctrl+[}{Ctrl+Enter}{Kp*}", {"\x1b", "\n", "*"}},
        {"{{}", {"{", "}"}},
        {"{Space}{Shift+Space}{Alt+Space}", {" ", " ", " "}},
        {"1{Break}2", {"1", "2"}}, // Pause alone gives no key
        {"é½", {"\x82", "\xab"}},
    };
    for (const auto& [notation, expected] : cases)
        EXPECT_EQ(keys_of(notation), expected) << notation;
}

// Each fault is refused with what was wrong and where.
TEST(ScriptKeys, FaultsAreRefusedWithTheReason) {
    // Offsets count bytes from 0. Bad UTF-8 is reported ahead of a missing brace: "{\xF3)" names
    // byte 1, not the unclosed name at byte 0.
    const std::pair<const char*, const char*> cases[] = {
        {"{Enterr}", "unknown key name \"{Enterr}\" at byte 0"},
        {"30{F13}", "unknown key name \"{F13}\" at byte 2"},
        {"{F99999999999999}", "unknown key name \"{F99999999999999}\" at byte 0"},
        {"{Alt+}", "unknown key name \"{Alt+}\" at byte 0"},
        {"{{{}", "unknown key name \"{}\" at byte 2"},
        {"{Ctrl+1}",
         "\"{Ctrl+1}\" at byte 0 is no key of the PC keyboard; type its character instead"},
        {"x{A}", "\"{A}\" at byte 1 is no key of the PC keyboard; type its character instead"},
        {"{Alt+Break}", "\"{Alt+Break}\" at byte 0 is no key of the PC keyboard"},
        {"12{Enter", "the key name at byte 2 has no closing }"},
        {"30\xC3", "invalid UTF-8 at byte 2"},
        {"3\x80", "invalid UTF-8 at byte 1"},
        {"\xE0\x80\xA9", "invalid UTF-8 at byte 0"}, // ")" in a longer form than needed
        {"1\xC3(", "invalid UTF-8 at byte 1"},
        {"{\xF3}", "invalid UTF-8 at byte 1"}, // in a key's name, too
        {"{\xF3)", "invalid UTF-8 at byte 1"},
        {"{Enter\x1B[2J}", "unknown key name \"{Enter\\x1B[2J}\" at byte 0"},
        {"3€", "\"€\" (U+20AC) at byte 1 is not in code page 437"},
    };
    for (const auto& [notation, reason] : cases) {
        // Fresh for each case, so a reason left by an earlier one cannot match here.
        std::vector<HostKey> keys;
        std::string error;
        EXPECT_FALSE(script_parse_keys(notation, keys, &error)) << notation;
        EXPECT_EQ(error, reason) << notation;
    }
}
