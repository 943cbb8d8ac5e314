#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/script_host.h"

static std::vector<HostKey> keys_of(const char* notation) {
    std::vector<HostKey> keys;
    std::string error;
    EXPECT_TRUE(script_parse_keys(notation, keys, &error)) << error;
    return keys;
}

static HostKey scan(int code) { return HostKey{'\0', static_cast<char>(code)}; }

TEST(ScriptKeys, NamesAndLiterals) {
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
        {"{{}", {"{", "}"}},
        {"é€½", {"\x82", "\xab"}}, // the euro sign has no code page 437 code
    };
    for (const auto& [notation, expected] : cases)
        EXPECT_EQ(keys_of(notation), expected) << notation;
}

TEST(ScriptKeys, UnknownNameIsNamed) {
    const char* bad[] = {"{Enterr}", "{F13}", "{Ctrl+1}", "{Alt+}", "12{Enter"};
    for (const char* notation : bad) {
        std::vector<HostKey> keys;
        std::string error;
        EXPECT_FALSE(script_parse_keys(notation, keys, &error)) << notation;
        EXPECT_NE(error.find("unknown key"), std::string::npos) << error;
    }
    std::vector<HostKey> keys;
    std::string error;
    script_parse_keys("{Shift+F1}", keys, &error);
    EXPECT_EQ(error, "unknown key name {Shift+F1}");
}
