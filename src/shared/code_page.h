// Code page 437: the character set of the text layer and of the keyboard's characters.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The Unicode character that a code page 437 code shows.
char32_t unicode_of_cp437(uint8_t code);

// The code page 437 code of a Unicode character, or -1 when the code page has none.
// Codes 0-31 and 127 map to themselves.
int cp437_of_unicode(char32_t character);

// Decodes the UTF-8 character at `at` and moves past it. A malformed sequence (a stray
// or missing continuation byte, a longer form than needed, a cut-off end) gives -1 and
// moves past its first byte only.
long next_utf8_character(std::string_view text, size_t& at);

// The one character that UTF-8 `text` holds; -1 when it is empty, malformed or holds
// more than one (a key's name such as "Enter").
long only_utf8_character(std::string_view text);

// UTF-8 text as code page 437 bytes; characters outside the code page are dropped.
std::string cp437_from_utf8(std::string_view utf8);

// Code page 437 bytes as UTF-8 text.
std::string utf8_from_cp437(std::string_view cp437);
