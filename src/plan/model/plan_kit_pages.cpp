#include "plan/model/plan_kit_pages.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "plan/model/plan_steps.h"
#include "plan/model/plan_sticks.h"
#include "plan/model/plan_text.h"

namespace {

constexpr double HEADING = 7;
constexpr double SUBHEADING = 4;
constexpr double TEXT = 3.5;
constexpr double LIST = 3;   // the pieces, the steps and the notes
constexpr double SMALL = 2.5;
constexpr double GAP = 3;
constexpr double NUMBER_WIDTH = 6; // the numbers of a list, before its items
constexpr double KEY_ROOM = 75;    // beside the bridle, for what its figures say

void add(PageMargins& m, PlanPoint at, const std::string& text, double size, bool bold = false) {
    m.texts.push_back({{0, 0}, 0, sheet_text(at, text, size, bold)});
}

// A paragraph wrapped to `width` from (x, y); returns the y under it.
double paragraph(PageMargins& m, double x, double y, double width, const std::string& text,
                 double size = TEXT) {
    add(m, {x, y}, wrapped_text(text, size, false, width), size);
    return y + m.texts.back().text.height;
}

// The items numbered from 1, each wrapped beside its number; returns the y under them.
double numbered(PageMargins& m, double x, double y, double width,
                const std::vector<std::string>& items) {
    for (size_t i = 0; i < items.size(); ++i) {
        add(m, {x, y}, std::to_string(i + 1) + ".", LIST, true);
        y = paragraph(m, x + NUMBER_WIDTH, y, width - NUMBER_WIDTH, items[i], LIST) + 1.2;
    }
    return y;
}

// A heading of a list; returns the y under it.
double subheading(PageMargins& m, double x, double y, const std::string& text) {
    add(m, {x, y}, text, SUBHEADING, true);
    return y + m.texts.back().text.height + 1;
}

// The page's heading, and at its right the plan's title and the page's number; returns
// the y under it.
double page_heading(PageMargins& m, const PlanDocument& plan, int kit, const std::string& name) {
    const PlanTiling& t = plan.tiling;
    add(m, {PLAN_MARGIN_SIDE, PLAN_PAPER_EDGE}, name, HEADING, true);
    const double y = PLAN_PAPER_EDGE + m.texts.back().text.height + GAP;
    const std::string page = plan.figures.title + ", page " + std::to_string(kit_page(t, kit)) +
                             " of " + std::to_string(plan_pages(t));
    SheetText right = sheet_text({t.sheet_width - PLAN_MARGIN_SIDE, PLAN_PAPER_EDGE + 1}, page, 3);
    right.at.x -= right.width;
    m.texts.push_back({{0, 0}, 0, right});
    return y;
}

// A kit page begun: its bookmark ("page 8: " and what it holds) and its heading; `y` set
// under the heading.
KitPage begun_page(const PlanDocument& plan, int kit, const std::string& heading,
                   const std::string& holds, double& y) {
    KitPage page{"page " + std::to_string(kit_page(plan.tiling, kit)) + ": " + holds, {}, {}};
    y = page_heading(page.text, plan, kit, heading);
    return page;
}

// The texts moved down by dy.
void move_down(PageMargins& m, size_t from, double dy) {
    for (size_t i = from; i < m.texts.size(); ++i) m.texts[i].text.at.y += dy;
}

// A closed box of this kind.
SheetPath box_path(SheetLine kind, const PlanBox& b) {
    return {kind, {{b.x, b.y}, {b.x + b.width, b.y}, {b.x + b.width, b.y + b.height}, {b.x, b.y + b.height}}, true};
}

// The pieces' names on the cloth, each once, in order.
std::vector<std::string> cloth_names(const PlanCloth& cloth) {
    std::vector<std::string> names;
    for (const ClothPiece& piece : cloth.pieces) {
        if (std::find(names.begin(), names.end(), piece.name) == names.end()) names.push_back(piece.name);
    }
    return names;
}

// The bolt as a drawing shows it: scaled from `at`, along the page, or turned a quarter
// so that its length runs across the page where that draws it larger.
struct BoltView {
    PlanPoint at;
    double scale;
    bool turned;
    double width; // the bolt's
    PlanPoint page(PlanPoint p) const {
        return turned ? PlanPoint{at.x + p.y * scale, at.y + (width - p.x) * scale}
                      : PlanPoint{at.x + p.x * scale, at.y + p.y * scale};
    }
};

// A piece on the bolt: its cut outline (its box where it has none), solid at so small a
// scale, and its number at the outline's middle where it fits within.
void cloth_piece(KiteSheet& sheet, const ClothPiece& piece, const BoltView& v, int number) {
    std::vector<PlanPoint> outline = piece.outline;
    if (outline.size() < 3) outline = box_path(SheetLine::Cut, piece.box).points;
    PlanPoint mean{0, 0};
    double x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
    for (PlanPoint& p : outline) {
        p = v.page(p);
        mean = {mean.x + p.x / double(outline.size()), mean.y + p.y / double(outline.size())};
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    sheet.paths.push_back({SheetLine::Edge, outline, true});
    SheetText label = sheet_text({0, 0}, std::to_string(number), std::min(3.0, std::min(x1 - x0, y1 - y0) * 0.5));
    if (label.size < 0.8) return;
    // At the middle of its bounds, else at the mean of its corners, where it fits inside.
    for (PlanPoint middle : {PlanPoint{(x0 + x1) / 2, (y0 + y1) / 2}, mean}) {
        label.at = {middle.x - label.width / 2, middle.y - label.height / 2};
        const PlanBox b{label.at.x - 0.3, label.at.y - 0.3, label.width + 0.6, label.height + 0.6};
        const PlanPoint corners[] = {{b.x, b.y}, {b.x + b.width, b.y}, {b.x, b.y + b.height}, {b.x + b.width, b.y + b.height}};
        if (std::all_of(std::begin(corners), std::end(corners), [&](PlanPoint c) { return inside_outline(c, outline); })) {
            sheet.texts.push_back(label);
            return;
        }
    }
}

// The bolt as long as the length to buy, scaled into `room` (centred across it, from its
// top) and turned where that draws it larger, each piece on it numbered as the key below
// it lists them; returns the drawing's foot.
double cloth_drawing(KiteSheet& sheet, const PlanCloth& cloth, const PlanBox& room) {
    const double length = std::max(cloth.length, 1.0);
    const double along = std::min(room.width / cloth.width, room.height / length);
    const double across = std::min(room.width / length, room.height / cloth.width);
    const bool turned = across > along;
    const double scale = turned ? across : along;
    const double w = (turned ? length : cloth.width) * scale, h = (turned ? cloth.width : length) * scale;
    const BoltView v{{room.x + (room.width - w) / 2, room.y}, scale, turned, cloth.width};
    sheet.paths.push_back(box_path(SheetLine::Mark, {v.at.x, v.at.y, w, h}));
    const std::vector<std::string> names = cloth_names(cloth);
    for (const ClothPiece& piece : cloth.pieces) {
        const auto number = std::find(names.begin(), names.end(), piece.name) - names.begin() + 1;
        cloth_piece(sheet, piece, v, static_cast<int>(number));
    }
    return v.at.y + h;
}

} // namespace

std::string kit_pages_text(const PlanDocument& plan) {
    const PlanTiling& t = plan.tiling;
    return "what to buy (page " + std::to_string(kit_page(t, 0)) + "), how to build (page " +
           std::to_string(kit_page(t, 1)) + ") and how to fly (page " +
           std::to_string(kit_page(t, 2)) + ")";
}

namespace {

// What the layout of the cloth says: the bolt, the length to buy and its waste, the
// sails a length holds, and the seams of a sail in panels.
std::string cloth_caption(const PlanDocument& plan) {
    const PlanCloth& c = plan.cloth;
    char waste[32];
    std::snprintf(waste, sizeof waste, "%.1f", c.waste_percent);
    std::string text = "The cloth to buy, to scale: a bolt " + plan.bolt +
                       " wide, the grain along it; buy " + measured_text(c.length, *plan.unit) +
                       " of it, of which " + waste + " % is waste. One " +
                       (plan.unit->metric ? "metre" : "yard") + " holds " +
                       std::to_string(c.sails_per_length) +
                       (c.sails_per_length == 1 ? " sail." : " sails.");
    if (c.panels <= 1) return text;
    std::string seams;
    for (size_t i = 0; i < c.seams.size(); ++i) {
        seams += (i == 0 ? "" : i + 1 == c.seams.size() ? " and " : ", ") + measured_text(c.seams[i], *plan.unit);
    }
    return text + " The sail is wider than the bolt: it is cut in " + std::to_string(c.panels) +
           " panels, seamed along the grain at " + seams + " from D's side of its cut line, each panel " +
           measured_text(c.seam, *plan.unit) + " wider at a seam.";
}

// The key to the numbers on the cloth: "1 sail, 2 corner patch at A".
std::string cloth_key(const PlanCloth& cloth) {
    const std::vector<std::string> names = cloth_names(cloth);
    std::string key;
    for (size_t i = 0; i < names.size(); ++i) {
        key += (i == 0 ? "" : ", ") + std::to_string(i + 1) + " " + names[i];
    }
    return key;
}

// The largest share of a page's frame that its drawing takes.
constexpr double DRAWING_SHARE = 0.45;

} // namespace

KitPage build_page(const PlanDocument& plan) {
    const PlanTiling& t = plan.tiling;
    double y;
    KitPage page = begun_page(plan, 1, "How to build", "how to build: the pattern pieces and the steps", y);
    PageMargins& m = page.text;
    const double x = PLAN_MARGIN_SIDE, width = t.sheet_width - 2 * PLAN_MARGIN_SIDE;
    if (!plan.figures.pieces.empty()) {
        y = subheading(m, x, y, "Pattern pieces, on the tiles beside the sail");
        for (const std::string& line : plan.figures.pieces) y = paragraph(m, x, y, width, line, LIST) + 1;
        y += GAP;
    }
    y = subheading(m, x, y, "Steps");
    numbered(m, x, y, width, plan.figures.steps);
    add_page_end(m, t, plan.made);
    return page;
}

namespace {

// The bridle drawn from the side, in the kite's millimetres: the spine down from A, the
// tow point `out` from it.
struct SideView {
    PlanPoint at; // where A stands on the page
    double scale;
    PlanPoint page(PlanPoint p) const { return {at.x + p.x * scale, at.y + p.y * scale}; }
};

// Marks across the leg from the tow point towards `end`, `mark` apart, as far as three.
void leg_marks(KiteSheet& sheet, const SideView& v, PlanPoint tow, PlanPoint end, double mark) {
    const double length = std::hypot(end.x - tow.x, end.y - tow.y);
    if (length <= 0 || mark <= 0) return;
    const PlanPoint d{(end.x - tow.x) / length, (end.y - tow.y) / length};
    for (int k = 1; k <= 3 && k * mark < length; ++k) {
        const PlanPoint p = v.page({tow.x + d.x * k * mark, tow.y + d.y * k * mark});
        sheet.paths.push_back({SheetLine::Mark, {{p.x - d.y * 1.2, p.y + d.x * 1.2},
                                                 {p.x + d.y * 1.2, p.y - d.x * 1.2}}, false});
    }
}

// A letter beside a point of the side view.
void side_letter(KiteSheet& sheet, PlanPoint p, const char* letter, double dx) {
    SheetText t = sheet_text(p, letter, 4, true);
    t.at = {p.x + (dx < 0 ? dx - t.width : dx), p.y - t.height / 2};
    sheet.texts.push_back(t);
}

// The spine, the spar end-on at B, the two legs to the tow point and the marks either
// way of it, scaled into `room`; returns the drawing's foot.
double bridle_drawing(KiteSheet& sheet, const PlanDocument& plan, const PlanBox& room) {
    const PlanShape& s = plan.shape;
    const PlanLine& l = plan.line;
    const double rise = l.tow.y - s.upper_bridle.y;
    const double out = std::sqrt(std::max(0.0, l.upper_leg * l.upper_leg - rise * rise));
    const double spine = std::max(s.c.y - s.a.y, 1.0);
    const double scale = std::min((room.width - 40) / std::max(out, 1.0), room.height / spine);
    const SideView v{{room.x + 10, room.y - s.a.y * scale}, scale};
    const PlanPoint tow{out, l.tow.y};
    sheet.paths.push_back({SheetLine::Centre, {v.page({0, s.a.y}), v.page({0, s.c.y})}, false});
    sheet.circles.push_back({SheetLine::Mark, v.page({0, s.b.y}), 1.2});
    for (PlanPoint end : {PlanPoint{0, s.upper_bridle.y}, PlanPoint{0, s.lower_bridle.y}}) {
        sheet.paths.push_back({SheetLine::Mark, {v.page(end), v.page(tow)}, false});
        sheet.circles.push_back({SheetLine::Mark, v.page(end), 0.8});
        leg_marks(sheet, v, tow, end, l.mark);
    }
    sheet.circles.push_back({SheetLine::Mark, v.page(tow), 1.5});
    side_letter(sheet, v.page({0, s.a.y}), "A", -2);
    side_letter(sheet, v.page({0, s.b.y}), "B", -2.5);
    side_letter(sheet, v.page({0, s.c.y}), "C", -2);
    side_letter(sheet, v.page(tow), "tow point", 2.5);
    return v.page({0, s.c.y}).y;
}

// What the side view's figures are, beside it.
std::vector<std::string> bridle_key(const PlanDocument& plan) {
    const PlanLine& l = plan.line;
    const PlanUnit& u = *plan.unit;
    return {"The bridle from the side, to scale: the spine A-C, the spar end-on at B.",
            "The tow point as built: " + plan_figure(plan, "Bridle triangle height") +
                " out from the spine, over B, " + plan_figure(plan, "Spine section A-B") + " from A.",
            "Legs: " + placed_text(l.upper_leg, u) + " to the upper point, " + placed_text(l.lower_leg, u) +
                " to the lower; the bridle line cut " + measured_text(l.bridle, u) + " with " +
                spar_length(plan_tenths(l.knot), u) + " for a knot at each end.",
            "Marks " + placed_text(l.mark, u) + " apart either way of the tow point, to move the tow ring by."};
}

} // namespace

KitPage fly_page(const PlanDocument& plan) {
    const PlanTiling& t = plan.tiling;
    double top;
    KitPage page = begun_page(plan, 2, "How to fly", "how to fly: the tow point, its marks and the tail", top);
    PageMargins& m = page.text;
    const double x = PLAN_MARGIN_SIDE, width = t.sheet_width - 2 * PLAN_MARGIN_SIDE;
    const double key_x = x + width - KEY_ROOM + 5;
    double key_y = top;
    for (const std::string& line : bridle_key(plan)) key_y = paragraph(m, key_x, key_y, KEY_ROOM - 5, line) + 2;
    const size_t notes = m.texts.size();
    double notes_height = subheading(m, x, 0, "Starting points to try");
    notes_height = numbered(m, x, notes_height, width, plan.figures.flying);
    const double foot = t.sheet_height - PLAN_MARGIN_BOTTOM;
    const double room = std::min(foot - top - GAP - notes_height, t.frame.height * DRAWING_SHARE);
    const double drawn = bridle_drawing(page.drawing, plan, {x, top, width - KEY_ROOM, std::max(room, 10.0)});
    move_down(m, notes, std::max(drawn, key_y) + GAP);
    add_page_end(m, t, plan.made);
    return page;
}

namespace {

constexpr double BAR = 4;      // a stick's bar, high
constexpr double BAR_ROW = 13; // from one bar to the next, its labels between

// A length of whole tenths of a millimetre as the buying lines print it.
std::string tenths_length(const PlanDocument& plan, long long tenths) {
    return spar_length(tenths, *plan.unit);
}

// The name of each cut, in the sticks' order: the piece it is ("spine"), or the length
// of a piece joined from several ("spar, 1 of 3").
std::vector<std::vector<std::string>> cut_names(const PlanDocument& plan) {
    std::vector<std::pair<long long, std::string>> named;
    for (const PlanPiece& piece : plan_pieces(plan.dimensions, plan.unit->millimetres)) {
        const std::vector<long long> lengths = piece_lengths(piece.length, plan.sticks.sticks.empty() ? piece.length : plan.sticks.sticks[0].length);
        for (size_t i = 0; i < lengths.size(); ++i) {
            named.push_back({lengths[i], lengths.size() == 1 ? piece.name
                                                             : piece.name + ", " + std::to_string(i + 1) +
                                                                   " of " + std::to_string(lengths.size())});
        }
    }
    std::vector<std::vector<std::string>> names;
    for (const PlanStick& stick : plan.sticks.sticks) {
        names.push_back({});
        for (long long cut : stick.cuts) {
            const auto found = std::find_if(named.begin(), named.end(), [&](const auto& n) { return n.first == cut; });
            names.back().push_back(found == named.end() ? "" : found->second);
            if (found != named.end()) named.erase(found);
        }
    }
    return names;
}

// A label centred under a stretch of bar from x0 to x1, when it fits there: the name and
// length, else the length alone.
void stretch_label(KiteSheet& sheet, double x0, double x1, double y, const std::string& name,
                   const std::string& length) {
    for (const std::string& text : {name.empty() ? length : name + " " + length, length}) {
        SheetText t = sheet_text({0, y}, text, SMALL);
        if (t.width > x1 - x0 - 1) continue;
        t.at.x = (x0 + x1 - t.width) / 2;
        sheet.texts.push_back(t);
        return;
    }
}

// Each stick as a bar to scale from (x, y), its cuts marked across it and named under
// it, what is left over named too; returns the y under them.
double stick_bars(KiteSheet& sheet, const PlanDocument& plan, double x, double y, double scale) {
    const std::vector<std::vector<std::string>> names = cut_names(plan);
    for (size_t s = 0; s < plan.sticks.sticks.size(); ++s) {
        const PlanStick& stick = plan.sticks.sticks[s];
        const double end = x + double(stick.length) / 10 * scale;
        sheet.paths.push_back(box_path(SheetLine::Edge, {x, y, end - x, BAR}));
        double at = x;
        long long used = 0;
        for (size_t c = 0; c < stick.cuts.size(); ++c) {
            const double next = at + double(stick.cuts[c]) / 10 * scale;
            sheet.paths.push_back({SheetLine::Mark, {{next, y - 1.5}, {next, y + BAR + 1.5}}, false});
            stretch_label(sheet, at, next, y + BAR + 1.5, names[s][c], tenths_length(plan, stick.cuts[c]));
            at = next;
            used += stick.cuts[c];
        }
        if (used < stick.length) stretch_label(sheet, at, end, y + BAR + 1.5, "left over", tenths_length(plan, stick.length - used));
        y += BAR_ROW;
    }
    return y;
}

// Each piece joined from lengths, drawn as they are joined at the same scale from (x, y),
// a ferrule over each joint, and named; returns the y under them.
double joined_pieces(KiteSheet& sheet, const PlanDocument& plan, double x, double y, double scale) {
    if (plan.sticks.sticks.empty()) return y;
    const long long stock = plan.sticks.sticks[0].length;
    for (const PlanPiece& piece : plan_pieces(plan.dimensions, plan.unit->millimetres)) {
        const std::vector<long long> lengths = piece_lengths(piece.length, stock);
        if (lengths.size() < 2) continue;
        double at = x;
        for (size_t i = 0; i < lengths.size(); ++i) {
            const double next = at + double(lengths[i]) / 10 * scale;
            sheet.paths.push_back(box_path(SheetLine::Edge, {at, y, next - at, BAR}));
            if (i + 1 < lengths.size()) {
                const double half = double(plan.sticks.ferrule) / 20 * scale;
                sheet.paths.push_back(box_path(SheetLine::Mark, {next - half, y - 1, 2 * half, BAR + 2}));
            }
            at = next;
        }
        const std::string ferrules = lengths.size() == 2 ? "1 ferrule" : std::to_string(lengths.size() - 1) + " ferrules";
        stretch_label(sheet, x, at, y + BAR + 1.5, "the " + piece.name + ", " + std::to_string(lengths.size()) +
                          " lengths joined by " + ferrules + " of " + tenths_length(plan, plan.sticks.ferrule) + ":",
                      tenths_length(plan, piece.length));
        y += BAR_ROW;
    }
    return y;
}

// The longest stick or joined piece, in millimetres.
double longest_drawn(const PlanDocument& plan) {
    double longest = 1;
    for (const PlanStick& stick : plan.sticks.sticks) longest = std::max(longest, double(stick.length) / 10);
    if (plan.sticks.sticks.empty()) return longest;
    for (const PlanPiece& piece : plan_pieces(plan.dimensions, plan.unit->millimetres)) {
        longest = std::max(longest, double(piece.length) / 10);
    }
    return longest;
}

} // namespace

double sticks_drawing(KiteSheet& sheet, const PlanDocument& plan, double x, double y, double width) {
    const double scale = width / longest_drawn(plan);
    y = stick_bars(sheet, plan, x, y + 1.5, scale);
    return joined_pieces(sheet, plan, x, y, scale) - 1.5;
}

// The cloth from y to the foot: its caption, its layout scaled into the room left (at
// most a share of the frame) and the key to its numbers.
void cloth_part(KitPage& page, const PlanDocument& plan, double y, double foot) {
    PageMargins& m = page.text;
    const double x = PLAN_MARGIN_SIDE, width = plan.tiling.sheet_width - 2 * PLAN_MARGIN_SIDE;
    y = subheading(m, x, y, "The cloth, laid out");
    y = paragraph(m, x, y, width, cloth_caption(plan), LIST) + GAP;
    const size_t key = m.texts.size();
    const double key_height = paragraph(m, x, 0, width, cloth_key(plan.cloth), SMALL);
    const double room = std::min(foot - y - GAP - key_height, plan.tiling.frame.height * DRAWING_SHARE);
    y = cloth_drawing(page.drawing, plan.cloth, {x, y, width, std::max(room, 10.0)}) + GAP;
    move_down(m, key, y);
}

KitPage buy_page(const PlanDocument& plan) {
    const PlanTiling& t = plan.tiling;
    double y;
    KitPage page = begun_page(plan, 0, "What to buy", "what to buy: the sticks, the cloth and the line", y);
    PageMargins& m = page.text;
    const double x = PLAN_MARGIN_SIDE, width = t.sheet_width - 2 * PLAN_MARGIN_SIDE;
    y = subheading(m, x, y, "The sticks, to scale, each cut marked");
    y = sticks_drawing(page.drawing, plan, x, y, width) + GAP;
    for (const std::string& line : plan.figures.buying) {
        const size_t indent = std::min(line.find_first_not_of(' '), line.size());
        y = paragraph(m, x + double(indent) * 2.5, y, width - double(indent) * 2.5, line.substr(indent), LIST) + 1;
    }
    cloth_part(page, plan, y + GAP, t.sheet_height - PLAN_MARGIN_BOTTOM);
    add_page_end(m, t, plan.made);
    return page;
}

std::vector<KitPage> kit_pages(const PlanDocument& plan) {
    return {buy_page(plan), build_page(plan), fly_page(plan)};
}
