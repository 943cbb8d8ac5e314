#include "plan/plan_sheet.h"

#include <algorithm>
#include <cmath>

#include "plan/plan_text.h"

namespace {

constexpr double LETTER = 6;   // corner letters
constexpr double LABEL = 3.5;  // labels on the drawing
constexpr double CLEAR = 0.5;  // between a label and another, or the room's edge

// The grain arrow: beside the spine in the sail's lower part, from 15 % to 60 % of B-C
// down, a quarter of the way out to D, where the sail is wide enough for it at any size.
void grain_arrow(KiteSheet& sheet, const PlanShape& s) {
    const double x = s.d.x / 4, top = s.b.y + (s.c.y - s.b.y) * 0.15;
    const double foot = s.b.y + (s.c.y - s.b.y) * 0.6;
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
    // With no hem the sail is cut on its finished edge.
    const std::array<PlanPoint, 4>& cut = s.hem > 0 ? s.cut : s.edge;
    sheet.paths.push_back({SheetLine::Cut, {cut.begin(), cut.end()}, true});
    sheet.paths.push_back({SheetLine::Edge, {s.edge.begin(), s.edge.end()}, true});
    sheet.paths.push_back({SheetLine::Centre, {s.a, s.c}, false});
    sheet.paths.push_back({SheetLine::Centre, {s.d, s.e}, false});
    sheet.circles.push_back({SheetLine::Mark, s.b, 1.5});
    const PlanPoint port = s.port_centre;
    sheet.circles.push_back({SheetLine::Mark, port, s.port_radius});
    sheet.circles.push_back({SheetLine::Cut, port,
                             port_takes_hem(s) ? s.port_radius - s.hem : s.port_radius});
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

// Places the label in the room clear of those placed, or, where nothing is clear, at
// the first place inside the room; a label with no place inside the room is left out.
void place_label(KiteSheet& sheet, const LabelWish& w, const PlanBox& room) {
    const TextSize size = text_size(w.text, w.size, w.bold);
    const std::vector<LabelPlace> places = label_places(w, size.width, size.height, room);
    const LabelPlace* chosen = nullptr;
    for (const LabelPlace& place : places) {
        const PlanBox box{place.at.x, place.at.y, size.width, size.height};
        if (!inside(box, room)) continue;
        const bool clear = std::all_of(sheet.texts.begin(), sheet.texts.end(), [&](const SheetText& t) {
            return apart(box, {t.at.x, t.at.y, t.width, t.height});
        });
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

// Whether the segment from p to q passes through the box (Liang and Barsky's clip).
bool segment_within(PlanPoint p, PlanPoint q, const PlanBox& box) {
    double t0 = 0, t1 = 1;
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

LineStyle line_style(SheetLine kind) {
    switch (kind) {
    case SheetLine::Cut: return {0.3, {4, 2}};
    case SheetLine::Edge: return {0.3, {}};
    case SheetLine::Centre: return {0.2, {8, 1.5, 1, 1.5}};
    case SheetLine::Mark: return {0.3, {}};
    case SheetLine::Fine: return {0.15, {}};
    }
    return {0.3, {}};
}

const LegendEntry PLAN_LEGEND[4] = {
    {SheetLine::Cut, "cut line"},
    {SheetLine::Edge, "finished edge"},
    {SheetLine::Centre, "spine and spar"},
    {SheetLine::Mark, "marks: B, bridle points, port and grain"},
};

KiteSheet kite_sheet(const PlanShape& shape, const PlanFigures& figures,
                     const PlanBox& bounds, const PlanBox& room) {
    KiteSheet sheet;
    kite_lines(sheet, shape);
    for (const LabelWish& wish : label_wishes(shape, figures)) {
        if (contains(bounds, wish.point)) place_label(sheet, wish, room);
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
