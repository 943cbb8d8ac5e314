#include "plan/model/plan_sheet.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "plan/model/plan_text.h"

std::array<PlanPoint, 2> grain_line(const PlanShape& s) {
    const double x = s.d.x / 4;
    return {{{x, s.b.y + (s.c.y - s.b.y) * 0.15}, {x, s.b.y + (s.c.y - s.b.y) * 0.6}}};
}

std::array<PlanPoint, 4> marked_points(const PlanShape& s) {
    return {s.b, s.upper_bridle, s.lower_bridle, s.port_centre};
}

namespace {

constexpr double LETTER = 6;   // corner letters
constexpr double LABEL = 3.5;  // labels on the drawing
constexpr double CLEAR = 0.5;  // between a label and another, or the room's edge

// The grain arrow on the grain line, a head at each end.
void grain_arrow(KiteSheet& sheet, const PlanShape& s) {
    const auto [top_point, foot_point] = grain_line(s);
    const double x = top_point.x, top = top_point.y, foot = foot_point.y;
    const double head = std::min(4.0, (foot - top) / 5);
    sheet.paths.push_back({SheetLine::Mark, {{x, top}, {x, foot}}, false});
    sheet.paths.push_back({SheetLine::Mark, {{x - head / 2, top + head}, {x, top},
                                             {x + head / 2, top + head}}, false});
    sheet.paths.push_back({SheetLine::Mark, {{x - head / 2, foot - head}, {x, foot},
                                             {x + head / 2, foot - head}}, false});
}

// The port's cut line inside its rim by the hem, or at the rim where the port is too
// small for a hem (less than two hems across its radius): its edge is bound then.
bool port_takes_hem(const PlanShape& s) { return s.port_radius >= 2 * s.hem; }

// A point on the spine: a short bar across it and a small circle.
void spine_mark(KiteSheet& sheet, PlanPoint at) {
    sheet.paths.push_back({SheetLine::Mark, {{at.x - 3, at.y}, {at.x + 3, at.y}}, false});
    sheet.circles.push_back({SheetLine::Mark, at, 1});
}

void kite_lines(KiteSheet& sheet, const PlanShape& s) {
    // With no hem the sail is cut on its finished edge: one line, not two over each other.
    if (s.hem > 0) {
        sheet.paths.push_back({SheetLine::Cut, {s.cut.begin(), s.cut.end()}, true});
        sheet.paths.push_back({SheetLine::Edge, {s.edge.begin(), s.edge.end()}, true});
    } else {
        sheet.paths.push_back({SheetLine::CutEdge, {s.edge.begin(), s.edge.end()}, true});
    }
    sheet.paths.push_back({SheetLine::Centre, {s.a, s.c}, false});
    sheet.paths.push_back({SheetLine::Centre, {s.d, s.e}, false});
    sheet.circles.push_back({SheetLine::Mark, s.b, 1.5});
    const PlanPoint port = s.port_centre;
    // The port cut at its rim (no hem, or too small for one) is one line too.
    if (s.hem > 0 && port_takes_hem(s)) {
        sheet.circles.push_back({SheetLine::Mark, port, s.port_radius});
        sheet.circles.push_back({SheetLine::Cut, port, s.port_radius - s.hem});
    } else {
        sheet.circles.push_back({SheetLine::CutEdge, port, s.port_radius});
    }
    const double arm = std::min(3.0, s.port_radius / 2);
    sheet.paths.push_back({SheetLine::Fine, {{port.x - arm, port.y}, {port.x + arm, port.y}}, false});
    sheet.paths.push_back({SheetLine::Fine, {{port.x, port.y - arm}, {port.x, port.y + arm}}, false});
    spine_mark(sheet, s.upper_bridle);
    spine_mark(sheet, s.lower_bridle);
    grain_arrow(sheet, s);
}

// A label to place: the point it names, and where its top left corner would best stand
// from that point.
struct LabelWish {
    PlanPoint point;
    std::string text;
    double size;
    bool bold;
    PlanPoint offset;
};

bool inside(const PlanBox& box, const PlanBox& room) {
    return box.x >= room.x + CLEAR && box.y >= room.y + CLEAR &&
           box.x + box.width <= room.x + room.width - CLEAR &&
           box.y + box.height <= room.y + room.height - CLEAR;
}

bool apart(const PlanBox& p, const PlanBox& q) {
    return p.x + p.width + CLEAR <= q.x || q.x + q.width + CLEAR <= p.x ||
           p.y + p.height + CLEAR <= q.y || q.y + q.height + CLEAR <= p.y;
}

// A place for a label's top left corner, and whether it stands away from its point.
struct LabelPlace {
    PlanPoint at;
    bool away;
};

// Where a label may stand, best first: as wished, mirrored to the point's other side,
// then stepped up and down on either side; each also moved the least way into the room,
// and all but the first two away from the point, with a leader.
std::vector<LabelPlace> label_places(const LabelWish& w, double width, double height,
                                     const PlanBox& room) {
    const PlanPoint wished{w.point.x + w.offset.x, w.point.y + w.offset.y};
    const PlanPoint mirrored{w.point.x - w.offset.x - width, wished.y};
    std::vector<PlanPoint> raw{wished, mirrored};
    const double step = height / 2 + 1;
    for (int k = 1; k <= 12; ++k) {
        for (double dy : {k * step, -k * step}) {
            raw.push_back({wished.x, wished.y + dy});
            raw.push_back({mirrored.x, mirrored.y + dy});
        }
    }
    auto into_room = [&](PlanPoint p) {
        const double right = room.x + room.width - CLEAR - width;
        const double foot = room.y + room.height - CLEAR - height;
        return PlanPoint{std::max(room.x + CLEAR, std::min(p.x, right)),
                         std::max(room.y + CLEAR, std::min(p.y, foot))};
    };
    std::vector<LabelPlace> places;
    for (size_t i = 0; i < raw.size(); ++i) {
        places.push_back({raw[i], i >= 2});
        places.push_back({into_room(raw[i]), true});
    }
    return places;
}

// A leader from the point to the nearest point of the label's box.
SheetPath leader(PlanPoint point, const PlanBox& box) {
    const PlanPoint end{std::clamp(point.x, box.x, box.x + box.width),
                        std::clamp(point.y, box.y, box.y + box.height)};
    return {SheetLine::Fine, {point, end}, false};
}

// Whether the box stands clear of every text.
bool clear_of(const PlanBox& box, const std::vector<SheetText>& texts) {
    return std::all_of(texts.begin(), texts.end(), [&](const SheetText& t) {
        return apart(box, {t.at.x, t.at.y, t.width, t.height});
    });
}

bool clear_of(const PlanBox& box, const std::vector<PlanBox>& boxes) {
    return std::all_of(boxes.begin(), boxes.end(), [&](const PlanBox& b) { return apart(box, b); });
}

// Places the label in the room clear of those placed and of `others`, or, where nothing
// is clear, at the first place inside the room; a label with no place inside the room
// is left out.
void place_label(KiteSheet& sheet, const LabelWish& w, const PlanBox& room,
                 const std::vector<PlanBox>& others) {
    const TextSize size = text_size(w.text, w.size, w.bold);
    const std::vector<LabelPlace> places = label_places(w, size.width, size.height, room);
    const LabelPlace* chosen = nullptr;
    for (const LabelPlace& place : places) {
        const PlanBox box{place.at.x, place.at.y, size.width, size.height};
        if (!inside(box, room)) continue;
        const bool clear = clear_of(box, sheet.texts) && clear_of(box, others);
        if (chosen == nullptr || clear) chosen = &place;
        if (clear) break;
    }
    if (chosen == nullptr) return;
    const PlanPoint at = chosen->at;
    if (chosen->away) sheet.paths.push_back(leader(w.point, {at.x, at.y, size.width, size.height}));
    sheet.texts.push_back({at, w.text, w.size, w.bold, size.width, size.height, size.baseline});
}

// A corner letter beyond the cut line's corner: its middle `dx`, `dy` letter sizes
// away, so that the letters of D and E stand above the spar's line, clear of it.
LabelWish corner_letter(const char* letter, PlanPoint corner, double dx, double dy) {
    const TextSize size = text_size(letter, LETTER, true);
    return {corner, letter, LETTER, true,
            {dx * (size.width / 2 + 1.5) - size.width / 2, dy * (size.height / 2 + 0.5) - size.height / 2}};
}

std::vector<LabelWish> label_wishes(const PlanShape& s, const PlanFigures& f) {
    const PlanPoint rim{s.port_centre.x + s.port_radius, s.port_centre.y};
    const std::string port = port_takes_hem(s) || s.hem == 0
                                 ? f.port_label
                                 : f.port_label + "\ntoo small for a hem: bind its edge";
    const PlanPoint grain{s.d.x / 4, s.b.y + (s.c.y - s.b.y) * 0.375};
    const TextSize grain_size = text_size("grain", LABEL, false);
    return {
        corner_letter("A", s.cut[0], 0, -1),
        corner_letter("D", s.cut[1], -1, -1),
        corner_letter("C", s.cut[2], 0, 1),
        corner_letter("E", s.cut[3], 1, -1),
        {s.b, "B", LETTER, true, {2.5, -LETTER - 2}},
        {rim, port, LABEL, false, {2, -LABEL * 0.6}},
        {s.upper_bridle, f.upper_bridle_label, LABEL, false, {4, -LABEL * 0.6}},
        {s.lower_bridle, f.lower_bridle_label + "\n" + f.lower_bridle_note, LABEL, false,
         {4, -LABEL * 0.6}},
        {grain, "grain", LABEL, false, {-grain_size.width - 1.5, -grain_size.height / 2}},
    };
}

bool contains(const PlanBox& box, PlanPoint p) {
    return p.x >= box.x && p.x <= box.x + box.width && p.y >= box.y && p.y <= box.y + box.height;
}

// The part t0..t1 (0 at p, 1 at q) of the segment from p to q within the box, by Liang
// and Barsky's clip; false when it has none.
bool clip_segment(PlanPoint p, PlanPoint q, const PlanBox& box, double& t0, double& t1) {
    t0 = 0;
    t1 = 1;
    const double dx = q.x - p.x, dy = q.y - p.y;
    const double sides[4][2] = {{-dx, p.x - box.x}, {dx, box.x + box.width - p.x},
                                {-dy, p.y - box.y}, {dy, box.y + box.height - p.y}};
    for (const auto& side : sides) {
        if (side[0] == 0) {
            if (side[1] < 0) return false;
            continue;
        }
        const double t = side[1] / side[0];
        if (side[0] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
    }
    return t0 <= t1;
}

bool segment_within(PlanPoint p, PlanPoint q, const PlanBox& box) {
    double t0, t1;
    return clip_segment(p, q, box, t0, t1);
}

// Whether the circle's line passes through the box: the box's nearest point within it,
// its farthest outside.
bool circle_within(const SheetCircle& c, const PlanBox& box) {
    const double near_x = std::clamp(c.centre.x, box.x, box.x + box.width) - c.centre.x;
    const double near_y = std::clamp(c.centre.y, box.y, box.y + box.height) - c.centre.y;
    const double far_x = std::max(std::abs(box.x - c.centre.x), std::abs(box.x + box.width - c.centre.x));
    const double far_y = std::max(std::abs(box.y - c.centre.y), std::abs(box.y + box.height - c.centre.y));
    return std::hypot(near_x, near_y) <= c.radius && std::hypot(far_x, far_y) >= c.radius;
}

} // namespace

SheetText sheet_text(PlanPoint at, const std::string& text, double size, bool bold) {
    const TextSize measured = text_size(text, size, bold);
    return {at, text, size, bold, measured.width, measured.height, measured.baseline};
}

LineStyle line_style(SheetLine kind) {
    switch (kind) {
    case SheetLine::Cut: return {0.3, {4, 2}, false};
    // The finished edge bolder than the marks, so that the two never look alike.
    case SheetLine::Edge: return {0.5, {}, true};
    case SheetLine::CutEdge: return {0.5, {}, true};
    case SheetLine::Centre: return {0.2, {8, 1.5, 1, 1.5}, false};
    case SheetLine::Mark: return {0.25, {}, false};
    case SheetLine::Fine: return {0.15, {}, false};
    case SheetLine::Align: return {0.2, {}, false};
    }
    return {0.3, {}, false};
}

const LegendEntry PLAN_LEGEND[5] = {
    {SheetLine::Cut, "cut line", true, false},
    {SheetLine::Edge, "finished edge", true, false},
    {SheetLine::CutEdge, "cut line on the finished edge (no hem)", false, true},
    {SheetLine::Centre, "spine and spar", true, true},
    {SheetLine::Mark, "marks: B, bridle points, port and grain", true, true},
};

KiteSheet kite_sheet(const PlanShape& shape, const PlanFigures& figures,
                     const PlanBox& bounds, const PlanBox& room, const std::vector<PlanBox>& avoid) {
    KiteSheet sheet;
    kite_lines(sheet, shape);
    for (const LabelWish& wish : label_wishes(shape, figures)) {
        if (contains(bounds, wish.point)) place_label(sheet, wish, room, avoid);
    }
    return sheet;
}

bool lines_within(const KiteSheet& sheet, const PlanBox& box) {
    for (const SheetPath& path : sheet.paths) {
        const size_t n = path.points.size();
        for (size_t i = 0; i + 1 < n + (path.closed ? 1 : 0); ++i) {
            if (segment_within(path.points[i], path.points[(i + 1) % n], box)) return true;
        }
    }
    return std::any_of(sheet.circles.begin(), sheet.circles.end(),
                       [&](const SheetCircle& c) { return circle_within(c, box); });
}

namespace {

// How far a pattern of dashes runs before it repeats: an odd number of dashes is drawn
// twice over, on and off swapped, as PDF and SVG repeat it. 0 for a solid line.
double dash_period(const std::vector<double>& dashes) {
    double sum = 0;
    for (double d : dashes) sum += d;
    return dashes.size() % 2 == 1 ? 2 * sum : sum;
}

PlanPoint between(PlanPoint p, PlanPoint q, double t) {
    return {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
}

// A solid closed path's last run, when it ends at the path's first point where its first
// run starts, joined onto the front of that run: one run round the corner.
void join_round_first_point(std::vector<SheetPath>& runs, size_t first) {
    SheetPath& last = runs.back();
    last.points.insert(last.points.end(), runs[first].points.begin() + 1, runs[first].points.end());
    runs[first].points = std::move(last.points);
    runs.pop_back();
}

// The runs of the path within the box, added to `runs`.
void add_runs(std::vector<SheetPath>& runs, const SheetPath& path, const PlanBox& box) {
    const std::vector<PlanPoint>& points = path.points;
    if (std::all_of(points.begin(), points.end(), [&](PlanPoint p) { return contains(box, p); })) {
        runs.push_back(path);
        return;
    }
    const double period = dash_period(line_style(path.kind).dashes);
    const size_t n = points.size(), first = runs.size();
    bool going = false, from_first_point = false; // whether the last run goes on
    double along = path.dash_offset;
    for (size_t i = 0; i + 1 < n + (path.closed ? 1 : 0); ++i) {
        const PlanPoint p = points[i], q = points[(i + 1) % n];
        double t0, t1;
        if (!clip_segment(p, q, box, t0, t1)) {
            going = false;
        } else {
            if (!going || t0 > 0) {
                const double offset = period > 0 ? std::fmod(along + t0 * std::hypot(q.x - p.x, q.y - p.y), period) : 0;
                runs.push_back({path.kind, {between(p, q, t0)}, false, offset});
                from_first_point = from_first_point || (i == 0 && t0 == 0);
            }
            runs.back().points.push_back(between(p, q, t1));
            going = t1 == 1;
        }
        along += std::hypot(q.x - p.x, q.y - p.y);
    }
    // A dashed run stays apart, as its dashes start again at the first point.
    if (path.closed && period == 0 && going && from_first_point && runs.size() > first + 1) {
        join_round_first_point(runs, first);
    }
}

} // namespace

std::vector<Stretch> dash_stretches(SheetLine kind, double length, double offset) {
    std::vector<double> dashes = line_style(kind).dashes;
    const double period = dash_period(dashes);
    if (period <= 0) return {{0, length}};
    if (dashes.size() % 2 == 1) dashes.insert(dashes.end(), dashes.begin(), dashes.end());
    // Where in its pattern the line starts: which dash, and how much of it is left.
    double into = std::fmod(offset, period);
    if (into < 0) into += period;
    size_t dash = 0;
    while (dash + 1 < dashes.size() && into >= dashes[dash]) into -= dashes[dash++];
    double left = dashes[dash] - into, at = 0;
    std::vector<Stretch> stretches;
    while (at < length) {
        const double end = std::min(length, at + left);
        if (dash % 2 == 0) stretches.push_back({at, end});
        at = end;
        dash = (dash + 1) % dashes.size();
        left = dashes[dash];
    }
    return stretches;
}

std::vector<std::vector<PlanPoint>> path_dashes(const SheetPath& path) {
    std::vector<PlanPoint> points = path.points;
    if (path.closed) points.push_back(points[0]);
    std::vector<double> along{0}; // each point's length along the path
    for (size_t i = 1; i < points.size(); ++i) {
        along.push_back(along.back() + std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y));
    }
    auto at = [&](size_t segment, double length) {
        const double span = along[segment + 1] - along[segment];
        return between(points[segment], points[segment + 1], span > 0 ? (length - along[segment]) / span : 0);
    };
    std::vector<std::vector<PlanPoint>> runs;
    size_t segment = 0;
    for (const Stretch& s : dash_stretches(path.kind, along.back(), path.dash_offset)) {
        while (segment + 2 < points.size() && along[segment + 1] <= s.from) ++segment;
        std::vector<PlanPoint> run{at(segment, s.from)};
        while (segment + 2 < points.size() && along[segment + 1] < s.to) run.push_back(points[++segment]);
        run.push_back(at(segment, s.to));
        runs.push_back(std::move(run));
    }
    return runs;
}

KiteSheet sheet_within(const KiteSheet& sheet, const PlanBox& box) {
    KiteSheet within{{}, {}, sheet.texts};
    for (const SheetPath& path : sheet.paths) add_runs(within.paths, path, box);
    for (const SheetCircle& c : sheet.circles) {
        if (circle_within(c, box)) within.circles.push_back(c);
    }
    return within;
}

namespace {

constexpr double PIECE_GAP = 10;   // between the sail's labels and the pieces, and between pieces
constexpr double PIECE_NAME_GAP = 1; // between a piece's name and its cut line
constexpr double PIECE_COLUMN = 200;  // the least height of a column of pieces: a page's

// How far right the sail's drawing reaches: its cut line and letters, and each label
// where it would best stand (a crowded label steps up, down or left of that, or in).
double sail_right(const PlanShape& shape, const PlanFigures& figures) {
    const PlanBox cloth = cloth_box(shape);
    double right = cloth.x + cloth.width + PLAN_LETTER_ROOM;
    for (const LabelWish& w : label_wishes(shape, figures)) {
        right = std::max(right, w.point.x + w.offset.x + text_size(w.text, w.size, w.bold).width);
    }
    return right;
}

bool boxes_meet(const PlanBox& p, const PlanBox& q) {
    return p.x < q.x + q.width && q.x < p.x + p.width && p.y < q.y + q.height && q.y < p.y + p.height;
}

} // namespace

std::string piece_label(const PlanPatch& patch) {
    return patch.name + ": cut " + std::to_string(patch.count);
}

namespace {

// What a piece's box must keep clear of: the sail's cut line, and the boxes of its letters
// and labels where they would best stand and of the pieces placed.
struct Taken {
    std::array<PlanPoint, 4> sail;
    std::vector<PlanBox> boxes;
};

// Where a box of this size may start at or right of `x` in the row at `y`, clear of
// all taken by a gap: `x` itself, or past the first thing it meets (false, with the x past
// it). Whatever it meets, the box is moved right past it.
bool clear_at(const Taken& taken, double& x, double y, double width, double height) {
    double x0, x1;
    if (band_extent(taken.sail, y - PIECE_GAP, y + height + PIECE_GAP, x0, x1) &&
        x < x1 + PIECE_GAP && x + width + PIECE_GAP > x0) {
        x = x1 + PIECE_GAP;
        return false;
    }
    for (const PlanBox& b : taken.boxes) {
        if (boxes_meet({x - PIECE_GAP, y - PIECE_GAP, width + 2 * PIECE_GAP, height + 2 * PIECE_GAP}, b)) {
            x = b.x + b.width + PIECE_GAP;
            return false;
        }
    }
    return true;
}

// The first place, by rows from the top and from the left in each, for a box of this
// size within `area` (the sail's cut box and its letters' room) clear of all taken; false
// when there is none.
bool place_within(const Taken& taken, const PlanBox& area, double width, double height, PlanPoint& at) {
    const double step = std::max(2.0, area.height / 400);
    for (double y = area.y; y + height <= area.y + area.height; y += step) {
        double x = area.x;
        while (x + width <= area.x + area.width) {
            if (clear_at(taken, x, y, width, height)) {
                at = {x, y};
                return true;
            }
        }
    }
    return false;
}

// What the sail takes: its cut line, and its letters and labels where they would stand.
Taken sail_taken(const PlanShape& shape, const PlanFigures& figures) {
    Taken taken{shape.cut, {}};
    for (const LabelWish& w : label_wishes(shape, figures)) {
        const TextSize size = text_size(w.text, w.size, w.bold);
        taken.boxes.push_back({w.point.x + w.offset.x, w.point.y + w.offset.y, size.width, size.height});
    }
    return taken;
}

} // namespace

std::vector<PiecePlace> place_pieces(const PlanShape& shape, const PlanFigures& figures,
                                     const std::vector<PlanPatch>& patches) {
    const PlanBox cloth = cloth_box(shape);
    const PlanBox area{cloth.x - PLAN_LETTER_ROOM, cloth.y - PLAN_LETTER_ROOM,
                       cloth.width + 2 * PLAN_LETTER_ROOM, cloth.height + 2 * PLAN_LETTER_ROOM};
    Taken taken = sail_taken(shape, figures);
    // Those that fit nowhere in the sail's box stand in columns right of it, as high as it
    // or a page.
    const double foot = cloth.y + std::max(cloth.height, PIECE_COLUMN);
    double x = sail_right(shape, figures) + PIECE_GAP, y = cloth.y, column_width = 0;
    std::vector<PiecePlace> places;
    for (const PlanPatch& patch : patches) {
        const std::string label = piece_label(patch);
        const TextSize name = text_size(label, LABEL, false);
        const double width = std::max(name.width, patch.box.width);
        const double height = name.height + PIECE_NAME_GAP + patch.box.height;
        PlanPoint at;
        if (!place_within(taken, area, width, height, at)) {
            if (y > cloth.y && y + height > foot) {
                x += column_width + PIECE_GAP;
                y = cloth.y;
                column_width = 0;
            }
            at = {x, y};
            column_width = std::max(column_width, width);
            y += height + PIECE_GAP;
        }
        const PlanBox room{at.x, at.y, width, height};
        places.push_back({{at.x - patch.box.x, at.y + name.height + PIECE_NAME_GAP - patch.box.y}, room, label});
        taken.boxes.push_back(room);
    }
    return places;
}

namespace {

std::vector<PlanBox> rooms_of(const std::vector<PiecePlace>& places) {
    std::vector<PlanBox> rooms;
    for (const PiecePlace& p : places) rooms.push_back(p.room);
    return rooms;
}

bool same_line(const std::vector<PlanPoint>& p, const std::vector<PlanPoint>& q) {
    return p.size() == q.size() && std::equal(p.begin(), p.end(), q.begin(), [](PlanPoint a, PlanPoint b) {
        return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9;
    });
}

} // namespace

std::vector<SheetPath> piece_lines(const PlanPatch& patch) {
    std::vector<SheetPath> lines;
    std::vector<bool> on_cut(patch.edge.size(), false);
    for (const std::vector<PlanPoint>& cut : patch.cut) {
        SheetLine kind = SheetLine::Cut;
        for (size_t e = 0; e < patch.edge.size(); ++e) {
            if (!on_cut[e] && same_line(cut, patch.edge[e])) {
                on_cut[e] = true;
                kind = SheetLine::CutEdge;
                break;
            }
        }
        lines.push_back({kind, cut, true});
    }
    for (size_t e = 0; e < patch.edge.size(); ++e) {
        if (!on_cut[e]) lines.push_back({SheetLine::Edge, patch.edge[e], true});
    }
    return lines;
}

namespace {

// pieces_sheet with the pieces placed as given (place_pieces), which a tile places once.
KiteSheet pieces_sheet_at(const PlanDocument& plan, const std::vector<PiecePlace>& places,
                          const PlanBox& bounds, const PlanBox& room, const std::vector<SheetText>& others) {
    std::vector<PlanBox> labels;
    for (const SheetText& t : others) labels.push_back({t.at.x, t.at.y, t.width, t.height});
    KiteSheet sheet;
    for (size_t i = 0; i < places.size(); ++i) {
        const PiecePlace& place = places[i];
        if (!boxes_meet(place.room, bounds)) continue;
        for (const SheetPath& line : piece_lines(plan.patches[i])) {
            SheetPath path{line.kind, {}, true};
            for (PlanPoint p : line.points) path.points.push_back({p.x + place.at.x, p.y + place.at.y});
            sheet.paths.push_back(std::move(path));
        }
        const PlanPoint corner{place.room.x, place.room.y};
        if (contains(bounds, corner)) place_label(sheet, {corner, place.label, LABEL, false, {0, 0}}, room, labels);
    }
    return sheet;
}

} // namespace

std::vector<PlanBox> piece_rooms(const PlanDocument& plan) {
    return rooms_of(place_pieces(plan.shape, plan.figures, plan.patches));
}

KiteSheet pieces_sheet(const PlanDocument& plan, const PlanBox& bounds, const PlanBox& room,
                       const std::vector<SheetText>& others) {
    return pieces_sheet_at(plan, place_pieces(plan.shape, plan.figures, plan.patches), bounds, room, others);
}

namespace {

constexpr double PAGE_LABEL = 3; // the neighbours' names and the plan's title on a tile
constexpr double SMALL = 2.5;    // the legend, the upright bar's label, the day made

// Text of this size with its top at y, placed from x as aligned, turned about `pivot`.
void add_text(PageMargins& m, PlanPoint pivot, int turns, PlanPoint at, const std::string& text,
              double size, bool bold = false, TextAlign align = TextAlign::Left) {
    SheetText placed = sheet_text(at, text, size, bold);
    placed.at.x -= aligned_shift(placed.width, align);
    m.texts.push_back({pivot, turns, placed});
}

// Unturned text.
void add_text(PageMargins& m, PlanPoint at, const std::string& text, double size,
              bool bold = false, TextAlign align = TextAlign::Left) {
    add_text(m, {0, 0}, 0, at, text, size, bold, align);
}

// Each kept neighbour's name in the margin on its side: above, below, or turned along
// the side, the left one above the upright bar, which stands in the same margin.
void neighbour_labels(PageMargins& m, const PlanTiling& t, long long row, long long column) {
    const double w = t.sheet_width, h = t.sheet_height;
    for (const TileSide& n : TILE_SIDES) {
        const long long r = row + n.rows, c = column + n.columns;
        if (tile_page(t, r, c) == 0) continue;
        const std::string text = std::string(n.arrow) + " " + tile_name(t, r, c);
        PlanPoint pivot{w - PLAN_PAPER_EDGE - 0.5, h / 2};
        int turns = 1;
        if (n.rows != 0) {
            pivot = {w / 2, n.rows < 0 ? PLAN_PAPER_EDGE + 5.5 : h - PLAN_MARGIN_BOTTOM + 1};
            turns = 0;
        } else if (n.columns < 0) {
            pivot = {PLAN_PAPER_EDGE + 0.5, (PLAN_MARGIN_TOP + upright_bar(h).y) / 2};
            turns = -1;
        }
        add_text(m, pivot, turns, {0, 0}, text, PAGE_LABEL, false, TextAlign::Centre);
    }
}

} // namespace

void add_calibration_bars(PageMargins& m, double x, double y) {
    for (const auto& [length, label] : {std::pair{100.0, "100 mm"}, std::pair{101.6, "4 in"}}) {
        m.solids.push_back({x, y, length, 3});
        add_text(m, {x + length + 2, y - 0.5}, label, 3);
        y += 7;
    }
}

void add_legend(PageMargins& m, const PlanShape& shape, double x, double y, double row) {
    for (const LegendEntry& entry : PLAN_LEGEND) {
        if (!(shape.hem > 0 ? entry.with_hem : entry.without_hem)) continue;
        const double middle = y + row / 2;
        if (entry.kind == SheetLine::Mark) {
            // A bar across with a ring on it, as B and the bridle points are marked.
            m.paths.push_back({entry.kind, {{x + 2, middle}, {x + 8, middle}}, false});
            SheetPath ring{entry.kind, {}, true};
            for (int i = 0; i < 16; ++i) {
                const double angle = i * std::numbers::pi / 8;
                ring.points.push_back({x + 5 + 1.2 * std::cos(angle), middle + 1.2 * std::sin(angle)});
            }
            m.paths.push_back(std::move(ring));
        } else if (entry.kind == SheetLine::Centre) {
            // Its dash, dot and dash whole in the sample's width, where the line's own
            // pattern (an 8 mm dash first) would show only a dash.
            for (auto [from, to] : {std::pair{0.0, 3.75}, std::pair{5.25, 6.25}, std::pair{7.75, 10.0}}) {
                m.paths.push_back({entry.kind, {{x + from, middle}, {x + to, middle}}, false});
            }
        } else {
            m.paths.push_back({entry.kind, {{x, middle}, {x + 10, middle}}, false});
        }
        add_text(m, {x + 12, middle - 1.4}, entry.name, SMALL);
        y += row;
    }
}

void add_upright_bar(PageMargins& m, const PlanBox& bar) {
    m.solids.push_back(bar);
    add_text(m, {bar.x - 2.5, bar.y + bar.height / 2}, -1, {0, 0}, "100 mm", SMALL, false,
             TextAlign::Centre);
}

void add_page_end(PageMargins& m, const PlanTiling& t, const std::string& made) {
    add_calibration_bars(m, PLAN_MARGIN_SIDE, t.sheet_height - PLAN_MARGIN_BOTTOM + 8);
    add_upright_bar(m, upright_bar(t.sheet_height));
    add_text(m, {t.sheet_width - PLAN_PAPER_EDGE - 0.5, t.sheet_height - PLAN_MARGIN_BOTTOM}, 1,
             {0, 0}, made, SMALL, false, TextAlign::Right);
}

TileSheet tile_sheet(const PlanDocument& plan, long long row, long long column) {
    const PlanTiling& t = plan.tiling;
    const PlanBox frame = tile_frame_on_kite(t, row, column);
    const PlanBox room = tile_label_room(t, row, column);
    const std::vector<PiecePlace> places = place_pieces(plan.shape, plan.figures, plan.patches);
    TileSheet tile{kite_sheet(plan.shape, plan.figures, frame, room, rooms_of(places)), {},
                   {t.frame.x - frame.x, t.frame.y - frame.y}, {}, {}, {}, tile_margins_shared(plan)};
    tile.pieces = pieces_sheet_at(plan, places, frame, room, tile.kite.texts);
    // Lines cut this far outside the frame, where the writers clip them, draw inside it as
    // whole lines would: beyond the longest miter the drawing gives a corner cut off (10
    // half widths of 0.3 mm) and the half width of a cut end.
    constexpr double CUT_MARGIN = 2;
    const PlanBox cut{frame.x - CUT_MARGIN, frame.y - CUT_MARGIN, frame.width + 2 * CUT_MARGIN,
                      frame.height + 2 * CUT_MARGIN};
    tile.kite = sheet_within(tile.kite, cut);
    tile.pieces = sheet_within(tile.pieces, cut);
    for (const TileBand& band : tile_bands(t, row, column)) {
        tile.bands.push_back(band.box);
        for (PlanPoint at : band.crosses) tile.crosses.push_back(at);
    }
    PageMargins& m = tile.margins;
    add_text(m, {PLAN_MARGIN_SIDE, PLAN_PAPER_EDGE}, tile_heading(t, row, column), 4, true);
    neighbour_labels(m, t, row, column);
    if (!lines_within(tile.kite, frame) && !lines_within(tile.pieces, frame)) {
        add_text(m, {t.frame.x + t.frame.width / 2, t.frame.y + t.frame.height / 2 - 2},
                 "no lines on this page: it keeps its neighbours in line", 4, false, TextAlign::Centre);
    }
    return tile;
}

KiteSheet alignment_cross(const PlanTiling& tiling) {
    const double arm = std::min(4.0, tiling.overlap * 0.4);
    return {{{SheetLine::Align, {{-arm, 0}, {arm, 0}}, false}, {SheetLine::Align, {{0, -arm}, {0, arm}}, false}},
            {{SheetLine::Align, {0, 0}, arm * 0.6}},
            {}};
}

PageMargins tile_margins_shared(const PlanDocument& plan) {
    const PlanTiling& t = plan.tiling;
    PageMargins m;
    add_text(m, {t.sheet_width - PLAN_MARGIN_SIDE, PLAN_PAPER_EDGE + 0.5}, plan.figures.title,
             PAGE_LABEL, false, TextAlign::Right);
    add_legend(m, plan.shape, t.sheet_width - PLAN_MARGIN_SIDE - 62, t.sheet_height - PLAN_MARGIN_BOTTOM + 6, 3.4);
    add_page_end(m, t, plan.made);
    return m;
}
