#include "plan/model/plan_patches.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "plan/model/plan_units.h"

namespace {

using Line = std::vector<PlanPoint>;

// The least sizes, in millimetres, below which a patch would be too small to handle.
constexpr double CORNER_LEAST = 40;  // a corner patch's sides along the sail's edges
constexpr double RING_LEAST = 20;    // the ring's band beyond the port's rim
constexpr double SQUARE_LEAST = 30;  // the bridle patches' and the pockets' side
constexpr int MOST_CHORDS = 4096;

double spar(const PlanShape& s) { return s.e.x - s.d.x; }

double allowance(const PlanShape& s) { return std::min(s.hem, PATCH_ALLOWANCE_MOST); }

// The side of the bridle patches and of the pockets.
double square_side(const PlanShape& s) { return std::max(spar(s) / 20, SQUARE_LEAST); }

std::string allowance_rule(const PlanShape& s) {
    const double a = allowance(s);
    return a > 0 ? "; cut " + millimetre_text(a) + " outside its finished edge (the hem, at most " +
                       millimetre_text(PATCH_ALLOWANCE_MOST) + ")"
                 : "; cut on its finished edge (no hem)";
}

Line oriented(Line line, bool clockwise) {
    if ((line_area(line) > 0) != clockwise) std::reverse(line.begin(), line.end());
    return line;
}

// The chords a circle of this radius is drawn with: a multiple of four, so that its
// widest points are corners, and enough to stay within PATCH_CIRCLE_TRUE of it.
int chords(double radius) {
    const double step = std::acos(std::max(-1.0, 1 - PATCH_CIRCLE_TRUE / radius));
    const double n = std::ceil(std::numbers::pi / step);
    if (!(n < MOST_CHORDS)) return MOST_CHORDS;
    return std::max(16, (static_cast<int>(n) + 3) / 4 * 4);
}

// Points on the circle from angle `from` to `to` (radians, y down), both ends included.
void add_arc(Line& line, PlanPoint centre, double radius, double from, double to) {
    const int n = chords(radius);
    const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(to - from) / (2 * std::numbers::pi) * n)));
    for (int i = 0; i <= steps; ++i) {
        const double angle = from + (to - from) * i / steps;
        line.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
}

Line circle(PlanPoint centre, double radius, bool clockwise) {
    Line line;
    add_arc(line, centre, radius, 0, 2 * std::numbers::pi);
    line.pop_back();
    return oriented(line, clockwise);
}

