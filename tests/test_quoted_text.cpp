// What the user typed, as the commands' messages show it: quoted, with every byte that
// would act on the terminal (a line break, an escape sequence, invalid UTF-8, a C1
// control, a direction mark) written out instead of sent.
#include <gtest/gtest.h>

#include <string>

#include "shared/quoted_text.h"

TEST(Quoted, WhatActsOnTheTerminalIsWrittenOut) {
    const struct {
        std::string text, shown;
    } cases[] = {
        {"", "\"\""},
        {"30{Entr}", "\"30{Entr}\""},
        {"a \"b\" \\c", "\"a \\\"b\\\" \\\\c\""},
        {"two\nlines\ttab\rback", "\"two\\nlines\\ttab\\rback\""},
        {"\x1b[31mred\x1b[0m", "\"\\x1B[31mred\\x1B[0m\""},
        {std::string("nul\0bell\a del\x7f", 14), "\"nul\\x00bell\\x07 del\\x7F\""},
        {"{\xf3)", "\"{\\xF3)\""},                      // a stray lead byte
        {"\xc3", "\"\\xC3\""},                          // cut off at the end
        {"\xc0\xaf", "\"\\xC0\\xAF\""},                 // an overlong form
        {"\xc2\x9b" "2J", "\"\\u009B2J\""},             // C1 CSI, U+009B
        {"abc\xe2\x80\xae" "fdp.exe", "\"abc\\u202Efdp.exe\""}, // right-to-left override
        {"zero\xe2\x80\x8bwidth", "\"zero\\u200Bwidth\""},
        {"\xef\xbb\xbf" "bom", "\"\\uFEFFbom\""},
        {"caf\xc3\xa9 \xc2\xa3 \xe2\x94\x80", "\"caf\xc3\xa9 \xc2\xa3 \xe2\x94\x80\""}, // é £ ─
    };
    for (const auto& c : cases) EXPECT_EQ(quoted_text(c.text), c.shown) << c.shown;
}
