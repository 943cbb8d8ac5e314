// format_single on any finite single: the text has the format's shape, it is the value
// rounded to seven significant digits, and parse_number reads it back as the single
// nearest to that decimal (or, at a tie made on the way through double, its neighbour).
//
// Formatting what was read need not give the same text: seven digits cannot keep every
// two singles distinct. 0x6E013F3A prints as 1E+28, whose nearest single 0x6E013F39
// prints as 9.999999E+27; likewise 0x006CE3EF, 1E-38, where the singles are denormal.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_common.h"
#include "numbers/number_format.h"
#include "numbers/parse_number.h"

// A sign place that matches the value, 2-13 characters, and a body made only of digits,
// one point at most, and an exponent "E+nn" or "E-nn" at the end.
static void check_shape(const std::string& text, float value) {
    fuzz_check(text.size() >= 2 && text.size() <= 13, "the text is not 2-13 characters");
    bool negative = value < 0.0f;
    fuzz_check(text[0] == (negative ? '-' : ' '), "the sign place does not match the value");
    std::string body = text.substr(1);
    size_t e = body.find('E');
    std::string mantissa = body.substr(0, e);
    fuzz_check(!mantissa.empty() && mantissa.find_first_not_of("0123456789.") == mantissa.npos,
               "the digits hold other characters");
    size_t point = mantissa.find('.');
    fuzz_check(point == mantissa.npos || mantissa.find('.', point + 1) == mantissa.npos,
               "more than one point");
    fuzz_check(point == mantissa.npos || mantissa.back() != '0', "a trailing zero after the point");
    fuzz_check(mantissa.size() > 1 || mantissa != ".", "a point without digits");
    size_t digits = mantissa.size() - (point == mantissa.npos ? 0 : 1);
    fuzz_check(digits <= 7, "more than seven digits");
    fuzz_check(mantissa[0] != '0' || (mantissa == "0" && value == 0.0f), "a leading zero");
    if (e != body.npos) {
        std::string exponent = body.substr(e + 1);
        fuzz_check(exponent.size() == 3 && (exponent[0] == '+' || exponent[0] == '-') &&
                       exponent.find_first_not_of("0123456789", 1) == exponent.npos,
                   "the exponent is not E, a sign and two digits");
        fuzz_check(mantissa[0] != '.', "exponent form without a first digit");
    }
}

// The decimal is the value rounded to seven significant digits: no further from it than
// half a unit in the value's seventh digit. In long double the difference is exact and
// the decimal read to 64 bits, hence the small allowance.
static void check_rounding(const std::string& text, float value) {
    if (value == 0.0f)
        return;
    long double exact = std::fabs(static_cast<long double>(value));
    long double decimal = std::fabs(std::strtold(text.c_str(), nullptr));
    int first_digit = static_cast<int>(std::floor(std::log10(exact)));
    long double half_unit = 0.5L * std::pow(10.0L, first_digit - 6);
    fuzz_check(std::fabs(decimal - exact) <= half_unit * (1.0L + 1e-10L),
               "the text is not the value rounded to seven digits");
}

// parse_number rounds the decimal to the nearest double and that to single. Where the
// decimal lies within half a double ulp of halfway between two singles, the double is
// the halfway point and the tie goes to the even single, which may be the farther one:
// 7.038531E-26 reads as 0x15AE43FE, though 0x15AE43FD is nearer.
static void check_read_back(const std::string& text, float read) {
    float nearest = std::strtof(text.c_str(), nullptr);
    if (read == nearest)
        return;
    double halfway = (double{nearest} + double{read}) / 2;
    fuzz_check(std::nextafter(nearest, read) == read &&
                   std::strtod(text.c_str(), nullptr) == halfway,
               "the text does not read back as the single nearest to it");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size != sizeof(float))
        return 0;
    float value;
    std::memcpy(&value, data, sizeof value);
    if (!std::isfinite(value))
        return 0;
    std::string text = format_single(value);
    check_shape(text, value);
    check_rounding(text, value);
    // Never Overflow: the largest single prints as 3.402823E+38, below the limit. The
    // smallest denormal prints as 1.401298E-45, nearer to itself than to 0.
    ParseResult parsed = parse_number(text.substr(text[0] == ' ' ? 1 : 0));
    fuzz_check(parsed.outcome == ParseOutcome::Value, "the formatted text does not parse");
    check_read_back(text, parsed.value);
    return 0;
}
