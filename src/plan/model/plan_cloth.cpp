#include "plan/model/plan_cloth.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>

#include "plan/model/plan_units.h"

namespace {

using Line = std::vector<PlanPoint>;

// How far two pieces' boxes may run into each other, or a box past the selvedge, as
// rounding leaves them: far under anything a builder cuts.
constexpr double SLACK = 1e-6;

// A piece to lay: its cut outline from its box's corner, its box's size and its cloth.
struct Piece {
    std::string name;
    Line outline;
    double width, height, area;
};

// The piece of this cut outline, moved so that its box starts at (0, 0).
Piece framed(const std::string& name, Line outline, double area) {
    const PlanBox box = line_bounds(outline);
    for (PlanPoint& p : outline) p = {p.x - box.x, p.y - box.y};
    return {name, outline, box.width, box.height, area};
}

// The part of the outline on one side of the upright line x == level.
Line clipped(const Line& outline, double level, bool keep_right) {
    auto kept = [&](PlanPoint p) { return keep_right ? p.x >= level : p.x <= level; };
    Line out;
    for (size_t i = 0; i < outline.size(); ++i) {
        const PlanPoint p = outline[i], q = outline[(i + 1) % outline.size()];
        if (kept(p)) out.push_back(p);
        if (kept(p) != kept(q) && p.x != level && q.x != level) {
            out.push_back({level, p.y + (q.y - p.y) * (level - p.x) / (q.x - p.x)});
        }
    }
    return out;
}

// The width the widest of `n` panels of a sail `across` wide takes of the bolt: its
// share of the sail and an allowance at each of its seams.
double panel_need(double across, int n) {
    if (n == 1) return across;
    return across / n + (n == 2 ? 1 : 2) * PLAN_SEAM_ALLOWANCE;
}

bool panels_allowed(double across, int n) {
    return n == 1 || across / n >= 2 * PLAN_SEAM_ALLOWANCE;
}

// The fewest panels that each fit on the bolt, or 0 when no allowed count does.
int panel_count(double across, double width) {
    for (int n = 1; n <= PLAN_MOST_PANELS; ++n) {
        if (panels_allowed(across, n) && panel_need(across, n) <= width + SLACK) return n;
    }
    return 0;
}

// The narrowest bolt the sail can be cut from, in panels if need be.
double least_sail_width(double across) {
    double least = across;
    for (int n = 2; n <= PLAN_MOST_PANELS; ++n) {
        if (panels_allowed(across, n)) least = std::min(least, panel_need(across, n));
    }
    return least;
}

// The sail as one piece, or in `n` panels cut apart at the seams, each with its
// allowance past them.
std::vector<Piece> sail_pieces(const PlanShape& shape, int n, std::vector<double>& seams) {
    const PlanBox box = cloth_box(shape);
    Line sail;
    for (PlanPoint p : shape.cut) sail.push_back({p.x - box.x, p.y - box.y});
    if (n == 1) return {framed("sail", sail, std::abs(line_area(sail)))};
    for (int k = 1; k < n; ++k) seams.push_back(box.width * k / n);
    std::vector<Piece> panels;
    for (int k = 0; k < n; ++k) {
        Line part = sail;
        if (k > 0) part = clipped(part, seams[k - 1] - PLAN_SEAM_ALLOWANCE, true);
        if (k < n - 1) part = clipped(part, seams[k] + PLAN_SEAM_ALLOWANCE, false);
        const std::string name = "sail, panel " + std::to_string(k + 1) + " of " + std::to_string(n);
        panels.push_back(framed(name, part, std::abs(line_area(part))));
    }
    return panels;
}

bool overlap(const PlanBox& p, const PlanBox& q) {
    return p.x < q.x + q.width - SLACK && q.x < p.x + p.width - SLACK &&
           p.y < q.y + q.height - SLACK && q.y < p.y + p.height - SLACK;
}

// The lowest place for a box `w` by `h` (the leftmost of the lowest) beside those laid:
// it rests on the bolt's start or on a box, and against the selvedge or a box.
PlanBox lowest_place(const std::vector<PlanBox>& laid, double w, double h, double width) {
    std::vector<double> xs = {0}, ys = {0};
    for (const PlanBox& b : laid) {
        xs.push_back(b.x + b.width);
        ys.push_back(b.y + b.height);
    }
    PlanBox best{0, INFINITY, w, h};
    for (double y : ys) {
        for (double x : xs) {
            const PlanBox at{x, y, w, h};
            if (x + w > width + SLACK || y > best.y || (y == best.y && x >= best.x)) continue;
            if (std::none_of(laid.begin(), laid.end(), [&](const PlanBox& b) { return overlap(at, b); })) {
                best = at;
            }
        }
    }
    return best;
}

// Whether the box and the convex outline are apart: on some axis (across the bolt,
// along it, or square to a side of the outline) their shadows do not overlap.
bool clear_of(const PlanBox& box, const Line& outline) {
    const Line corners = {{box.x, box.y}, {box.x + box.width, box.y},
                          {box.x + box.width, box.y + box.height}, {box.x, box.y + box.height}};
    Line axes = {{1, 0}, {0, 1}};
    for (size_t i = 0; i < outline.size(); ++i) {
        const PlanPoint p = outline[i], q = outline[(i + 1) % outline.size()];
        const double length = std::hypot(q.x - p.x, q.y - p.y);
        if (length > 0) axes.push_back({(q.y - p.y) / length, (p.x - q.x) / length});
    }
    auto shadow = [](const Line& points, PlanPoint axis, double& lo, double& hi) {
        lo = INFINITY, hi = -INFINITY;
        for (PlanPoint p : points) {
            lo = std::min(lo, p.x * axis.x + p.y * axis.y);
            hi = std::max(hi, p.x * axis.x + p.y * axis.y);
        }
    };
    for (PlanPoint axis : axes) {
        double lo1, hi1, lo2, hi2;
        shadow(corners, axis, lo1, hi1);
        shadow(outline, axis, lo2, hi2);
        if (hi1 <= lo2 + SLACK || hi2 <= lo1 + SLACK) return true;
    }
    return false;
}

// A place for a box `w` by `h` within a sail piece's box, clear of its outline and of
// the patches already there: in a corner of the box, or beside, under or over one of
// those patches against the box's sides. False when none is found.
bool nest_place(const Piece& sail, const std::vector<PlanBox>& there, double w, double h, PlanBox& at) {
    std::vector<double> xs = {0, sail.width - w}, ys = {0, sail.height - h};
    for (const PlanBox& b : there) {
        xs.insert(xs.end(), {b.x + b.width, b.x - w});
        ys.insert(ys.end(), {b.y + b.height, b.y - h});
    }
    for (double y : ys) {
        for (double x : xs) {
            at = {x, y, w, h};
            if (x < -SLACK || y < -SLACK || x + w > sail.width + SLACK || y + h > sail.height + SLACK) continue;
            if (clear_of(at, sail.outline) &&
                std::none_of(there.begin(), there.end(), [&](const PlanBox& b) { return overlap(at, b); })) {
                return true;
            }
        }
    }
    return false;
}

// Where a piece is nested: in the box of sail piece `sail` at `at`, or nowhere (-1).
struct Nest {
    int sail;
    PlanBox at;
};

// The patches (after the `sails` sail pieces) that go in the sail pieces' boxes where
// the sail leaves room, the largest first.
std::vector<Nest> nested_patches(const std::vector<Piece>& pieces, size_t sails) {
    std::vector<Nest> nests(pieces.size(), {-1, {}});
    std::vector<size_t> order;
    for (size_t i = sails; i < pieces.size(); ++i) order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [&](size_t i, size_t j) {
        return pieces[i].width * pieces[i].height > pieces[j].width * pieces[j].height;
    });
    std::vector<std::vector<PlanBox>> there(sails);
    for (size_t i : order) {
        for (size_t s = 0; s < sails; ++s) {
            PlanBox at;
            if (!nest_place(pieces[s], there[s], pieces[i].width, pieces[i].height, at)) continue;
            there[s].push_back(at);
            nests[i] = {static_cast<int>(s), at};
            break;
        }
    }
    return nests;
}

