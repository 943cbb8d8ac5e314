// parse_number on any line: no crash, a Value is a finite single, other outcomes carry
// 0, and the same line always gives the same result.
#include <cmath>
#include <cstring>
#include <string_view>

#include "fuzz_common.h"
#include "numbers/parse_number.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view line(reinterpret_cast<const char*>(data), size);
    ParseResult first = parse_number(line);
    ParseResult again = parse_number(line);
    fuzz_check(first.outcome == again.outcome, "the outcome changed between two parses");
    fuzz_check(std::memcmp(&first.value, &again.value, sizeof(float)) == 0,
               "the value changed between two parses");
    if (first.outcome == ParseOutcome::Value)
        fuzz_check(std::isfinite(first.value), "a Value result is not finite");
    else
        fuzz_check(first.value == 0.0f, "a refused line carries a value");
    return 0;
}
