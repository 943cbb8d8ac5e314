// The exact decimal expansion of a single-precision value.
#pragma once

#include <string>

// |value| = digits x 10^exponent, digits without leading or trailing zeros; zero gives
// "0" with exponent 0. Every finite single has such an expansion (at most 112 digits).
struct ExactDecimal {
    std::string digits;
    int exponent;
};

// The expansion of a finite value's magnitude, worked out in exact integer arithmetic.
ExactDecimal exact_decimal(float value);