// The pieces laid in this order, each at its lowest place: their boxes, piece by piece.
std::vector<PlanBox> laid_in_order(const std::vector<Piece>& pieces, const std::vector<size_t>& order,
                                   double width) {
    std::vector<PlanBox> laid, boxes(pieces.size());
    for (size_t i : order) {
        laid.push_back(lowest_place(laid, pieces[i].width, pieces[i].height, width));
        boxes[i] = laid.back();
    }
    return boxes;
}

double reach(const std::vector<PlanBox>& boxes) {
    double length = 0;
    for (const PlanBox& b : boxes) length = std::max(length, b.y + b.height);
    return length;
}

} // namespace

namespace {

// The boxes of the shortest layout of the orders tried: the longest pieces first, the
// widest first, the largest first (ties in the order given, the sail first).
std::vector<PlanBox> shortest_layout(const std::vector<Piece>& pieces, double width) {
    using Before = std::function<bool(const Piece&, const Piece&)>;
    const Before orders[] = {
        [](const Piece& p, const Piece& q) { return p.height > q.height; },
        [](const Piece& p, const Piece& q) { return p.width > q.width; },
        [](const Piece& p, const Piece& q) { return p.width * p.height > q.width * q.height; },
    };
    std::vector<PlanBox> best;
    for (const Before& before : orders) {
        std::vector<size_t> order(pieces.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t i, size_t j) { return before(pieces[i], pieces[j]); });
        std::vector<PlanBox> boxes = laid_in_order(pieces, order, width);
        if (best.empty() || reach(boxes) < reach(best)) best = boxes;
    }
    return best;
}

