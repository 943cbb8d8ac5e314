// The range test made whenever a wider result becomes a single-precision value.
#pragma once

#include <cfloat>
#include <cmath>

// Half an ulp above the largest single: from here on rounding to single gives infinity
// (the tie itself rounds up, as the largest single's last bit is odd).
constexpr double SINGLE_OVERFLOW_LIMIT = double{FLT_MAX} + 0x1p103;

// Whether the value rounds to a finite single. False for infinities and NaNs; a value
// too small in magnitude fits (it rounds to the nearest single, possibly 0).
inline bool rounds_into_single(double value) { return std::fabs(value) < SINGLE_OVERFLOW_LIMIT; }
