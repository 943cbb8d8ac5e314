#include "numbers/exact_decimal.h"

#include <array>
#include <cstdint>

#include "base/bit_cast.h"

// 2^24 x 5^149, the longest expansion (the smallest single's), has 112 digits.
constexpr int MAX_DIGITS = 120;
constexpr uint32_t FIVE_POWER_13 = 1220703125;
constexpr uint32_t TWO_POWER_30 = uint32_t{1} << 30;

// A whole number as decimal digits, the least significant first.
struct DigitArray {
    std::array<uint8_t, MAX_DIGITS> digit;
    int count;
};

static void multiply(DigitArray& n, uint32_t factor) {
    uint64_t carry = 0;
    for (int i = 0; i < n.count; ++i) {
        uint64_t product = uint64_t{n.digit[i]} * factor + carry;
        n.digit[i] = static_cast<uint8_t>(product % 10);
        carry = product / 10;
    }
    for (; carry != 0; carry /= 10)
        n.digit[n.count++] = static_cast<uint8_t>(carry % 10);
}

// Multiplies by base^power in steps of at most base^step, which fits in 32 bits.
static void multiply_power(DigitArray& n, uint32_t base, int power, uint32_t step_factor,
                           int step) {
    for (; power >= step; power -= step)
        multiply(n, step_factor);
    uint32_t rest = 1;
    for (; power > 0; --power)
        rest *= base;
    multiply(n, rest);
}

ExactDecimal exact_decimal(float value) {
    uint32_t bits = bit_cast<uint32_t>(value);
    uint32_t biased = (bits >> 23) & 0xFF;
    uint32_t mantissa = bits & 0x7FFFFF;
    int exponent = -149;
    if (biased != 0) {
        mantissa |= 0x800000;
        exponent = static_cast<int>(biased) - 150;
    }
    if (mantissa == 0)
        return {"0", 0};
    DigitArray n{{1}, 1};
    multiply(n, mantissa);
    // m x 2^-k = m x 5^k x 10^-k: a negative power of two becomes digits of 5^k.
    if (exponent < 0)
        multiply_power(n, 5, -exponent, FIVE_POWER_13, 13);
    else
        multiply_power(n, 2, exponent, TWO_POWER_30, 30);
    ExactDecimal result{"", exponent < 0 ? exponent : 0};
    int low = 0;
    for (; n.digit[low] == 0; ++low)
        ++result.exponent;
    for (int i = n.count - 1; i >= low; --i)
        result.digits.push_back(static_cast<char>('0' + n.digit[i]));
    return result;
}
