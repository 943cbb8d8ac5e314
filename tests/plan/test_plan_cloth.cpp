// The cloth to buy: the sail (or its panels) and every patch on the bolt without
// overlap, the length against a search of every order of laying the pieces written here
// on its own, the waste against areas worked out here, and the refusals of a bolt too
// narrow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "kite/dimensions.h"
#include "kite/geometry.h"
#include "plan/model/plan_cloth.h"
#include "plan/model/plan_units.h"

namespace {

struct Kite {
    const char* name;
    float width;
    double unit_mm, hem_mm;
};
const Kite KITES[] = {
    {"30 cm", 30, 10, 10}, {"12 in", 12, 25.4, 12.7}, {"120 cm", 120, 10, 10}, {"200 cm", 200, 10, 10},
};

PlanShape shape_of(const Kite& kite) {
    return plan_shape(kite_geometry(compute_dimensions(kite.width).dimensions), kite.unit_mm, kite.hem_mm);
}

double per_length(const Kite& kite) { return kite.unit_mm == 25.4 ? 914.4 : 1000; }

struct Box {
    double x, y, w, h;
};

bool overlap(const Box& p, const Box& q) {
    const double e = 1e-6;
    return p.x < q.x + q.w - e && q.x < p.x + p.w - e && p.y < q.y + q.h - e && q.y < p.y + p.h - e;
}

// The search: every order of the boxes (equal boxes taken once at each step), each laid
// at the lowest place it fits (then the leftmost), where it rests on the bolt's start or
// a box and stands against the selvedge or a box. A branch stops once it is no shorter
// than the best found, and the search once the best meets the plain bounds.
struct Search {
    double width, bound, best = INFINITY;
    std::vector<Box> laid;
    std::set<std::vector<double>> seen; // the layouts met, by their boxes in order
};

// A layout reached by two orders is the same layout: it is followed once.
bool seen_before(Search& s) {
    std::vector<Box> boxes = s.laid;
    std::sort(boxes.begin(), boxes.end(), [](const Box& p, const Box& q) {
        return std::tie(p.y, p.x, p.w, p.h) < std::tie(q.y, q.x, q.w, q.h);
    });
    std::vector<double> key;
    for (const Box& b : boxes) key.insert(key.end(), {b.x, b.y, b.w, b.h});
    return !s.seen.insert(key).second;
}

Box lowest(const Search& s, double w, double h) {
    std::vector<double> xs = {0}, ys = {0};
    for (const Box& b : s.laid) {
        xs.push_back(b.x + b.w);
        ys.push_back(b.y + b.h);
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    for (double y : ys) {
        for (double x : xs) {
            const Box at{x, y, w, h};
            if (x + w > s.width + 1e-6) break;
            if (std::none_of(s.laid.begin(), s.laid.end(), [&](const Box& b) { return overlap(at, b); })) return at;
        }
    }
    return {0, INFINITY, w, h};
}

void search(Search& s, std::vector<Box>& left, double reach) {
    if (reach >= s.best || s.best <= s.bound + 1e-9 || seen_before(s)) return;
    if (left.empty()) {
        s.best = reach;
        return;
    }
    // Laying more boxes only takes places away, so each box left lands no lower than
    // its lowest place now: a branch that cannot beat the best stops here.
    std::vector<Box> places;
    double least = reach;
    for (const Box& box : left) {
        places.push_back(lowest(s, box.w, box.h));
        least = std::max(least, places.back().y + box.h);
    }
    if (least >= s.best) return;
    for (size_t i = 0; i < left.size(); ++i) {
        bool tried = false;
        for (size_t j = 0; j < i; ++j) tried = tried || (left[j].w == left[i].w && left[j].h == left[i].h);
        if (tried) continue;
        const Box box = left[i];
        s.laid.push_back(places[i]);
        left.erase(left.begin() + static_cast<long>(i));
        search(s, left, std::max(reach, places[i].y + box.h));
        left.insert(left.begin() + static_cast<long>(i), box);
        s.laid.pop_back();
    }
}

// The least length that any layout of the boxes can have, as far as plain bounds show:
// the tallest box, the area over the width, and the heights of boxes no two of which go
// side by side, which need lengths of their own (every such set of them).
double least_length(const std::vector<Box>& boxes, double width) {
    double least = 0, area = 0;
    for (const Box& b : boxes) {
        least = std::max(least, b.h);
        area += b.w * b.h;
    }
    least = std::max(least, area / width);
    for (size_t set = 1; set < (size_t{1} << boxes.size()); ++set) {
        double along = 0;
        bool apart = true;
        for (size_t i = 0; i < boxes.size() && apart; ++i) {
            if (!(set >> i & 1)) continue;
            along += boxes[i].h;
            for (size_t j = 0; j < i; ++j) apart = apart && (!(set >> j & 1) || boxes[i].w + boxes[j].w > width);
        }
        if (apart) least = std::max(least, along);
    }
    return least;
}

// The least length under `limit` that the search finds, or `limit` when it finds none.
// It stops at once when the bounds of least_length already reach the limit. To keep
// the search short the two pieces of each patch cut twice are one box, side by side
// (one above the other when two do not go across the bolt), and no branch is followed
// that cannot end under the limit.
double shortest_under(const std::vector<Box>& sail, const std::vector<PlanPatch>& patches, double width,
                      double limit) {
    std::vector<Box> pieces = sail, boxes = sail;
    for (const PlanPatch& p : patches) {
        const double w = p.box.width, h = p.box.height;
        for (int i = 0; i < p.count; ++i) pieces.push_back({0, 0, w, h});
        if (p.count == 1) boxes.push_back({0, 0, w, h});
        if (p.count == 2) boxes.push_back(2 * w <= width ? Box{0, 0, 2 * w, h} : Box{0, 0, w, 2 * h});
    }
    Search s{width, least_length(pieces, width), limit, {}, {}};
    search(s, boxes, 0);
    return s.best;
}

// The integral of |x| from a to b.
double integral_of_abs(double a, double b) {
    if (a >= 0) return (b * b - a * a) / 2;
    if (b <= 0) return (a * a - b * b) / 2;
    return (a * a + b * b) / 2;
}

// The sail's cloth: the cut diamond's diagonals' product halved, and each seam's band
// of allowances (both panels hold it) where the diamond is H (1 - |x| / half) high.
double sail_area(const PlanShape& shape, const PlanCloth& cloth) {
    const double high = shape.cut[2].y - shape.cut[0].y, half = (shape.cut[3].x - shape.cut[1].x) / 2;
    double area = high * half;
    for (double seam : cloth.seams) {
        const double x = shape.cut[1].x + seam, a = x - cloth.seam, b = x + cloth.seam;
        area += high * ((b - a) - integral_of_abs(a, b) / half);
    }
    return area;
}

// A patch's cloth by its lines' own areas: the outline's less its holes'.
double cloth_of(const PlanPatch& patch) {
    double area = 0;
    for (size_t i = 0; i < patch.cut.size(); ++i) {
        double twice = 0;
        const std::vector<PlanPoint>& line = patch.cut[i];
        for (size_t k = 0; k < line.size(); ++k) {
            const PlanPoint p = line[k], q = line[(k + 1) % line.size()];
            twice += (q.x - p.x) * (q.y + p.y);
        }
        area += (i == 0 ? 1 : -1) * std::abs(twice) / 2;
    }
    return area;
}

// The part of a convex outline inside the box: the outline cut by each of its sides.
std::vector<PlanPoint> inside_box(std::vector<PlanPoint> line, const Box& box) {
    const double sides[4][3] = {{1, 0, box.x}, {-1, 0, -(box.x + box.w)}, {0, 1, box.y}, {0, -1, -(box.y + box.h)}};
    for (const auto& side : sides) {
        std::vector<PlanPoint> kept;
        for (size_t i = 0; i < line.size(); ++i) {
            const PlanPoint p = line[i], q = line[(i + 1) % line.size()];
            const double dp = side[0] * p.x + side[1] * p.y - side[2], dq = side[0] * q.x + side[1] * q.y - side[2];
            if (dp >= 0) kept.push_back(p);
            if (dp * dq < 0) kept.push_back({p.x + (q.x - p.x) * dp / (dp - dq), p.y + (q.y - p.y) * dp / (dp - dq)});
        }
        line = kept;
    }
    return line;
}

double area_of(const std::vector<PlanPoint>& line) {
    double twice = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        const PlanPoint p = line[i], q = line[(i + 1) % line.size()];
        twice += (q.x - p.x) * (q.y + p.y);
    }
    return std::abs(twice) / 2;
}

// Two pieces on the bolt apart: their boxes, or a patch in the room a sail piece's
// outline leaves in its box, with none of the sail's cloth under it.
bool apart(const ClothPiece& p, const ClothPiece& q) {
    const Box a{p.box.x, p.box.y, p.box.width, p.box.height}, b{q.box.x, q.box.y, q.box.width, q.box.height};
    if (!overlap(a, b)) return true;
    if (p.name.starts_with("sail") == q.name.starts_with("sail")) return false;
    return p.name.starts_with("sail") ? area_of(inside_box(p.outline, b)) < 1e-6
                                      : area_of(inside_box(q.outline, a)) < 1e-6;
}

// Every piece there once for each to cut, each within the bolt and its box and apart
// from every other; the sail pieces' boxes.
std::vector<Box> expect_pieces_laid(const PlanCloth& cloth, const std::vector<PlanPatch>& patches) {
    std::map<std::string, int> wanted, found;
    for (int k = 1; k <= cloth.panels; ++k) {
        wanted[cloth.panels == 1 ? "sail" : "sail, panel " + std::to_string(k) + " of " + std::to_string(cloth.panels)] = 1;
    }
    for (const PlanPatch& patch : patches) wanted[patch.name] += patch.count;
    std::vector<Box> sail;
    double reach = 0;
    for (const ClothPiece& piece : cloth.pieces) {
        ++found[piece.name];
        const Box box{piece.box.x, piece.box.y, piece.box.width, piece.box.height};
        EXPECT_TRUE(box.x >= -1e-9 && box.y >= -1e-9 && box.x + box.w <= cloth.width + 1e-6) << piece.name;
        for (const ClothPiece& other : cloth.pieces) {
            EXPECT_TRUE(&other == &piece || apart(piece, other)) << piece.name << ", " << other.name;
        }
        for (PlanPoint p : piece.outline) {
            EXPECT_TRUE(p.x > box.x - 1e-9 && p.x < box.x + box.w + 1e-9 && p.y > box.y - 1e-9 &&
                        p.y < box.y + box.h + 1e-9) << piece.name;
        }
        reach = std::max(reach, box.y + box.h);
        if (piece.name.starts_with("sail")) sail.push_back({0, 0, box.w, box.h});
    }
    EXPECT_EQ(found, wanted);
    EXPECT_NEAR(cloth.laid, reach, 1e-9);
    return sail;
}

// The sail in panels only when wider than the bolt, each seam taking an allowance from
// both its panels, and two panels meeting on the spine.
void expect_seams(const PlanCloth& cloth, const PlanShape& shape, const std::vector<Box>& panels) {
    const PlanBox sail = cloth_box(shape);
    EXPECT_EQ(cloth.panels > 1, sail.width > cloth.width);
    double across = 0;
    for (const Box& panel : panels) across += panel.w;
    EXPECT_NEAR(across, sail.width + 2 * cloth.seam * (cloth.panels - 1), 1e-6);
    EXPECT_EQ(cloth.seams.size(), size_t(cloth.panels - 1));
    EXPECT_EQ(cloth.seam, cloth.panels > 1 ? PLAN_SEAM_ALLOWANCE : 0);
    if (cloth.panels == 2) {
        EXPECT_NEAR(sail.x + cloth.seams[0], shape.a.x, 1e-9);
    }
}

// The length bought in whole steps (centimetres or eighths of a yard), and the waste
// from the areas.
void expect_length_and_waste(const PlanCloth& cloth, const PlanShape& shape, const std::vector<PlanPatch>& patches,
                             double step) {
    EXPECT_GE(cloth.length, cloth.laid - 1e-9);
    EXPECT_LT(cloth.length, cloth.laid + step);
    EXPECT_NEAR(std::remainder(cloth.length, step), 0, 1e-6);
    double area = sail_area(shape, cloth);
    for (const PlanPatch& patch : patches) area += patch.count * cloth_of(patch);
    EXPECT_NEAR(cloth.waste_percent, 100 * (1 - area / (cloth.width * cloth.length)), 1e-6);
}

// For each kite on each bolt (a shop's 150 cm and 104 cm, 60 in, and two narrow enough
// to cut the sail in two panels and in three or four): every piece laid, the panels seamed as the plan says, the
// length as the search's within 5 %, the length bought whole, and the waste.
TEST(PlanCloth, EveryPieceLaidWithoutOverlapNearTheLeastLength) {
    for (const Kite& kite : KITES) {
        const PlanShape shape = shape_of(kite);
        const std::vector<PlanPatch> patches = plan_patches(shape);
        const double across = cloth_box(shape).width, narrow = std::round(across * 0.55);
        for (double width : {1500.0, 1040.0, 1524.0, narrow, std::round(across * 0.36)}) {
            SCOPED_TRACE(std::string(kite.name) + " on " + std::to_string(width) + " mm");
            ASSERT_EQ(cloth_refusal(shape, patches, width, "\"w\""), "");
            const PlanCloth cloth = plan_cloth(shape, patches, width, per_length(kite));
            const std::vector<Box> panels = expect_pieces_laid(cloth, patches);
            expect_seams(cloth, shape, panels);
            // No layout the search finds is more than 5 % shorter.
            const double shorter = cloth.laid / 1.05;
            EXPECT_GE(shortest_under(panels, patches, width, shorter), shorter);
            // On the small kites' narrow bolts the patches go in the room the sail's
            // outline leaves in its box: shorter than the boxes alone could ever be laid.
            if (width == narrow && width < 200) {
                std::vector<Box> all = panels;
                for (const PlanPatch& p : patches) all.insert(all.end(), size_t(p.count), Box{0, 0, p.box.width, p.box.height});
                EXPECT_LT(cloth.laid, least_length(all, width));
            }
            expect_length_and_waste(cloth, shape, patches, per_length(kite) == 1000 ? 10 : 114.3);
        }
    }
}

// The cloth two convex outlines share: the first cut by each side of the second.
double shared(std::vector<PlanPoint> line, const std::vector<PlanPoint>& by) {
    double turn = 0;
    for (size_t i = 0; i < by.size(); ++i) turn += by[i].x * by[(i + 1) % by.size()].y - by[(i + 1) % by.size()].x * by[i].y;
    for (size_t i = 0; i < by.size() && !line.empty(); ++i) {
        const PlanPoint a = by[i], b = by[(i + 1) % by.size()];
        auto in = [&](PlanPoint p) { return ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) * turn; };
        std::vector<PlanPoint> kept;
        for (size_t k = 0; k < line.size(); ++k) {
            const PlanPoint p = line[k], q = line[(k + 1) % line.size()];
            const double dp = in(p), dq = in(q);
            if (dp >= 0) kept.push_back(p);
            if (dp * dq < 0) kept.push_back({p.x + (q.x - p.x) * dp / (dp - dq), p.y + (q.y - p.y) * dp / (dp - dq)});
        }
        line = kept;
    }
    return line.size() < 3 ? 0 : area_of(line);
}

