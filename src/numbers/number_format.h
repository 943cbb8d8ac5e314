// The seven-digit number format of every value the screens show.
#pragma once

#include <string>

// A sign place (blank or "-") and at most seven significant digits, rounded half up from
// the value's exact decimal expansion; exponent form outside the fixed form's range.
std::string format_single(float value);