Line rectangle(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// The piece with its lines moved so that its cut outline's bounds start at (0, 0).
PlanPatch piece(const std::string& name, int count, const std::string& rule,
                std::vector<Line> cut, std::vector<Line> edge) {
    const PlanBox box = line_bounds(cut[0]);
    for (std::vector<Line>* lines : {&cut, &edge}) {
        for (Line& line : *lines) {
            for (PlanPoint& p : line) p = {p.x - box.x, p.y - box.y};
        }
    }
    return {name, count, rule, {0, 0, box.width, box.height}, cut, edge};
}

// The lines nx x + ny y == level: a side of an outline, and where it is cut off.
struct Side {
    double nx, ny, level;
};

PlanPoint crossing(const Side& s, const Side& t) {
    const double det = s.nx * t.ny - s.ny * t.nx;
    return {(s.level * t.ny - s.ny * t.level) / det, (s.nx * t.level - s.level * t.nx) / det};
}

// A convex clockwise outline with every side moved `by` outwards. A sharp corner (under
// 60°, whose point would reach more than twice `by` out) is cut off square to its
// middle, `by` beyond the corner, as a builder trims the allowance.
Line grown(const Line& outline, double by) {
    if (by == 0) return outline;
    const size_t n = outline.size();
    std::vector<Side> sides(n);
    for (size_t i = 0; i < n; ++i) {
        const PlanPoint p = outline[i], q = outline[(i + 1) % n];
        const double length = std::hypot(q.x - p.x, q.y - p.y);
        // Outwards of a clockwise outline (y down) is to the left of its way.
        const double nx = (q.y - p.y) / length, ny = (p.x - q.x) / length;
        sides[i] = {nx, ny, nx * p.x + ny * p.y + by};
    }
    Line out;
    for (size_t i = 0; i < n; ++i) {
        const Side& s = sides[(i + n - 1) % n];
        const Side& t = sides[i];
        const PlanPoint p = outline[i], point = crossing(s, t);
        if (std::hypot(point.x - p.x, point.y - p.y) <= 2 * by) {
            out.push_back(point);
            continue;
        }
        const double mx = s.nx + t.nx, my = s.ny + t.ny, m = std::hypot(mx, my);
        const Side trim{mx / m, my / m, (mx * p.x + my * p.y) / m + by};
        out.push_back(crossing(s, trim));
        out.push_back(crossing(trim, t));
    }
    return out;
}

// The corner patch at the sail's corner `i` (of A, D, C, E): a triangle over the corner,
// its two sides along the sail's finished edges.
PlanPatch corner_patch(const PlanShape& s, size_t i, const std::string& name, int count,
                       const std::string& note) {
    const PlanPoint p = s.edge[i], before = s.edge[(i + 3) % 4], after = s.edge[(i + 1) % 4];
    const double to_before = std::hypot(before.x - p.x, before.y - p.y);
    const double to_after = std::hypot(after.x - p.x, after.y - p.y);
    const double side = std::min(std::max(spar(s) / 10, CORNER_LEAST),
                                 std::min(to_before, to_after) / 2);
    const Line edge = oriented({p,
                                {p.x + (before.x - p.x) * side / to_before, p.y + (before.y - p.y) * side / to_before},
                                {p.x + (after.x - p.x) * side / to_after, p.y + (after.y - p.y) * side / to_after}},
                               true);
    const std::string rule = "a triangle over the corner, its sides along the sail's edges a tenth "
                             "of the spar D-E, at least " + millimetre_text(CORNER_LEAST) +
                             " and at most half the shorter edge" + note + allowance_rule(s);
    return piece(name, count, rule, {grown(edge, allowance(s))}, {edge});
}

PlanPatch port_ring(const PlanShape& s) {
    const double band = std::max(s.port_radius / 2, RING_LEAST);
    const double outer = s.port_radius + band;
    const std::string rule = "a ring from the port's cut line to a quarter of the port's "
                             "diameter beyond its rim, at least " + millimetre_text(RING_LEAST) +
                             allowance_rule(s) + "; its inner edge is the port's rim";
    return piece("ring around the port", 1, rule,
                 {circle(s.port_centre, outer, true), circle(s.port_centre, port_cut_radius(s), false)},
                 {circle(s.port_centre, outer - allowance(s), true), circle(s.port_centre, s.port_radius, false)});
}

PlanPatch upper_bridle_patch(const PlanShape& s) {
    const double half = square_side(s) / 2, a = allowance(s);
    const PlanPoint p = s.upper_bridle;
    const std::string rule = "a square centred on the bridle point, its sides a twentieth of the "
                             "spar D-E, at least " + millimetre_text(SQUARE_LEAST) + allowance_rule(s);
    return piece("patch at the upper bridle point", 1, rule,
                 {rectangle(p.x - half, p.y - half, p.x + half, p.y + half)},
                 {rectangle(p.x - half + a, p.y - half + a, p.x + half - a, p.y + half - a)});
}

// The rectangle from x = -half to half and y = top to bottom, less the disc of this
// radius about (0, 0); top >= 0 and the disc ends above the bottom. Clockwise.
Line rectangle_less_disc(double half, double top, double bottom, double radius) {
    if (radius <= top) return rectangle(-half, top, half, bottom);
    const double reach = std::sqrt(radius * radius - top * top); // where the disc meets the top
    Line line;
    if (reach < half) line.push_back({-half, top});
    const double x = std::min(reach, half), y = std::sqrt(radius * radius - x * x);
    add_arc(line, {0, 0}, radius, std::atan2(y, -x), std::atan2(y, x));
    if (reach < half) line.push_back({half, top});
    line.push_back({half, bottom});
    line.push_back({-half, bottom});
    return line;
}

// Under the port's rim, where the lower bridle point is: a tab as wide as the upper
// bridle patch and reaching as far below the rim, from the port's centre down, the port
// cut out of it (a tab under the port, or a cradle round its lower half when wider).
PlanPatch lower_bridle_patch(const PlanShape& s) {
    const double side = square_side(s), a = allowance(s), r = s.port_radius;
    Line cut = rectangle_less_disc(side / 2, 0, r + side, port_cut_radius(s));
    Line edge = rectangle_less_disc(side / 2 - a, a, r + side - a, r);
    for (Line* line : {&cut, &edge}) {
        for (PlanPoint& p : *line) p = {p.x + s.port_centre.x, p.y + s.port_centre.y};
    }
    const std::string rule = "a tab under the port's rim, as wide as the upper bridle patch and "
                             "reaching as far below the rim, the port cut out of it" + allowance_rule(s);
    return piece("patch at the lower bridle point", 1, rule, {cut}, {edge});
}

// A pocket folded over a spar's end: `across` the spar by twice as long along it.
PlanPatch pocket(const PlanShape& s, const std::string& name, bool along_spine) {
    const double side = square_side(s), a = allowance(s);
    const double w = along_spine ? side : 2 * side, h = along_spine ? 2 * side : side;
    const std::string rule = "folded in two over the spar's end: a twentieth of the spar D-E, at "
                             "least " + millimetre_text(SQUARE_LEAST) + ", across the spar and "
                             "twice that along it" + allowance_rule(s);
    return piece(name, 2, rule, {rectangle(0, 0, w, h)}, {rectangle(a, a, w - a, h - a)});
}

} // namespace

std::vector<PlanPatch> plan_patches(const PlanShape& shape) {
    return {
        corner_patch(shape, 0, "corner patch at A", 1, ""),
        corner_patch(shape, 2, "corner patch at C", 1, ""),
        corner_patch(shape, 1, "corner patch at D and E", 2, "; cut two and turn one over for E"),
        port_ring(shape),
        upper_bridle_patch(shape),
        lower_bridle_patch(shape),
        pocket(shape, "pocket for the spine at A and C", true),
        pocket(shape, "pocket for the spar at D and E", false),
    };
}

double port_cut_radius(const PlanShape& shape) {
    return shape.port_radius >= 2 * shape.hem ? shape.port_radius - shape.hem : shape.port_radius;
}

PlanBox line_bounds(const std::vector<PlanPoint>& line) {
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (PlanPoint p : line) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

double line_area(const std::vector<PlanPoint>& line) {
    double twice = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        const PlanPoint p = line[i], q = line[(i + 1) % line.size()];
        twice += p.x * q.y - q.x * p.y;
    }
    return twice / 2;
}

bool inside_outline(PlanPoint p, const std::vector<PlanPoint>& outline) {
    bool inside = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const PlanPoint a = outline[i], b = outline[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

double patch_area(const PlanPatch& patch) {
    double area = std::abs(line_area(patch.cut[0]));
    for (size_t i = 1; i < patch.cut.size(); ++i) area -= std::abs(line_area(patch.cut[i]));
    return area;
}