// The least step across at which the sail turned half round shares no cloth with it,
// found by halving.
double turned_step(const std::vector<PlanPoint>& sail, double across, double high) {
    double lo = 0, hi = across;
    for (int i = 0; i < 60; ++i) {
        const double step = (lo + hi) / 2;
        std::vector<PlanPoint> turned;
        for (PlanPoint p : sail) turned.push_back({across - p.x + step, high - p.y});
        (shared(sail, turned) > 1e-9 ? lo : hi) = step;
    }
    return hi;
}

// Sails alone in one length, in rows with every other sail turned half round. The
// 30 cm kite's sail, 335.6 × 234.9 mm, stands every 234.9 mm so turned: five across a
// 150 cm bolt and four along a metre, three across 104 cm; the 12 in kite's, 356.1 ×
// 207.7 mm, every 249.3 mm: five across 60 in and four along a yard; a sail in two
// panels of 177.8 mm counts two of their boxes; a 2 m kite's sail does not fit in a metre.
TEST(PlanCloth, SailsInOneLength) {
    struct Case {
        size_t kite;
        double width;
        int sails;
    };
    const Case cases[] = {{0, 1500, 20}, {0, 1040, 12}, {1, 1524, 20}, {0, 185, 2}, {3, 1500, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(KITES[c.kite].name) + " on " + std::to_string(c.width));
        const PlanShape shape = shape_of(KITES[c.kite]);
        const PlanCloth cloth = plan_cloth(shape, plan_patches(shape), c.width, per_length(KITES[c.kite]));
        EXPECT_EQ(cloth.sails_per_length, c.sails);
        if (cloth.panels > 1) continue;
        const PlanBox box = cloth_box(shape);
        std::vector<PlanPoint> sail;
        for (PlanPoint p : shape.cut) sail.push_back({p.x - box.x, p.y - box.y});
        const double step = turned_step(sail, box.width, box.height);
        const double across = box.width > c.width ? 0 : 1 + std::floor((c.width - box.width) / step);
        EXPECT_EQ(c.sails, across * std::floor(per_length(KITES[c.kite]) / box.height));
    }
}

