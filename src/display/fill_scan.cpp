// Row searches eight pixels at a time: a pixel equal to an attribute becomes a zero
// byte after an exclusive-or with that attribute in all eight bytes.
#include "display/fill_scan.h"

#include <bit>
#include <cstdint>
#include <cstring>

static_assert(std::endian::native == std::endian::little,
              "the lowest column of a word is its least significant byte");

constexpr int WORD_PIXELS = 8;
constexpr uint64_t EVERY_BYTE = 0x0101010101010101ull;
constexpr uint64_t LOW_SEVEN_BITS = 0x7F7F7F7F7F7F7F7Full;
constexpr uint64_t HIGH_BITS = 0x8080808080808080ull;

static uint64_t load_word(const Attribute* pixels) {
    uint64_t word;
    std::memcpy(&word, pixels, sizeof word);
    return word;
}

static uint64_t broadcast(Attribute attribute) { return EVERY_BYTE * attribute; }

// The high bit of each byte that is zero, and of no other byte (no borrow between bytes).
static uint64_t zero_bytes(uint64_t word) {
    return ~(((word & LOW_SEVEN_BITS) + LOW_SEVEN_BITS) | word | LOW_SEVEN_BITS);
}

static int lowest_byte(uint64_t flags) { return std::countr_zero(flags) / 8; }

static int highest_byte(uint64_t flags) { return 7 - std::countl_zero(flags) / 8; }

int find_open_column(const Attribute* row, int first, int last, Attribute border) {
    uint64_t border_word = broadcast(border);
    int x = first;
    for (; x + WORD_PIXELS - 1 <= last; x += WORD_PIXELS) {
        uint64_t open = ~zero_bytes(load_word(row + x) ^ border_word) & HIGH_BITS;
        if (open != 0)
            return x + lowest_byte(open);
    }
    for (; x <= last; ++x)
        if (row[x] != border)
            return x;
    return -1;
}

int find_run_end(const Attribute* row, int first, int last, Attribute border) {
    uint64_t border_word = broadcast(border);
    int x = first;
    for (; x + WORD_PIXELS - 1 <= last; x += WORD_PIXELS) {
        uint64_t closed = zero_bytes(load_word(row + x) ^ border_word);
        if (closed != 0)
            return x + lowest_byte(closed) - 1;
    }
    for (; x <= last; ++x)
        if (row[x] == border)
            return x - 1;
    return last;
}

int find_run_start(const Attribute* row, int from, int first, Attribute border) {
    uint64_t border_word = broadcast(border);
    int x = from;
    // Each word holds the columns x - 7 .. x.
    for (; x - (WORD_PIXELS - 1) >= first; x -= WORD_PIXELS) {
        uint64_t closed = zero_bytes(load_word(row + x - (WORD_PIXELS - 1)) ^ border_word);
        if (closed != 0)
            return x - (WORD_PIXELS - 1) + highest_byte(closed) + 1;
    }
    for (; x >= first; --x)
        if (row[x] == border)
            return x + 1;
    return first;
}

bool run_differs(const Attribute* row, int first, int last, Attribute paint) {
    uint64_t paint_word = broadcast(paint);
    uint64_t differences = 0;
    int x = first;
    for (; x + WORD_PIXELS - 1 <= last; x += WORD_PIXELS)
        differences |= load_word(row + x) ^ paint_word;
    for (; x <= last; ++x)
        differences |= row[x] ^ paint;
    return differences != 0;
}
