// Line clipping: the ends move onto the clip boundaries their side codes name.
#include "display/line_clip.h"

#include <bit>
#include <cstdint>
#include <cstdlib>

#include "failure/run_error.h"

constexpr int CLIP_LEFT = 1;
constexpr int CLIP_RIGHT = 2;
constexpr int CLIP_TOP = 4;
constexpr int CLIP_BOTTOM = 8;

// A quotient may have at most 14 more bits than its divisor.
constexpr int CLIP_QUOTIENT_BITS = 14;

static int side_code(ScreenPoint p) {
    const ClipRect& clip = SCREEN_AREA;
    int code = 0;
    if (p.x < clip.x_min) code |= CLIP_LEFT;
    if (p.x > clip.x_max) code |= CLIP_RIGHT;
    if (p.y < clip.y_min) code |= CLIP_TOP;
    if (p.y > clip.y_max) code |= CLIP_BOTTOM;
    return code;
}

static void check_division(int64_t dividend, int64_t divisor) {
    int dividend_bits = std::bit_width(static_cast<uint64_t>(std::llabs(dividend)));
    int divisor_bits = std::bit_width(static_cast<uint64_t>(std::llabs(divisor)));
    if (dividend_bits - divisor_bits > CLIP_QUOTIENT_BITS)
        fail(OVERFLOW_ERROR, FailSite::LineClip);
}

// numerator / divisor to the nearest whole number, halves away from zero: the whole
// quotient, then twice the remainder against the divisor.
static int64_t rounded_quotient(int64_t numerator, int64_t divisor) {
    check_division(numerator, divisor);
    int64_t quotient = numerator / divisor;
    int64_t twice_remainder = 2 * std::llabs(numerator % divisor);
    check_division(twice_remainder, divisor);
    if (twice_remainder >= std::llabs(divisor))
        quotient += (numerator < 0) == (divisor < 0) ? 1 : -1;
    return quotient;
}

// The coordinate along the boundary where the line from `from` to `to` meets `at`.
static int16_t meet(int from, int to, int from_cross, int to_cross, int at) {
    int64_t offset = rounded_quotient(static_cast<int64_t>(to - from) * (at - from_cross),
                                      to_cross - from_cross);
    return static_cast<int16_t>(from + offset);
}

static void move_to_boundary(ScreenPoint& end, ScreenPoint other, int code) {
    const ClipRect& clip = SCREEN_AREA;
    if (code & (CLIP_LEFT | CLIP_RIGHT)) {
        int16_t x = static_cast<int16_t>(code & CLIP_LEFT ? clip.x_min : clip.x_max);
        end = {x, meet(end.y, other.y, end.x, other.x, x)};
    } else {
        int16_t y = static_cast<int16_t>(code & CLIP_TOP ? clip.y_min : clip.y_max);
        end = {meet(end.x, other.x, end.y, other.y, y), y};
    }
}

bool clip_line(ScreenPoint& p, ScreenPoint& q) {
    for (;;) {
        int p_code = side_code(p);
        int q_code = side_code(q);
        if ((p_code | q_code) == 0)
            return true;
        if (p_code & q_code)
            return false;
        if (p_code != 0)
            move_to_boundary(p, q, p_code);
        else
            move_to_boundary(q, p, q_code);
    }
}
