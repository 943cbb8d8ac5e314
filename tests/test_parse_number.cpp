#include <gtest/gtest.h>

#include <cfloat>
#include <limits>

#include "numbers/parse_number.h"

// Outcomes by name in failure messages.
static void PrintTo(ParseOutcome outcome, std::ostream* out) {
    constexpr const char* Names[] = {"Value", "NotANumber", "Overflow", "TypeMismatch"};
    *out << Names[static_cast<int>(outcome)];
}

struct ParseCase {
    const char* line;
    ParseOutcome outcome;
    float value; // 0 unless the outcome is Value
};

constexpr ParseOutcome VALUE = ParseOutcome::Value;
constexpr ParseOutcome REFUSED = ParseOutcome::NotANumber;
constexpr ParseOutcome OVERFLOW = ParseOutcome::Overflow;
constexpr ParseOutcome MISMATCH = ParseOutcome::TypeMismatch;

// Lines as typed at the width prompt.
constexpr ParseCase ParseCases[] = {
    // Thirty in all its forms.
    {"30", VALUE, 30.0f},
    {"   30   ", VALUE, 30.0f},
    {"\t30\n", VALUE, 30.0f},
    {"+30", VALUE, 30.0f},
    {"3 0", VALUE, 30.0f},
    {"30!", VALUE, 30.0f},
    {"30#", VALUE, 30.0f},
    {"30%", VALUE, 30.0f},
    {"30&", VALUE, 30.0f},
    {"3E1", VALUE, 30.0f},
    {"3e1", VALUE, 30.0f},
    {"3D1", VALUE, 30.0f},
    {"3d1", VALUE, 30.0f},
    {"3 E + 1", VALUE, 30.0f},
    {"300e-1", VALUE, 30.0f},
    {"30.0", VALUE, 30.0f},
    {"30.", VALUE, 30.0f},
    {"&H1E", VALUE, 30.0f},
    {"&h1e", VALUE, 30.0f},
    {"&O36", VALUE, 30.0f},
    {"&o36", VALUE, 30.0f},
    {"&36", VALUE, 30.0f},
    {"+ 3 0 . 0! ", VALUE, 30.0f},
    // Other decimal forms.
    {"-7.5", VALUE, -7.5f},
    {"- 7.5", VALUE, -7.5f},
    {".5", VALUE, 0.5f},
    {"3E", VALUE, 3.0f},
    {"2.5e+0", VALUE, 2.5f},
    {"0.015", VALUE, 0.015f},
    {"000000000000000000000001", VALUE, 1.0f},
    {".0000000000000000000000015", VALUE, 1.5e-24f},
    // No digits at all: 0, consuming only what matched.
    {"", VALUE, 0.0f},
    {"   ", VALUE, 0.0f},
    {"E5", VALUE, 0.0f},
    {"-", VALUE, 0.0f},
    {".", VALUE, 0.0f},
    {"e", VALUE, 0.0f},
    {"&", VALUE, 0.0f},
    {"&H", VALUE, 0.0f},
    // Refused lines.
    {"30,5", REFUSED, 0.0f},
    {"30 cm", REFUSED, 0.0f},
    {"thirty", REFUSED, 0.0f},
    {"30%5", REFUSED, 0.0f},
    {"30 !", REFUSED, 0.0f}, // a suffix follows the number directly
    {"30!!", REFUSED, 0.0f},
    {"3.0.5", REFUSED, 0.0f},
    {"3E1E1", REFUSED, 0.0f},
    {"--3", REFUSED, 0.0f},
    {"&H 1E", REFUSED, 0.0f}, // no blanks inside the &H form
    {"&O8", REFUSED, 0.0f},
    {"&H1G", REFUSED, 0.0f},
    {"& 5", REFUSED, 0.0f},
    // Type suffixes that do not fit the number.
    {"1.5%", MISMATCH, 0.0f},
    {"3E1%", MISMATCH, 0.0f},
    {"30.%", MISMATCH, 0.0f},
    {"32767%", VALUE, 32767.0f},
    {"-32768%", VALUE, -32768.0f},
    {"32768%", MISMATCH, 0.0f},
    {"-32769%", MISMATCH, 0.0f},
    {"2147483647&", VALUE, 2147483648.0f},
    {"-2147483648&", VALUE, -2147483648.0f},
    {"2147483648&", MISMATCH, 0.0f},
    {"1.5&", MISMATCH, 0.0f},
    {"1.5%x", MISMATCH, 0.0f},
    {"&HFFFF%", VALUE, -1.0f},
    {"&H10000%", MISMATCH, 0.0f},
    // The 16-bit rule of &H and &O, and their 32-bit limit.
    {"&HFFFF", VALUE, -1.0f},
    {"&H8000", VALUE, -32768.0f},
    {"&H7FFF", VALUE, 32767.0f},
    {"&177777", VALUE, -1.0f},
    {"&H10000", VALUE, 65536.0f},
    {"&HFFFFFFFF", VALUE, 4294967295.0f},
    {"&H00000000000000001", VALUE, 1.0f},
    {"&H100000000", OVERFLOW, 0.0f},
    {"&O40000000000", OVERFLOW, 0.0f},
    // The single-precision range: overflow first, whatever follows.
    {"1e39", OVERFLOW, 0.0f},
    {"-1e39", OVERFLOW, 0.0f},
    {"1e39%", OVERFLOW, 0.0f},
    {"1e39 x", OVERFLOW, 0.0f},
    {"1e99999999999", OVERFLOW, 0.0f},
    {"3.4028235e38", VALUE, FLT_MAX},  // above the largest single, but rounds to it
    {"3.4028236e38", OVERFLOW, 0.0f},
    // Half an ulp above the largest single is the tie that rounds to infinity; a decimal
    // within half a double's ulp of it already rounds to it as a double.
    {"340282356779733661637539395458142568448", OVERFLOW, 0.0f},
    {"3.4028235677973366e38", OVERFLOW, 0.0f},
    {"3.402823567797336e38", VALUE, FLT_MAX},
    {"1e-46", VALUE, 0.0f},
    {"1e-45", VALUE, std::numeric_limits<float>::denorm_min()},
    {"1e-99999999999", VALUE, 0.0f},
    // Rounded to double, then to single: the decimal halfway between two doubles
    // (2^54 + 2^30 + 2) goes to the even double, which is a tie between two singles.
    {"18014399583223810", VALUE, 0x1p54f},
    {"18014399583223810.1", VALUE, 0x1p54f + 0x1p31f},
    // Only 18 significant digits count: the 19th, 1, is dropped.
    {"18014399583223810.01", VALUE, 0x1p54f},
    {"1801439958322381001e-2", VALUE, 0x1p54f},
    {"1234567890123456789012", VALUE, 1.23456789012345678e21f},
};

TEST(ParseNumber, TableOfCases) {
    for (const ParseCase& c : ParseCases) {
        ParseResult result = parse_number(c.line);
        EXPECT_EQ(result.outcome, c.outcome) << '"' << c.line << '"';
        if (result.outcome == VALUE && c.outcome == VALUE) {
            EXPECT_EQ(result.value, c.value) << '"' << c.line << '"';
        }
    }
}

TEST(ParseNumber, LineEndsAtItsLength) {
    // A NUL byte inside the line is a character like any other, not its end.
    EXPECT_EQ(parse_number(std::string_view("30\0", 3)).outcome, REFUSED);
    EXPECT_EQ(parse_number(std::string_view("30 5", 2)).value, 30.0f);
}

TEST(ParseNumber, LongLineOfDigits) {
    std::string digits(255, '9');
    ParseResult whole = parse_number(digits.substr(0, 38));
    EXPECT_EQ(whole.outcome, VALUE);
    EXPECT_EQ(whole.value, 1e38f);
    EXPECT_EQ(parse_number(digits.substr(0, 39)).outcome, OVERFLOW);
    EXPECT_EQ(parse_number("." + digits.substr(1)).value, 1.0f);
}
