// format_single on any finite single: the text has the format's shape, and parsing the
// text and formatting the result gives the same text again.
#include <cmath>
#include <cstring>
#include <string>

#include "fuzz_common.h"
#include "text/number_format.h"
#include "text/parse_number.h"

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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size != sizeof(float))
        return 0;
    float value;
    std::memcpy(&value, data, sizeof value);
    if (!std::isfinite(value))
        return 0;
    std::string text = format_single(value);
    check_shape(text, value);
    ParseResult parsed = parse_number(text.substr(text[0] == ' ' ? 1 : 0));
    fuzz_check(parsed.outcome == ParseOutcome::Value, "the formatted text does not parse");
    fuzz_check(format_single(parsed.value) == text, "the parsed text formats differently");
    return 0;
}
