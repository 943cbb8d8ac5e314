#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "numbers/exact_decimal.h"
#include "numbers/number_format.h"
#include "numbers/parse_number.h"

struct FormatCase {
    float value;
    const char* text;
};

// The screens' examples, then the places where the rules are easy to get wrong.
constexpr FormatCase FormatCases[] = {
    {0.0f, " 0"},
    {-0.0f, " 0"},
    {6.0f, " 6"},
    {96.0f, " 96"},
    {-97.0f, "-97"},
    {1.5f, " 1.5"},
    {0.5f, " .5"},
    {-2.5f, "-2.5"},
    {2.22f, " 2.22"},
    {0.1f, " .1"},
    {0.05f, " .05"},
    {0.015f, " .015"}, // 0.01499999966...: the eighth digit 9 carries
    {1.0f / 3.0f, " .3333333"},
    {2.0f / 3.0f, " .6666667"},
    {0.2222222f, " .2222222"},
    {99999.99f, " 99999.99"},
    {123456.7f, " 123456.7"},
    {1234567.5f, " 1234568"},
    {1234568.5f, " 1234569"}, // an exact tie rounds up, not to even
    {9999999.0f, " 9999999"},
    {9999999.5f, " 1E+07"}, // the single is 10000000
    {10000000.0f, " 1E+07"},
    {12345678.0f, " 1.234568E+07"},
    {32000000.0f, " 3.2E+07"},
    {100000000.0f, " 1E+08"},
    {0.0000001f, " .0000001"},
    {0.00000015f, " 1.5E-07"},
    {0.00000001f, " 1E-08"},
    {0.0000123f, " .0000123"},
    {FLT_MAX, " 3.402823E+38"},
    {std::numeric_limits<float>::denorm_min(), " 1.401298E-45"},
    {-std::numeric_limits<float>::denorm_min(), "-1.401298E-45"},
    {0x1p-11f, " 4.882813E-04"}, // 0.00048828125: an exact tie at the eighth digit
    {0x1p-10f, " 9.765625E-04"}, // seven digits, but the last is in the 10th place
    {0.1234567f, " .1234567"},
    {0.01234567f, " 1.234567E-02"},
    {1e-40f, " 9.999946E-41"}, // subnormal
    {std::bit_cast<float>(uint32_t{0x0A4FB11E}), " 1E-32"}, // 9.9999995027...: carries to 1
    {std::bit_cast<float>(uint32_t{0x02081CEA}), " 1E-37"}, // 9.99999991...
    {FLT_MIN, " 1.175494E-38"},
    {16777216.0f, " 1.677722E+07"},
    {8388607.5f, " 8388608"},
    {1e38f, " 1E+38"},
    {-1.5e-7f, "-1.5E-07"},
    {12.5f, " 12.5"},
    {100.5f, " 100.5"},
    {-0.5f, "-.5"},
    {2899.0f, " 2899"},
};

TEST(FormatSingle, TableOfCases) {
    for (const FormatCase& c : FormatCases)
        EXPECT_EQ(format_single(c.value), c.text) << "value " << c.value;
}

// The digits of the C library's exact printing (it prints as many exact digits as asked),
// trimmed to the same canonical form.
static ExactDecimal printed_expansion(float value) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "%.130e", static_cast<double>(value));
    std::string text = buffer;
    size_t e = text.find('e');
    ExactDecimal result{text.substr(0, 1) + text.substr(2, e - 2), std::stoi(text.substr(e + 1))};
    result.exponent -= static_cast<int>(result.digits.size()) - 1;
    while (result.digits.size() > 1 && result.digits.back() == '0') {
        result.digits.pop_back();
        ++result.exponent;
    }
    return result;
}

TEST(ExactDecimal, MatchesExactPrintingOfRandomSingles) {
    std::mt19937 random(1234);
    for (int i = 0; i < 20000; ++i) {
        float value = std::bit_cast<float>(static_cast<uint32_t>(random()) & 0x7FFFFFFF);
        if (!std::isfinite(value) || value == 0.0f)
            continue;
        ExactDecimal ours = exact_decimal(value);
        ExactDecimal printed = printed_expansion(value);
        ASSERT_EQ(ours.digits, printed.digits) << std::hexfloat << value;
        ASSERT_EQ(ours.exponent, printed.exponent) << std::hexfloat << value;
    }
}

TEST(ExactDecimal, Extremes) {
    EXPECT_EQ(exact_decimal(0.0f).digits, "0");
    EXPECT_EQ(exact_decimal(-2.5f).digits, "25");
    EXPECT_EQ(exact_decimal(-2.5f).exponent, -1);
    ExactDecimal largest = exact_decimal(FLT_MAX);
    EXPECT_EQ(largest.digits, "34028234663852885981170418348451692544");
    EXPECT_EQ(largest.exponent, 1);
    ExactDecimal smallest = exact_decimal(std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(smallest.digits.size(), 105u);
    EXPECT_EQ(smallest.exponent, -149);
}

// What is shown reads back as a single that is shown the same way.
TEST(FormatSingle, ShownTextReadsBackStably) {
    std::mt19937 random(4321);
    for (int i = 0; i < 200000; ++i) {
        float value = std::bit_cast<float>(static_cast<uint32_t>(random()));
        if (!std::isfinite(value))
            continue;
        std::string shown = format_single(value);
        ParseResult read = parse_number(shown);
        ASSERT_EQ(read.outcome, ParseOutcome::Value) << shown;
        ASSERT_EQ(format_single(read.value), shown) << std::hexfloat << value;
    }
}
