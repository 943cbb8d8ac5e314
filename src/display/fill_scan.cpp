// Row searches a block of 64 pixels at a time. Comparing the vectors of a block with
// an attribute gives a 64-bit mask, bit i for the pixel i columns from the block's
// start: one test covers the block, and the lowest or highest bit finds the pixel.
#include "display/fill_scan.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

constexpr int BLOCK_PIXELS = 64;
// Long runs are tested two blocks at a time once the change test is settled.
constexpr int PAIR_PIXELS = 2 * BLOCK_PIXELS;
constexpr uint64_t WHOLE_BLOCK = ~uint64_t{0};

static_assert(SCREEN_WIDTH >= BLOCK_PIXELS, "a block always fits in a row");

// GCC and Clang vector types: 32 pixels for AVX2, 16 for the baseline (without AVX2,
// GCC compares a 32-byte vector one byte at a time).
using Pixels16 = uint8_t __attribute__((vector_size(16)));
using Pixels32 = uint8_t __attribute__((vector_size(32)));

// One bit a pixel from a vector compare, whose bytes are 0 or 0xFF.
#if defined(__x86_64__)
using Bytes16 = char __attribute__((vector_size(16)));
using Bytes32 = char __attribute__((vector_size(32)));

static inline uint64_t byte_mask(Pixels16 flags) {
    return static_cast<unsigned>(__builtin_ia32_pmovmskb128(Bytes16(flags)));
}

// By reference: the templates below pass it from code built for the baseline until
// they are inlined, and Clang refuses a 32-byte vector argument there.
[[gnu::target("avx2")]] static inline uint64_t byte_mask(const Pixels32& flags) {
    return static_cast<unsigned>(__builtin_ia32_pmovmskb256(Bytes32(flags)));
}
#else
static_assert(std::endian::native == std::endian::little,
              "the lowest column of a word is its least significant byte");

// The high bits of the eight bytes of a word, gathered into its top byte by one
// multiply: no two of the partial products meet below it.
static inline uint64_t high_bits(uint64_t word) {
    return ((word & 0x8080808080808080ull) * 0x0002040810204081ull) >> 56;
}

static inline uint64_t byte_mask(Pixels16 flags) {
    uint64_t words[2];
    std::memcpy(words, &flags, sizeof words);
    return high_bits(words[0]) | high_bits(words[1]) << 8;
}
#endif

// Bits from..to of a block mask (0 <= from <= to < BLOCK_PIXELS).
static uint64_t bit_range(int from, int to) {
    return (WHOLE_BLOCK << from) & (WHOLE_BLOCK >> (BLOCK_PIXELS - 1 - to));
}

// The functions below are templates over the vector type. Each is inlined into a
// function built for one instruction set, so that its vectors compile to that set.

// The pixels of the block from `pixels` that hold `attribute`.
template <class Pixels>
[[gnu::always_inline]] inline uint64_t block_mask(const Attribute* pixels, Attribute attribute) {
    uint64_t mask = 0;
#pragma GCC unroll 4
    for (unsigned i = 0; i < BLOCK_PIXELS; i += sizeof(Pixels)) {
        Pixels vector;
        std::memcpy(&vector, pixels + i, sizeof vector);
        mask |= byte_mask(Pixels(vector == attribute)) << i;
    }
    return mask;
}

// Whether any of the `count` pixels from `pixels` holds `attribute`: one mask for all.
template <class Pixels, unsigned count = BLOCK_PIXELS>
[[gnu::always_inline]] inline bool block_holds(const Attribute* pixels, Attribute attribute) {
    Pixels flags{};
#pragma GCC unroll 8
    for (unsigned i = 0; i < count; i += sizeof(Pixels)) {
        Pixels vector;
        std::memcpy(&vector, pixels + i, sizeof vector);
        flags |= Pixels(vector == attribute);
    }
    return byte_mask(flags) != 0;
}

template <class Pixels, unsigned count = BLOCK_PIXELS>
[[gnu::always_inline]] inline void fill_block(Attribute* pixels, Attribute paint) {
    Pixels vector = Pixels{} + paint;
#pragma GCC unroll 8
    for (unsigned i = 0; i < count; i += sizeof(Pixels))
        std::memcpy(pixels + i, &vector, sizeof vector);
}

// Paints columns from..to of the block from column `start`; the other pixels of the
// block are written back as they were, which changes nothing. True if one of the
// painted pixels held another attribute than the paint.
template <class Pixels>
[[gnu::always_inline]] inline bool paint_part(Attribute* row, int start, int from, int to,
                                              Attribute paint) {
    bool differs =
        (bit_range(from - start, to - start) & ~block_mask<Pixels>(row + start, paint)) != 0;
    auto count = static_cast<uint8_t>(to - from + 1);
#pragma GCC unroll 4
    for (unsigned i = 0; i < BLOCK_PIXELS; i += sizeof(Pixels)) {
        Pixels vector, offset;
        std::memcpy(&vector, row + start + i, sizeof vector);
        // Each pixel's distance from column `from`; left of it, it wraps round to 192
        // or more, past any count.
        for (unsigned k = 0; k < sizeof offset; ++k)
            offset[k] = static_cast<uint8_t>(start + i + k - from);
        Pixels inside = Pixels(offset < count);
        vector = (vector & ~inside) | (inside & paint);
        std::memcpy(row + start + i, &vector, sizeof vector);
    }
    return differs;
}

