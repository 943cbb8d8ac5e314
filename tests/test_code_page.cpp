// Code page 437: the characters the screens print and the keyboard types, both ways.
#include <gtest/gtest.h>

#include "shared/code_page.h"

struct CodePageCase {
    const char* utf8;
    int code;
};

// Box-drawing characters of the screens, currency and accented letters, control glyphs.
// clang-format off
constexpr CodePageCase CodePageCases[] = {
    {"─", 0xC4}, {"│", 0xB3}, {"┌", 0xDA}, {"┐", 0xBF}, {"└", 0xC0}, {"┘", 0xD9},
    {"├", 0xC3}, {"┬", 0xC2}, {"┴", 0xC1}, {"╓", 0xD6}, {"╙", 0xD3}, {"¢", 0x9B},
    {"¥", 0x9D}, {"»", 0xAF}, {"é", 0x82}, {"ß", 0xE1}, {"☺", 0x01}, {"⌂", 0x7F},
    {"A", 0x41}, {"~", 0x7E}, {"█", 0xDB}, {"\u00A0", 0xFF},
};
// clang-format on

TEST(CodePage, CharactersAndTheirCodesBothWays) {
    for (const CodePageCase& c : CodePageCases) {
        SCOPED_TRACE(c.utf8);
        const std::string code(1, static_cast<char>(c.code));
        EXPECT_EQ(cp437_from_utf8(c.utf8), code);
        EXPECT_EQ(utf8_from_cp437(code), c.utf8);
    }
}

TEST(CodePage, ControlCodesMapToThemselves) {
    for (char32_t control = 0; control < 32; ++control)
        EXPECT_EQ(cp437_of_unicode(control), static_cast<int>(control));
    EXPECT_EQ(cp437_of_unicode(0x7F), 0x7F);
    EXPECT_EQ(unicode_of_cp437(0x0D), U'♪'); // the glyph shown for the code, not CR
}

TEST(CodePage, CharactersOutsideThePageAreDropped) {
    EXPECT_EQ(cp437_of_unicode(U'€'), -1);
    EXPECT_EQ(cp437_of_unicode(U'ő'), -1);
    EXPECT_EQ(cp437_of_unicode(0x1F600), -1); // a four-byte character
    EXPECT_EQ(cp437_from_utf8("5€ ╓─╖"), "5 \xD6\xC4\xB7");
    const std::string malformed = "a\xFF"
                                  "b\xE2\x94"
                                  "c"; // a stray byte, a cut-off character
    EXPECT_EQ(cp437_from_utf8(malformed), "abc");
}

TEST(CodePage, EveryCodeRoundTrips) {
    std::string all;
    for (int code = 0; code < 256; ++code) {
        all += static_cast<char>(code);
        EXPECT_EQ(cp437_of_unicode(unicode_of_cp437(static_cast<uint8_t>(code))), code);
    }
    EXPECT_EQ(cp437_from_utf8(utf8_from_cp437(all)), all);
}

TEST(CodePage, LookAlikeCharactersTypeAsTheirGlyph) {
    EXPECT_EQ(cp437_of_unicode(U'β'), 0xE1);
    EXPECT_EQ(cp437_of_unicode(U'μ'), 0xE6);
}

TEST(CodePage, OnlyCharacterOfAText) {
    const std::pair<std::string_view, long> cases[] = {
        {"", -1}, {"a", 'a'}, {"é", 0xE9}, {"☺", 0x263A}, {"ab", -1}, {"Enter", -1}, {"\xC3", -1},
    };
    for (const auto& [text, character] : cases)
        EXPECT_EQ(only_utf8_character(text), character) << text;
}
