// Lines and filled boxes: point resolution, line clipping and stepping, box filling.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "display/draw.h"
#include "display/line_clip.h"
#include "failure/run_error.h"

static int16_t low_16_bits(int64_t value) {
    return static_cast<int16_t>(static_cast<uint16_t>(value & 0xFFFF));
}

// One single-precision coordinate: nearest whole number, halves to even.
static int16_t resolve_coordinate(float value) {
    double rounded = std::nearbyint(static_cast<double>(value));
    // The negated test also catches NaN, an invalid operation.
    if (!(rounded >= INT32_MIN && rounded <= INT32_MAX))
        fail(OVERFLOW_ERROR, FailSite::LinePoint);
    return low_16_bits(static_cast<int64_t>(rounded));
}

ScreenPoint resolve_point(float x, float y) { return {resolve_coordinate(x), resolve_coordinate(y)}; }

ScreenPoint resolve_point(int x, int y) { return {low_16_bits(x), low_16_bits(y)}; }

static Attribute* pixel_address(int x, int y) {
    return display.pixels.data() + y * SCREEN_WIDTH + x;
}

static void draw_row(int x1, int x2, int y, Attribute attribute) {
    std::memset(pixel_address(std::min(x1, x2), y), attribute, std::abs(x2 - x1) + 1);
}

// Steps along x; y moves as soon as the exact line lies a quarter pixel or more off.
static void step_shallow(int x, int y, int width, int rise, int y_step, Attribute attribute) {
    int d = 4 * rise - width;
    for (int i = 0; i <= width; ++i) {
        put_pixel(x + i, y, attribute);
        if (d < 0) {
            d += 4 * rise;
        } else {
            d += 4 * (rise - width);
            y += y_step;
        }
    }
}

// Steps along y; x moves right by the same quarter-pixel rule.
static void step_steep(int x, int y, int width, int rise, int y_step, Attribute attribute) {
    int d = 4 * width - rise;
    for (int i = 0; i <= rise; ++i) {
        put_pixel(x, y, attribute);
        if (d < 0) {
            d += 4 * width;
        } else {
            d += 4 * (width - rise);
            x += 1;
        }
        y += y_step;
    }
}

// Draws the line between two on-screen ends; the start is the end with the smaller x.
static void draw_clipped_line(ScreenPoint p, ScreenPoint q, Attribute attribute) {
    if (p.y == q.y) {
        draw_row(p.x, q.x, p.y, attribute);
        return;
    }
    if (q.x < p.x)
        std::swap(p, q);
    int width = q.x - p.x;
    int rise = std::abs(q.y - p.y);
    int y_step = q.y > p.y ? 1 : -1;
    if (width == 0) {
        for (int y = std::min(p.y, q.y); y <= std::max(p.y, q.y); ++y)
            put_pixel(p.x, y, attribute);
    } else if (rise < width) {
        step_shallow(p.x, p.y, width, rise, y_step, attribute);
    } else {
        step_steep(p.x, p.y, width, rise, y_step, attribute);
    }
}

// The body of both draw_line forms, whole or single-precision ends: the mode is
// checked before the ends are resolved, as for every drawing operation.
template <typename Coordinate>
static void draw_line_of(Coordinate x1, Coordinate y1, Coordinate x2, Coordinate y2,
                         int attribute) {
    require_graphics_mode();
    ScreenPoint p = resolve_point(x1, y1);
    ScreenPoint q = resolve_point(x2, y2);
    display.last_point = q;
    if (clip_line(p, q))
        draw_clipped_line(p, q, drawn_attribute(attribute, display.foreground));
}

void draw_line(int x1, int y1, int x2, int y2, int attribute) {
    draw_line_of(x1, y1, x2, y2, attribute);
}

void draw_line(float x1, float y1, float x2, float y2, int attribute) {
    draw_line_of(x1, y1, x2, y2, attribute);
}

void fill_box(int x1, int y1, int x2, int y2, int attribute) {
    require_graphics_mode();
    ScreenPoint p = resolve_point(x1, y1);
    ScreenPoint q = resolve_point(x2, y2);
    display.last_point = q;
    Attribute drawn = drawn_attribute(attribute, display.foreground);
    // The box clamped to the screen; empty (left > right or top > bottom) when it lies
    // wholly off it.
    int left = std::max<int>(std::min(p.x, q.x), SCREEN_AREA.x_min);
    int right = std::min<int>(std::max(p.x, q.x), SCREEN_AREA.x_max);
    int top = std::max<int>(std::min(p.y, q.y), SCREEN_AREA.y_min);
    int bottom = std::min<int>(std::max(p.y, q.y), SCREEN_AREA.y_max);
    for (int y = top; y <= bottom && left <= right; ++y)
        draw_row(left, right, y, drawn);
}
