#include "numbers/number_format.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "numbers/exact_decimal.h"

// A positive decimal value: digits x 10^exponent, where digits has count digits.
struct Decimal {
    uint64_t digits;
    int count;
    int exponent;
};

constexpr int WORKING_DIGITS = 16;
constexpr int SHOWN_DIGITS = 7;
constexpr int FIXED_FORM_LIMIT = 7; // largest |exponent| and digits before the point

static int digit_count(uint64_t n) {
    int count = 1;
    for (; n >= 10; n /= 10)
        ++count;
    return count;
}

static uint64_t power_of_ten(int power) {
    uint64_t result = 1;
    for (; power > 0; --power)
        result *= 10;
    return result;
}

static void drop_trailing_zeros(Decimal& d) {
    for (; d.digits % 10 == 0; d.digits /= 10)
        ++d.exponent;
    d.count = digit_count(d.digits);
}

// The exact expansion rounded half up to sixteen significant digits. Done on the exact
// digits, as the C library's conversions round ties to even.
static Decimal sixteen_digits(const ExactDecimal& exact) {
    int length = static_cast<int>(exact.digits.size());
    int kept = length < WORKING_DIGITS ? length : WORKING_DIGITS;
    Decimal d{0, kept, exact.exponent + length - kept};
    for (int i = 0; i < kept; ++i)
        d.digits = d.digits * 10 + static_cast<uint64_t>(exact.digits[i] - '0');
    if (length > kept && exact.digits[kept] >= '5')
        ++d.digits;
    drop_trailing_zeros(d);
    return d;
}

// Seven digits, decided by the eighth digit alone; a carry may run through all seven.
static void seven_digits(Decimal& d) {
    if (d.count <= SHOWN_DIGITS)
        return;
    uint64_t eighth_and_on = d.digits / power_of_ten(d.count - SHOWN_DIGITS - 1);
    d.digits = eighth_and_on / 10;
    if (eighth_and_on % 10 >= 5)
        ++d.digits;
    d.exponent += d.count - SHOWN_DIGITS;
    drop_trailing_zeros(d);
}

static std::string fixed_form(const Decimal& d) {
    std::string digits = std::to_string(d.digits);
    int before_point = d.count + d.exponent;
    if (before_point <= 0)
        return digits.insert(0, std::string(-before_point, '0')).insert(0, 1, '.');
    if (before_point >= d.count)
        return digits.append(before_point - d.count, '0');
    return digits.insert(before_point, 1, '.');
}

static std::string exponent_form(const Decimal& d) {
    std::string body = std::to_string(d.digits);
    if (d.count > 1)
        body.insert(1, 1, '.');
    int power = d.exponent + d.count - 1;
    body += power < 0 ? "E-" : "E+";
    int magnitude = std::abs(power);
    if (magnitude < 10)
        body += '0';
    return body + std::to_string(magnitude);
}

std::string format_single(float value) {
    if (value == 0.0f)
        return " 0";
    std::string sign = std::signbit(value) ? "-" : " ";
    // Never shown by the program: the line input and the calculation stop before.
    if (std::isnan(value))
        return " NAN";
    if (std::isinf(value))
        return sign + "INF";
    Decimal d = sixteen_digits(exact_decimal(value));
    seven_digits(d);
    int before_point = d.count + d.exponent;
    bool exponent_needed =
        std::abs(d.exponent) > FIXED_FORM_LIMIT || before_point > FIXED_FORM_LIMIT;
    return sign + (exponent_needed ? exponent_form(d) : fixed_form(d));
}
