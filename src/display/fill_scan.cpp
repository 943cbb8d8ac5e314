// Row searches eight pixels at a time: a pixel equal to an attribute becomes a zero
// byte after an exclusive-or with that attribute in all eight bytes.
#include "display/fill_scan.h"

#include <bit>
#include <cstdint>
#include <cstring>

static_assert(std::endian::native == std::endian::little,
              "the lowest column of a word is its least significant byte");

constexpr int WORD_PIXELS = 8;
// Long runs are tested a block of eight words (64 pixels) at a time, one branch a block.
constexpr int BLOCK_WORDS = 8;
constexpr int BLOCK_PIXELS = BLOCK_WORDS * WORD_PIXELS;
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

// The bytes of a word below byte k, and above it (k 0-7).
static uint64_t bytes_below(int k) { return (uint64_t{1} << (8 * k)) - 1; }

static uint64_t bytes_above(int k) { return ~bytes_below(k) << 8; }

// Two words side by side, held in one vector register (a GCC and Clang vector type).
using WordPair = uint64_t __attribute__((vector_size(2 * sizeof(uint64_t))));

// A high bit set in some byte exactly when some byte is zero; cheaper than zero_bytes,
// but the flags above the lowest zero byte of a word may be wrong.
static WordPair any_zero_byte(WordPair words) { return (words - EVERY_BYTE) & ~words; }

static WordPair load_pair(const Attribute* pixels) {
    WordPair words;
    std::memcpy(&words, pixels, sizeof words);
    return words;
}

// Whether the BLOCK_PIXELS pixels from `pixels` on hold a pixel of the border word's
// attribute.
static bool block_has_border(const Attribute* pixels, uint64_t border_word) {
    WordPair borders{0, 0};
    for (int i = 0; i < BLOCK_WORDS; i += 2)
        borders |= any_zero_byte(load_pair(pixels + i * WORD_PIXELS) ^ border_word);
    return ((borders[0] | borders[1]) & HIGH_BITS) != 0;
}

// Whether any of the BLOCK_PIXELS pixels from `pixels` on differs from the paint word.
static bool block_differs(const Attribute* pixels, uint64_t paint_word) {
    WordPair differences{0, 0};
    for (int i = 0; i < BLOCK_WORDS; i += 2)
        differences |= load_pair(pixels + i * WORD_PIXELS) ^ paint_word;
    return (differences[0] | differences[1]) != 0;
}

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

RunExtent measure_run_right(const Attribute* row, int first, int last, Attribute border,
                            Attribute paint) {
    uint64_t border_word = broadcast(border), paint_word = broadcast(paint);
    // Once one pixel differs from the paint the blocks are tested for borders only.
    bool block_differences = false;
    int x = first;
    for (; x + BLOCK_PIXELS - 1 <= last && !block_has_border(row + x, border_word);
         x += BLOCK_PIXELS)
        block_differences = block_differences || block_differs(row + x, paint_word);
    uint64_t differences = block_differences;
    for (; x + WORD_PIXELS - 1 <= last; x += WORD_PIXELS) {
        uint64_t word = load_word(row + x);
        uint64_t closed = zero_bytes(word ^ border_word);
        if (closed != 0) {
            int open = lowest_byte(closed);
            differences |= (word ^ paint_word) & bytes_below(open);
            return {x + open - 1, differences != 0};
        }
        differences |= word ^ paint_word;
    }
    for (; x <= last; ++x) {
        if (row[x] == border)
            return {x - 1, differences != 0};
        differences |= row[x] ^ paint;
    }
    return {last, differences != 0};
}

RunExtent measure_run_left(const Attribute* row, int from, int first, Attribute border,
                           Attribute paint) {
    uint64_t border_word = broadcast(border), paint_word = broadcast(paint);
    // Blocks and words are read so that they end at column x.
    bool block_differences = false;
    int x = from;
    for (; x - (BLOCK_PIXELS - 1) >= first &&
           !block_has_border(row + x - (BLOCK_PIXELS - 1), border_word);
         x -= BLOCK_PIXELS)
        block_differences =
            block_differences || block_differs(row + x - (BLOCK_PIXELS - 1), paint_word);
    uint64_t differences = block_differences;
    for (; x - (WORD_PIXELS - 1) >= first; x -= WORD_PIXELS) {
        uint64_t word = load_word(row + x - (WORD_PIXELS - 1));
        uint64_t closed = zero_bytes(word ^ border_word);
        if (closed != 0) {
            int border_byte = highest_byte(closed);
            differences |= (word ^ paint_word) & bytes_above(border_byte);
            return {x - (WORD_PIXELS - 1) + border_byte + 1, differences != 0};
        }
        differences |= word ^ paint_word;
    }
    for (; x >= first; --x) {
        if (row[x] == border)
            return {x + 1, differences != 0};
        differences |= row[x] ^ paint;
    }
    return {first, differences != 0};
}
