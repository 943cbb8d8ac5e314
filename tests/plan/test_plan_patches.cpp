// The pattern pieces: every line closed and simple, each finished edge inside its cut
// line, and each size as its rule says, for kites small and large, in both systems, with
// and without a hem.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <map>
#include <string>
#include <vector>

#include "kite/dimensions.h"
#include "kite/geometry.h"
#include "plan/model/plan_patches.h"

namespace {

using Line = std::vector<PlanPoint>;

PlanShape shape_of(float width, double unit_mm, double hem_mm) {
    return plan_shape(kite_geometry(compute_dimensions(width).dimensions), unit_mm, hem_mm);
}

double distance(PlanPoint p, PlanPoint q) { return std::hypot(p.x - q.x, p.y - q.y); }

double cross(PlanPoint o, PlanPoint p, PlanPoint q) {
    return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x);
}

// Whether two sides cross at a point inside both (touching ends do not count).
bool sides_cross(PlanPoint p, PlanPoint q, PlanPoint r, PlanPoint s) {
    return cross(p, q, r) * cross(p, q, s) < 0 && cross(r, s, p) * cross(r, s, q) < 0;
}

// A closed line: three points or more, and no two sides that are not neighbours cross.
bool closed_and_simple(const Line& line) {
    const size_t n = line.size();
    if (n < 3) return false;
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;
            if (sides_cross(line[i], line[(i + 1) % n], line[j], line[(j + 1) % n])) return false;
        }
    }
    return true;
}

double signed_area(const Line& line) {
    double twice = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        const PlanPoint p = line[i], q = line[(i + 1) % line.size()];
        twice += p.x * q.y - q.x * p.y;
    }
    return twice / 2;
}

