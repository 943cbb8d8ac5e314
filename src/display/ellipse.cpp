// Ellipse outlines: a whole-number midpoint circle with one axis scaled in 256ths.
#include <cmath>

#include "display/draw.h"
#include "failure/run_error.h"

constexpr int FULL_ASPECT = 256;
constexpr int LARGEST_RADIUS = 32767;

// The outline's shape, fixed before the loop: radius and the scaling of one axis.
struct EllipseShape {
    int radius;
    int aspect_fraction;  // 0-256
    bool vertical_scaled; // aspect <= 1 scales y, a larger one scales x
};

static int round_half_even(double value) { return static_cast<int>(std::nearbyint(value)); }

static Attribute ellipse_attribute(int attribute) {
    if (attribute < FOREGROUND_ATTRIBUTE)
        fail(ILLEGAL_FUNCTION_CALL, FailSite::EllipseArgument);
    return drawn_attribute(attribute, display.foreground);
}

static int ellipse_radius(float radius) {
    if (std::signbit(radius))
        fail(ILLEGAL_FUNCTION_CALL, FailSite::EllipseArgument);
    double rounded = std::nearbyint(static_cast<double>(radius));
    // The negated test also catches NaN.
    if (!(rounded <= LARGEST_RADIUS))
        fail(OVERFLOW_ERROR, FailSite::EllipseArgument);
    return static_cast<int>(rounded);
}

// The aspect in 256ths of the axis it shrinks. Aspects of zero or below, which the
// program never passes, flatten the scaled axis completely.
static void set_aspect(EllipseShape& shape, float aspect) {
    shape.vertical_scaled = !(aspect > 1.0f);
    double fraction = shape.vertical_scaled ? FULL_ASPECT * static_cast<double>(aspect)
                                            : FULL_ASPECT / static_cast<double>(aspect);
    shape.aspect_fraction = fraction > 0 ? round_half_even(fraction) : 0;
}

static int scale(int value, int aspect_fraction) { return (aspect_fraction * value + 128) >> 8; }

static void plot_on_screen(int x, int y, Attribute attribute) {
    if (on_screen(x, y))
        put_pixel(x, y, attribute);
}

// The four points (cx +- dx, cy +- dy) that lie on the screen.
static void plot_four(int cx, int cy, int dx, int dy, Attribute attribute) {
    plot_on_screen(cx + dx, cy + dy, attribute);
    plot_on_screen(cx - dx, cy + dy, attribute);
    plot_on_screen(cx + dx, cy - dy, attribute);
    plot_on_screen(cx - dx, cy - dy, attribute);
}

// Steps one eighth of the circle; symmetry and the axis scaling give the eight points.
static void trace_outline(ScreenPoint centre, const EllipseShape& shape, Attribute attribute) {
    int a = shape.aspect_fraction;
    int x = 0, y = shape.radius, d = 1 - shape.radius;
    for (;;) {
        if (shape.vertical_scaled) {
            plot_four(centre.x, centre.y, x, scale(y, a), attribute);
            plot_four(centre.x, centre.y, y, scale(x, a), attribute);
        } else {
            plot_four(centre.x, centre.y, scale(y, a), x, attribute);
            plot_four(centre.x, centre.y, scale(x, a), y, attribute);
        }
        if (x >= y)
            return;
        if (d >= 0) {
            d += 2 - 2 * y;
            y -= 1;
        }
        d += 2 * x + 3;
        x += 1;
    }
}

void draw_ellipse(int cx, int cy, float radius, int attribute, float aspect) {
    require_graphics_mode();
    ScreenPoint centre = resolve_point(cx, cy);
    display.last_point = centre;
    Attribute drawn = ellipse_attribute(attribute);
    EllipseShape shape{};
    shape.radius = ellipse_radius(radius);
    set_aspect(shape, aspect);
    trace_outline(centre, shape, drawn);
}