template <class Pixels>
[[gnu::always_inline]] inline RunExtent paint_right(Attribute* row, int first, int last,
                                                    Attribute border, Attribute paint) {
    int x = first;
    bool differs = false;
    // Whole blocks without a border pixel take plain stores. They are tested for the
    // paint until one pixel differs; after that two blocks take one test.
    for (; !differs && x + BLOCK_PIXELS - 1 <= last && !block_holds<Pixels>(row + x, border);
         x += BLOCK_PIXELS) {
        differs = block_mask<Pixels>(row + x, paint) != WHOLE_BLOCK;
        fill_block<Pixels>(row + x, paint);
    }
    for (; x + PAIR_PIXELS - 1 <= last && !block_holds<Pixels, PAIR_PIXELS>(row + x, border);
         x += PAIR_PIXELS)
        fill_block<Pixels, PAIR_PIXELS>(row + x, paint);
    for (; x + BLOCK_PIXELS - 1 <= last && !block_holds<Pixels>(row + x, border);
         x += BLOCK_PIXELS)
        fill_block<Pixels>(row + x, paint);
    if (x > last)
        return {last, differs};
    // The block that holds the next border pixel or `last`, moved left so that it
    // ends inside the row.
    int start = std::min(x, std::max(last - (BLOCK_PIXELS - 1), 0));
    uint64_t borders = block_mask<Pixels>(row + start, border) &
                       bit_range(x - start, std::min(last - start, BLOCK_PIXELS - 1));
    int end = borders != 0 ? start + std::countr_zero(borders) - 1 : last;
    if (end < x)
        return {end, differs};
    bool end_differs = paint_part<Pixels>(row, start, x, end, paint);
    return {end, differs || end_differs};
}

// As paint_right, leftwards: the whole blocks end at column x.
template <class Pixels>
[[gnu::always_inline]] inline RunExtent paint_left(Attribute* row, int from, int first,
                                                   Attribute border, Attribute paint) {
    int x = from;
    bool differs = false;
    for (; !differs && x - (BLOCK_PIXELS - 1) >= first &&
           !block_holds<Pixels>(row + x - (BLOCK_PIXELS - 1), border);
         x -= BLOCK_PIXELS) {
        differs = block_mask<Pixels>(row + x - (BLOCK_PIXELS - 1), paint) != WHOLE_BLOCK;
        fill_block<Pixels>(row + x - (BLOCK_PIXELS - 1), paint);
    }
    for (; x - (PAIR_PIXELS - 1) >= first &&
           !block_holds<Pixels, PAIR_PIXELS>(row + x - (PAIR_PIXELS - 1), border);
         x -= PAIR_PIXELS)
        fill_block<Pixels, PAIR_PIXELS>(row + x - (PAIR_PIXELS - 1), paint);
    for (; x - (BLOCK_PIXELS - 1) >= first &&
           !block_holds<Pixels>(row + x - (BLOCK_PIXELS - 1), border);
         x -= BLOCK_PIXELS)
        fill_block<Pixels>(row + x - (BLOCK_PIXELS - 1), paint);
    if (x < first)
        return {first, differs};
    // Moved right so that it starts inside the row.
    int start = std::max(x - (BLOCK_PIXELS - 1), std::min(first, SCREEN_WIDTH - BLOCK_PIXELS));
    uint64_t borders = block_mask<Pixels>(row + start, border) &
                       bit_range(std::max(first - start, 0), x - start);
    int begin = borders != 0 ? start + BLOCK_PIXELS - std::countl_zero(borders) : first;
    if (begin > x)
        return {begin, differs};
    bool end_differs = paint_part<Pixels>(row, start, begin, x, paint);
    return {begin, differs || end_differs};
}

int find_open_column(const Attribute* row, int first, int last, Attribute border) {
    for (int x = first; x <= last; x += BLOCK_PIXELS) {
        // The last block is moved left so that it ends inside the row.
        int start = std::min(x, std::max(last - (BLOCK_PIXELS - 1), 0));
        uint64_t open = ~block_mask<Pixels16>(row + start, border) &
                        bit_range(x - start, std::min(last - start, BLOCK_PIXELS - 1));
        if (open != 0)
            return start + std::countr_zero(open);
    }
    return -1;
}

// The two painting searches are built for AVX2 and for the baseline, and the loader
// picks one for the processor. Only calls made in this file go through that choice (a
// call from another file would reach the baseline version), hence the plain functions
// at the end. The versions are not static, which Clang would take for unused.
#if defined(__x86_64__)
[[gnu::target("avx2")]] RunExtent paint_right_version(Attribute* row, int first,
                                                             int last, Attribute border,
                                                             Attribute paint) {
    return paint_right<Pixels32>(row, first, last, border, paint);
}

[[gnu::target("avx2")]] RunExtent paint_left_version(Attribute* row, int from,
                                                            int first, Attribute border,
                                                            Attribute paint) {
    return paint_left<Pixels32>(row, from, first, border, paint);
}
#define BASELINE_VERSION [[gnu::target("default")]]
#else
#define BASELINE_VERSION
#endif

BASELINE_VERSION RunExtent paint_right_version(Attribute* row, int first, int last,
                                                      Attribute border, Attribute paint) {
    return paint_right<Pixels16>(row, first, last, border, paint);
}

BASELINE_VERSION RunExtent paint_left_version(Attribute* row, int from, int first,
                                                     Attribute border, Attribute paint) {
    return paint_left<Pixels16>(row, from, first, border, paint);
}

RunExtent paint_run_right(Attribute* row, int first, int last, Attribute border,
                          Attribute paint) {
    return paint_right_version(row, first, last, border, paint);
}

RunExtent paint_run_left(Attribute* row, int from, int first, Attribute border,
                         Attribute paint) {
    return paint_left_version(row, from, first, border, paint);
}