// The layout with the nested pieces left out of the laying and carried in their sail
// piece's box.
std::vector<PlanBox> layout_with(const std::vector<Piece>& pieces, const std::vector<Nest>& nests,
                                 double width) {
    std::vector<Piece> laid;
    std::vector<size_t> index;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (nests[i].sail >= 0) continue;
        laid.push_back(pieces[i]);
        index.push_back(i);
    }
    const std::vector<PlanBox> free = shortest_layout(laid, width);
    std::vector<PlanBox> boxes(pieces.size());
    for (size_t k = 0; k < index.size(); ++k) boxes[index[k]] = free[k];
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (nests[i].sail < 0) continue;
        const PlanBox& sail = boxes[static_cast<size_t>(nests[i].sail)];
        boxes[i] = {sail.x + nests[i].at.x, sail.y + nests[i].at.y, nests[i].at.width, nests[i].at.height};
    }
    return boxes;
}

// The outline's extent across at height y, from `left` to `right` (a convex outline);
// false where it does not reach.
bool extent_at(const Line& outline, double y, double& left, double& right) {
    left = INFINITY;
    right = -INFINITY;
    for (size_t i = 0; i < outline.size(); ++i) {
        const PlanPoint p = outline[i], q = outline[(i + 1) % outline.size()];
        double x = p.x;
        if (p.y != y && (p.y - y) * (q.y - y) >= 0) continue;
        if (p.y != y) x = p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y);
        left = std::min(left, x);
        right = std::max(right, x);
    }
    return left <= right;
}

// How far apart sails stand in a row with every other one turned half round: the least
// step at which a turned sail clears the sail before it at every height (tried at each
// corner's height: between them both sides run straight), and at least half a sail's
// box, so that every second one, the same way round, clears the first.
double turned_step(const Piece& sail) {
    Line turned;
    for (PlanPoint p : sail.outline) turned.push_back({sail.width - p.x, sail.height - p.y});
    double step = sail.width / 2;
    for (const Line* line : {&sail.outline, static_cast<const Line*>(&turned)}) {
        for (PlanPoint p : *line) {
            double l1, r1, l2, r2;
            if (extent_at(sail.outline, p.y, l1, r1) && extent_at(turned, p.y, l2, r2)) {
                step = std::max(step, r1 - l2);
            }
        }
    }
    return step;
}