double to_side(PlanPoint p, PlanPoint a, PlanPoint b) {
    const double t = std::clamp(((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) /
                                    ((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y)), 0.0, 1.0);
    return distance(p, {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
}

// Whether the point is inside the closed line or within 1 µm of it.
bool within(const Line& line, PlanPoint p, bool on_counts = true) {
    bool inside = false;
    for (size_t i = 0, j = line.size() - 1; i < line.size(); j = i++) {
        const PlanPoint a = line[i], b = line[j];
        if (to_side(p, a, b) < 1e-6) return on_counts;
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

const PlanPatch& named(const std::vector<PlanPatch>& patches, const std::string& name) {
    for (const PlanPatch& patch : patches) {
        if (patch.name == name) return patch;
    }
    ADD_FAILURE() << "no " << name;
    return patches[0];
}

// The length of each side of a closed line.
std::vector<double> sides(const Line& line) {
    std::vector<double> out;
    for (size_t i = 0; i < line.size(); ++i) out.push_back(distance(line[i], line[(i + 1) % line.size()]));
    return out;
}

struct Kite {
    const char* name;
    float width;
    double unit_mm, hem_mm;
};
const Kite KITES[] = {
    {"30 cm", 30, 10, 10},     {"120 cm", 120, 10, 10}, {"200 cm", 200, 10, 10},
    {"12 in", 12, 25.4, 12.7}, {"5 cm", 5, 10, 10},     {"120 cm, no hem", 120, 10, 0},
    {"30 cm, 30 mm hem", 30, 10, 30},
};

TEST(PlanPatches, EveryLineClosedSimpleAndEachEdgeInsideItsCut) {
    for (const Kite& kite : KITES) {
        for (const PlanPatch& patch : plan_patches(shape_of(kite.width, kite.unit_mm, kite.hem_mm))) {
            SCOPED_TRACE(std::string(kite.name) + ": " + patch.name);
            ASSERT_EQ(patch.cut.size(), patch.edge.size());
            for (size_t i = 0; i < patch.cut.size(); ++i) {
                EXPECT_TRUE(closed_and_simple(patch.cut[i]));
                EXPECT_TRUE(closed_and_simple(patch.edge[i]));
                // The outline runs clockwise as drawn, a hole the other way.
                EXPECT_EQ(signed_area(patch.cut[i]) > 0, i == 0);
                EXPECT_EQ(signed_area(patch.edge[i]) > 0, i == 0);
            }
            double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
            for (PlanPoint p : patch.cut[0]) {
                x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
                x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
            }
            EXPECT_NEAR(x0, 0, 1e-9);
            EXPECT_NEAR(y0, 0, 1e-9);
            EXPECT_NEAR(x1, patch.box.width, 1e-9);
            EXPECT_NEAR(y1, patch.box.height, 1e-9);
            // Each finished edge's points lie within the outline and outside every hole.
            for (const Line& edge : patch.edge) {
                for (PlanPoint p : edge) {
                    EXPECT_TRUE(within(patch.cut[0], p));
                    for (size_t h = 1; h < patch.cut.size(); ++h) EXPECT_FALSE(within(patch.cut[h], p, false));
                }
            }
            // With no hem a patch is cut on its finished edge.
            for (size_t i = 0; kite.hem_mm == 0 && i < patch.cut.size(); ++i) {
                ASSERT_EQ(patch.cut[i].size(), patch.edge[i].size());
                for (size_t k = 0; k < patch.cut[i].size(); ++k) {
                    EXPECT_LT(distance(patch.cut[i][k], patch.edge[i][k]), 1e-9);
                }
            }
            EXPECT_FALSE(patch.rule.empty());
            EXPECT_GE(patch.count, 1);
        }
    }
}

// The corner's angle on the sail, at corner i of A, D, C, E.
double corner_angle(const PlanShape& s, size_t i) {
    const PlanPoint p = s.edge[i], q = s.edge[(i + 3) % 4], r = s.edge[(i + 1) % 4];
    return std::acos(((q.x - p.x) * (r.x - p.x) + (q.y - p.y) * (r.y - p.y)) / distance(p, q) / distance(p, r));
}

double to_line(const Line& line, PlanPoint p) {
    double nearest = INFINITY;
    for (size_t i = 0; i < line.size(); ++i) nearest = std::min(nearest, to_side(p, line[i], line[(i + 1) % line.size()]));
    return nearest;
}

// Each corner of the finished edge stands the allowance inside the cut line, and no
// corner of the cut line more than twice that outside the edge: sharp points trimmed.
void expect_allowance(const PlanPatch& patch, double allowance) {
    for (PlanPoint p : patch.edge[0]) EXPECT_NEAR(to_line(patch.cut[0], p), allowance, 1e-9);
    for (PlanPoint p : patch.cut[0]) EXPECT_LE(to_line(patch.edge[0], p), 2 * allowance + 1e-9);
}

// A triangle over the corner: two sides `leg` long at the corner's own angle.
void expect_corner(const PlanPatch& patch, double leg, double angle, double allowance) {
    SCOPED_TRACE(patch.name);
    std::vector<double> lengths = sides(patch.edge[0]), want = {leg, leg, 2 * leg * std::sin(angle / 2)};
    ASSERT_EQ(lengths.size(), 3u);
    std::sort(lengths.begin(), lengths.end());
    std::sort(want.begin(), want.end());
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(lengths[i], want[i], 1e-4);
    expect_allowance(patch, allowance);
}

// The ring: its outline `band` beyond the port's rim, its hole the port's cut line (the
// hem inside the rim, or the rim for a port under two hems), its inner edge the rim, its
// chords well within 0.1 mm of the true circle.
void expect_ring(const PlanPatch& ring, const PlanShape& shape, double band) {
    const double r = shape.port_radius, hole = r >= 2 * shape.hem ? r - shape.hem : r;
    const PlanPoint centre{ring.box.width / 2, ring.box.height / 2};
    ASSERT_EQ(ring.cut.size(), 2u);
    for (PlanPoint p : ring.cut[0]) EXPECT_NEAR(distance(p, centre), r + band, 1e-9);
    for (PlanPoint p : ring.cut[1]) EXPECT_NEAR(distance(p, centre), hole, 1e-9);
    for (PlanPoint p : ring.edge[1]) EXPECT_NEAR(distance(p, centre), r, 1e-9);
    const double chords = static_cast<double>(ring.cut[0].size());
    EXPECT_LT((r + band) * (1 - std::cos(std::numbers::pi / chords)), 0.011);
}

void expect_box(const PlanPatch& patch, double width, double height, double allowance) {
    SCOPED_TRACE(patch.name);
    EXPECT_NEAR(patch.box.width, width, 1e-9);
    EXPECT_NEAR(patch.box.height, height, 1e-9);
    expect_allowance(patch, allowance);
}

// The sizes as each rule reads: corner patches' sides a tenth of the spar D-E, at least
// 40 mm and at most half the shorter edge; the ring's band beyond the rim a quarter of
// the port's diameter, at least 20 mm; the bridle patches' and the pockets' side a
// twentieth of the spar, at least 30 mm; the allowance the hem, at most 6 mm.
TEST(PlanPatches, SizesFollowTheirRules) {
    struct Sizes {
        double corner_a, corner_d, corner_c, band, side, allowance;
    };
    const Sizes sizes[] = {
        {40, 40, 40, 20, 30, 6},                   // 30 cm: the least sizes
        {120, 120, 120, 65, 60, 6},                // 120 cm
        {200, 200, 200, 110, 100, 6},              // 200 cm
        {40, 40, 40, 20, 30, 6},                   // 12 in: least sizes, a 1/2 in hem
        {13.4629, 13.4629, 16.0078, 20, 30, 6},    // 5 cm: corners held to half an edge
        {120, 120, 120, 65, 60, 0},                // no hem
        {40, 40, 40, 20, 30, 6},                   // the port too small for the hem
    };
    static_assert(std::size(sizes) == std::size(KITES));
    for (size_t k = 0; k < std::size(KITES); ++k) {
        SCOPED_TRACE(KITES[k].name);
        const PlanShape shape = shape_of(KITES[k].width, KITES[k].unit_mm, KITES[k].hem_mm);
        const std::vector<PlanPatch> patches = plan_patches(shape);
        const Sizes& want = sizes[k];
        // The corners of the sail in order A, D, C: D's patch serves E turned over.
        const double legs[] = {want.corner_a, want.corner_d, want.corner_c};
        const char* names[] = {"corner patch at A", "corner patch at D and E", "corner patch at C"};
        for (size_t i = 0; i < 3; ++i) {
            expect_corner(named(patches, names[i]), legs[i], corner_angle(shape, i), want.allowance);
            EXPECT_EQ(named(patches, names[i]).count, i == 1 ? 2 : 1);
        }
        expect_ring(named(patches, "ring around the port"), shape, want.band);
        expect_box(named(patches, "patch at the upper bridle point"), want.side, want.side, want.allowance);
        expect_box(named(patches, "pocket for the spine at A and C"), want.side, 2 * want.side, want.allowance);
        expect_box(named(patches, "pocket for the spar at D and E"), 2 * want.side, want.side, want.allowance);
        EXPECT_EQ(named(patches, "pocket for the spine at A and C").count, 2);
        EXPECT_EQ(named(patches, "pocket for the spar at D and E").count, 2);
    }
}

// The lower bridle point is on the port's rim: its patch, as wide as the upper one and
// reaching as far below the rim, holds the point and stays out of the port's cut line,
// whether it is a tab under a large port or a cradle round a small one.
TEST(PlanPatches, LowerBridlePatchMeetsThePortsRim) {
    for (const Kite& kite : KITES) {
        SCOPED_TRACE(kite.name);
        const PlanShape shape = shape_of(kite.width, kite.unit_mm, kite.hem_mm);
        const std::vector<PlanPatch> patches = plan_patches(shape);
        const PlanPatch& upper = named(patches, "patch at the upper bridle point");
        const PlanPatch& lower = named(patches, "patch at the lower bridle point");
        const double side = upper.box.width, r = shape.port_radius;
        const double hole = r >= 2 * shape.hem ? r - shape.hem : r;
        EXPECT_NEAR(lower.box.width, side, 1e-9);
        const double top = side / 2 < hole ? std::sqrt(hole * hole - side * side / 4) : 0;
        EXPECT_NEAR(lower.box.height, r + side - top, 1e-9);
        // On the sail: the box's middle on the spine, its foot `side` below the rim.
        const PlanPoint shift{shape.port_centre.x - side / 2, shape.port_centre.y + r + side - lower.box.height};
        Line on_sail = lower.cut[0];
        for (PlanPoint& p : on_sail) p = {p.x + shift.x, p.y + shift.y};
        for (PlanPoint p : on_sail) EXPECT_GT(distance(p, shape.port_centre), hole - 1e-6);
        EXPECT_TRUE(within(on_sail, shape.lower_bridle));
    }
}

} // namespace
