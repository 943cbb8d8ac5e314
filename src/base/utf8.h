// Decoding UTF-8, one character at a time: the one decoder for every layer that reads
// text as characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The character whose UTF-8 form starts at `at` (which must be within the text), moving
// `at` past it. -1 for a malformed form (a stray continuation byte, a form cut short or
// broken, an overlong form, a lead byte of five or more), `at` then moved past its first
// byte only.
inline long utf8_next(std::string_view text, size_t& at) {
    const auto lead = static_cast<std::uint8_t>(text[at++]);
    if (lead < 0x80) return lead;
    const int extra = lead >= 0xF8   ? -1
                      : lead >= 0xF0 ? 3
                      : lead >= 0xE0 ? 2
                      : lead >= 0xC2 ? 1
                                     : -1;
    if (extra < 0 || at + static_cast<size_t>(extra) > text.size()) return -1;
    long character = lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        const auto next = static_cast<std::uint8_t>(text[at + static_cast<size_t>(i)]);
        if ((next & 0xC0) != 0x80) return -1;
        character = character << 6 | (next & 0x3F);
    }
    // The shortest form only: a longer one (say E0 80 A9 for ")") is malformed.
    constexpr long SHORTEST[4] = {0, 0x80, 0x800, 0x10000};
    if (character < SHORTEST[extra]) return -1;
    at += static_cast<size_t>(extra);
    return character;
}