// How many whole sails, each its panels, a length of the bolt holds in rows: a whole
// sail every turned step across, every other one turned; panels as boxes as large as
// the largest panel's. Rows do not nest into each other.
int sails_held(const std::vector<Piece>& sail, double width, double length) {
    double w = 0, h = 0;
    for (const Piece& panel : sail) {
        w = std::max(w, panel.width);
        h = std::max(h, panel.height);
    }
    double across = std::floor((width + SLACK) / w);
    if (sail.size() == 1 && across >= 1) across = 1 + std::floor((width - w + SLACK) / turned_step(sail[0]));
    const double held = across * std::floor((length + SLACK) / h) / static_cast<double>(sail.size());
    return static_cast<int>(std::min(std::floor(held), double{INT_MAX}));
}

// The length bought, up to whole centimetres for a metre's bolt or to an eighth of a
// yard, as shops cut; no more is added for a crooked end.
double bought_length(double laid, double per_length) {
    const double step = per_length == PLAN_YARD ? PLAN_YARD / 8 : per_length / 100;
    return std::max(1.0, std::ceil((laid - SLACK) / step)) * step;
}

// A length in millimetres, up to the next whole one, in the unit (millimetres when none).
std::string least_text(double millimetres, const PlanUnit* unit) {
    const double whole = std::ceil(millimetres - SLACK);
    if (unit == nullptr) return plan_number(whole) + " mm";
    if (!unit->metric) return inch_text(millimetres, true);
    return plan_number(whole / unit->millimetres) + " " + unit->name;
}

} // namespace

PlanCloth plan_cloth(const PlanShape& shape, const std::vector<PlanPatch>& patches,
                     double width, double per_length) {
    PlanCloth cloth{width, 0, 0, 1, 0, {}, 0, {}, 0};
    cloth.panels = std::max(1, panel_count(cloth_box(shape).width, width));
    cloth.seam = cloth.panels > 1 ? PLAN_SEAM_ALLOWANCE : 0;
    std::vector<Piece> pieces = sail_pieces(shape, cloth.panels, cloth.seams);
    const size_t sails = pieces.size();
    cloth.sails_per_length = sails_held(pieces, width, per_length);
    for (const PlanPatch& patch : patches) {
        for (int i = 0; i < patch.count; ++i) pieces.push_back(framed(patch.name, patch.cut[0], patch_area(patch)));
    }
    // The patches nested in the room the sail leaves in its box, where that is shorter.
    const std::vector<PlanBox> plain = shortest_layout(pieces, width);
    const std::vector<PlanBox> nested = layout_with(pieces, nested_patches(pieces, sails), width);
    const std::vector<PlanBox>& boxes = reach(nested) < reach(plain) - SLACK ? nested : plain;
    double area = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        Line outline = pieces[i].outline;
        for (PlanPoint& p : outline) p = {p.x + boxes[i].x, p.y + boxes[i].y};
        cloth.pieces.push_back({pieces[i].name, boxes[i], outline});
        area += pieces[i].area;
    }
    cloth.laid = reach(boxes);
    cloth.length = bought_length(cloth.laid, per_length);
    cloth.waste_percent = 100 * (1 - area / (width * cloth.length));
    return cloth;
}

std::string cloth_refusal(const PlanShape& shape, const std::vector<PlanPatch>& patches,
                          double width, const std::string& width_text, const PlanUnit* unit) {
    const PlanPatch* widest = nullptr;
    for (const PlanPatch& patch : patches) {
        if (widest == nullptr || patch.box.width > widest->box.width) widest = &patch;
    }
    const double sail = least_sail_width(cloth_box(shape).width);
    const double patch = widest == nullptr ? 0 : widest->box.width;
    const double least = std::max(sail, patch);
    if (width >= least - SLACK) return "";
    const std::string what =
        patch > sail ? "the " + widest->name + " (" + least_text(patch, unit) + " across)"
                     : "the sail, even in panels (at most " + std::to_string(PLAN_MOST_PANELS) +
                           ", each at least two seam allowances of it)";
    return "the cloth width " + width_text + " is too narrow for " + what + ": use at least " +
           least_text(least, unit);
}