// A bolt too narrow is refused with one line naming the width as typed and the least
// that does, the widest piece's width rounded up; that least width is taken, a
// millimetre less is not.
TEST(PlanCloth, TooNarrowABoltIsRefusedWithTheLeastThatDoes) {
    const PlanShape shape = shape_of(KITES[0]);
    const std::vector<PlanPatch> patches = plan_patches(shape);
    const PlanUnit& cm = *plan_unit_named("cm");
    const PlanUnit& in = *plan_unit_named("in");
    // The ring around the 30 cm kite's 6 cm port, its band 2 cm: 10 cm across.
    EXPECT_EQ(cloth_refusal(shape, patches, 50, "\"5 cm\"", &cm),
              "the cloth width \"5 cm\" is too narrow for the ring around the port (10 cm across): "
              "use at least 10 cm");
    EXPECT_EQ(cloth_refusal(shape, patches, 50, "\"2 in\"", &in),
              "the cloth width \"2 in\" is too narrow for the ring around the port (3 15/16 in across): "
              "use at least 3 15/16 in");
    EXPECT_EQ(cloth_refusal(shape, patches, 99.9, "\"99.9\""),
              "the cloth width \"99.9\" is too narrow for the ring around the port (100 mm across): "
              "use at least 100 mm");
    EXPECT_EQ(cloth_refusal(shape, patches, 100, "\"10 cm\"", &cm), "");
    // The sail alone: its 335.6 mm in 16 panels of 21 mm, 20 mm of allowances with each.
    EXPECT_EQ(cloth_refusal(shape, {}, 30, "\"3 cm\"", &cm),
              "the cloth width \"3 cm\" is too narrow for the sail, even in panels (at most 16, each "
              "at least two seam allowances of it): use at least 4.1 cm");
    EXPECT_EQ(cloth_refusal(shape, {}, 41, "\"4.1 cm\"", &cm), "");
    EXPECT_EQ(plan_cloth(shape, {}, 41, 1000).panels, 16);
}

} // namespace
