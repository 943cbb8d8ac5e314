#include "kite/dimensions.h"

#include <cmath>
#include <cstdint>

#include "base/bit_cast.h"
#include "numbers/single_range.h"

// The program's constants, given by their single-precision bit patterns: 0.666 and 3.2
// are a little above their decimals, which shows at the floor of negative widths.
constexpr float TWO_THIRDS_FACTOR = bit_cast<float>(uint32_t{0x3F2A7EFA}); // 0.666
constexpr float SPINE_DIVISOR = bit_cast<float>(uint32_t{0x40400000});     // 3
constexpr float LOWER_SPINE_FACTOR = bit_cast<float>(uint32_t{0x40200000}); // 2.5
constexpr float TAIL_FACTOR = bit_cast<float>(uint32_t{0x404CCCCD});       // 3.2
constexpr float BRIDLE_DIVISOR = bit_cast<float>(uint32_t{0x40000000});    // 2

// Rounds a result to the nearest single as it is stored; false when its magnitude is
// beyond the single range (or the result is invalid). Tiny results need no check.
static bool store_single(double result, float& stored) {
    if (!rounds_into_single(result))
        return false;
    stored = static_cast<float>(result);
    return true;
}

DimensionResult compute_dimensions(float width) {
    KiteDimensions d{};
    d.width = width;
    // A double product of two singles is exact, so each floor sees the exact product.
    bool lengths_fit =
        store_single(std::floor(double{TWO_THIRDS_FACTOR} * width), d.two_thirds) &&
        store_single(std::floor(double{d.two_thirds} / SPINE_DIVISOR), d.ab) &&
        store_single(std::floor(double{d.ab} * LOWER_SPINE_FACTOR), d.bc) &&
        store_single(double{d.bc} + d.ab, d.ac);
    if (!lengths_fit)
        return {DimensionOutcome::LengthOverflow, {}};
    if (!store_single(std::floor(double{TAIL_FACTOR} * width), d.tail))
        return {DimensionOutcome::TailOverflow, {}};
    return {DimensionOutcome::Value, d};
}

float bridle_offset(const KiteDimensions& dimensions) {
    return static_cast<float>(double{dimensions.ab} / BRIDLE_DIVISOR);
}
