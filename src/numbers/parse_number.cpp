#include "numbers/parse_number.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "numbers/single_range.h"

// The number at the start of the line, before its suffix.
struct NumberText {
    double value;      // infinite when beyond any range the form allows
    bool plain_digits; // written without point and exponent (always so for &H and &O)
    size_t end;        // just after the number's last character
};

constexpr int SIGNIFICANT_DIGITS = 18;
constexpr long EXPONENT_CAP = 100000; // far beyond the double range either way
constexpr uint64_t RADIX_LIMIT = uint64_t{1} << 32;

static bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
static bool is_digit(char c) { return c >= '0' && c <= '9'; }

static size_t skip_blanks(std::string_view line, size_t pos) {
    while (pos < line.size() && is_blank(line[pos]))
        ++pos;
    return pos;
}

static int digit_value(char c, unsigned radix) {
    int value = -1;
    if (is_digit(c))
        value = c - '0';
    else if (radix == 16 && c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    else if (radix == 16 && c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    return value < static_cast<int>(radix) ? value : -1;
}

// "&H" hexadecimal, "&O" or a bare "&" octal, no blanks inside. Up to 32 bits unsigned;
// a value that fits in 16 bits is the signed 16-bit integer of those bits.
static NumberText scan_radix(std::string_view line, size_t pos) {
    unsigned radix = 8;
    ++pos;
    if (pos < line.size() && (line[pos] == 'H' || line[pos] == 'h')) {
        radix = 16;
        ++pos;
    } else if (pos < line.size() && (line[pos] == 'O' || line[pos] == 'o')) {
        ++pos;
    }
    uint64_t value = 0;
    for (int digit; pos < line.size() && (digit = digit_value(line[pos], radix)) >= 0; ++pos) {
        value = value * radix + static_cast<uint64_t>(digit);
        if (value > RADIX_LIMIT)
            value = RADIX_LIMIT; // saturates: beyond 32 bits is an overflow anyway
    }
    double result = static_cast<double>(value);
    if (value <= 0xFFFF)
        result = static_cast<int16_t>(value);
    else if (value >= RADIX_LIMIT)
        result = HUGE_VAL;
    return {result, true, pos};
}

// Reading a decimal number, in which blanks are skipped wherever they stand.
struct DecimalScan {
    std::string_view line;
    size_t pos; // next character to look at
    size_t end; // just after the last character taken into the number
};

// The next character past blanks, or 0 at the end of the line.
static char peek(const DecimalScan& s) {
    size_t next = skip_blanks(s.line, s.pos);
    return next < s.line.size() ? s.line[next] : '\0';
}

static void take(DecimalScan& s) {
    s.pos = skip_blanks(s.line, s.pos) + 1;
    s.end = s.pos;
}

static bool take_sign(DecimalScan& s) {
    char c = peek(s);
    if (c == '+' || c == '-')
        take(s);
    return c == '-';
}

// The written exponent after E, e, D or d; the letter alone is exponent 0.
static long scan_exponent(DecimalScan& s) {
    bool negative = take_sign(s);
    long exponent = 0;
    for (char c = peek(s); is_digit(c); c = peek(s)) {
        take(s);
        exponent = std::min(exponent * 10 + (c - '0'), EXPONENT_CAP);
    }
    return negative ? -exponent : exponent;
}

// Digits with at most one point. Only the first 18 significant digits are kept, and
// `scale` becomes the power of ten of the last one; later digits only move the point.
// Returns whether a point was written.
static bool scan_mantissa(DecimalScan& s, std::string& digits, long& scale) {
    bool point = false;
    for (char c = peek(s); is_digit(c) || (c == '.' && !point); c = peek(s)) {
        take(s);
        if (c == '.') {
            point = true;
        } else if (digits.empty() && c == '0') {
            scale -= point ? 1 : 0;
        } else if (digits.size() < SIGNIFICANT_DIGITS) {
            digits += c;
            scale -= point ? 1 : 0;
        } else {
            scale += point ? 0 : 1;
        }
    }
    return point;
}

// Sign, mantissa and exponent, blanks anywhere inside. No digits at all read as 0.
static NumberText scan_decimal(std::string_view line, size_t pos) {
    DecimalScan s{line, pos, pos};
    bool negative = take_sign(s);
    std::string digits;
    long scale = 0;
    bool point = scan_mantissa(s, digits, scale);
    char letter = peek(s);
    bool exponent_written = letter == 'E' || letter == 'e' || letter == 'D' || letter == 'd';
    if (exponent_written) {
        take(s);
        scale += scan_exponent(s);
    }
    double value = 0.0;
    if (!digits.empty()) {
        // No point in the text, so the locale's decimal point cannot matter; strtod
        // rounds to the nearest double.
        std::string text = digits + "e" + std::to_string(scale);
        value = std::strtod(text.c_str(), nullptr);
    }
    return {negative ? -value : value, !point && !exponent_written, s.end};
}

// "!" and "#" always fit; "%" and "&" only plain digits in the 16- and 32-bit ranges.
static bool accept_suffix(const NumberText& number, std::string_view line, size_t& pos) {
    if (pos >= line.size())
        return true;
    char c = line[pos];
    if (c == '!' || c == '#') {
        ++pos;
        return true;
    }
    if (c != '%' && c != '&')
        return true;
    ++pos;
    double limit = c == '%' ? 32768.0 : 2147483648.0;
    return number.plain_digits && number.value >= -limit && number.value < limit;
}

ParseResult parse_number(std::string_view line) {
    size_t start = skip_blanks(line, 0);
    NumberText number = start < line.size() && line[start] == '&' ? scan_radix(line, start)
                                                                   : scan_decimal(line, start);
    // The value is checked as it is read, before the suffix and the rest of the line.
    if (!rounds_into_single(number.value))
        return {ParseOutcome::Overflow, 0.0f};
    size_t pos = number.end;
    if (!accept_suffix(number, line, pos))
        return {ParseOutcome::TypeMismatch, 0.0f};
    if (skip_blanks(line, pos) != line.size())
        return {ParseOutcome::NotANumber, 0.0f};
    return {ParseOutcome::Value, static_cast<float>(number.value)};
}
