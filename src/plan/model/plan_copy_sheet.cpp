#include "plan/model/plan_copy_sheet.h"

#include <algorithm>
#include <cmath>

#include "plan/model/plan_cover.h"
#include "plan/model/plan_one_sheet.h"
#include "plan/model/plan_text.h"
#include "shared/quoted_text.h"

namespace {

constexpr double MARGIN = 10;  // from the page's edge to anything on it
constexpr double GAP = 10;     // between the kite, the title and the figures
constexpr double COLUMN = 10;  // between the figures' two columns
constexpr double TEXT = 3.5;
constexpr double SMALL = 2.5;

// The kinds of sheet as a refusal lists them.
constexpr const char* SHEET_NAMES =
    "a0, a1, a2, roll:WIDTH with its unit (roll:610mm, roll:914mm, roll:1067mm, roll:36in) "
    "or WIDTHxHEIGHT with a unit (900x1200mm, 36x48in)";

std::string size_text(double width, double height) {
    return plan_number(width) + " × " + plan_number(height) + " mm";
}

// A length of the sheet's name, which must carry its unit; -1 when it is none.
double sheet_length(std::string_view text, const PlanUnit*& unit) {
    size_t name_length = 0;
    if (plan_unit_ending(text, name_length) == nullptr) return -1;
    // With its unit given, the length takes no other: the first unit stands in for one.
    return option_length_mm(text, plan_units()[0], unit);
}

// "900x1200mm", "36 x 48 in", "90cmx1.2m": the first side takes the second's unit when
// it has none of its own. False when the text is no such pair.
bool read_pair(std::string_view text, double& width, double& height) {
    const size_t cross = text.find_first_of("xX");
    if (cross == std::string_view::npos) return false;
    const std::string_view first = text.substr(0, cross), second = text.substr(cross + 1);
    const PlanUnit* unit = nullptr;
    height = sheet_length(second, unit);
    if (height < 0) return false;
    size_t name_length = 0;
    const PlanUnit* own = nullptr;
    width = plan_unit_ending(first, name_length) != nullptr ? sheet_length(first, own)
                                                            : option_length_mm(first, *unit, own);
    return width >= 0;
}

bool refuse_sheet(const std::string& typed, const std::string& why, std::string& error) {
    error = "the sheet " + quoted_text(typed) + " " + why;
    return false;
}

// The sheet's sides checked: above 0 (a roll's length is the plan's) and within a PDF
// page's.
bool sides_sound(const std::string& typed, const CopySheet& sheet, bool roll, std::string& error) {
    if (!(sheet.width > 0) || (!roll && !(sheet.height > 0)))
        return refuse_sheet(typed, std::string("has a side of 0: give sides above 0, as in ") +
                                       (roll ? "roll:914mm" : "900x1200mm"), error);
    if (sheet.width > PLAN_PDF_LARGEST_SIDE || sheet.height > PLAN_PDF_LARGEST_SIDE)
        return refuse_sheet(typed, "is larger than a PDF page may be: its sides stay within 200 in (" +
                                       plan_number(PLAN_PDF_LARGEST_SIDE) + " mm)", error);
    return true;
}

} // namespace

bool read_copy_sheet(const std::string& typed, CopySheet& sheet, std::string& error) {
    const std::string_view text = typed;
    const PlanPaper* paper = plan_paper_named(text);
    if (paper != nullptr && (same_name(text, "a0") || same_name(text, "a1") || same_name(text, "a2"))) {
        sheet = {paper->title, paper->width_mm, paper->height_mm};
        return true;
    }
    if (text.size() > 5 && same_name(text.substr(0, 5), "roll:")) {
        const PlanUnit* unit = nullptr;
        const double width = sheet_length(text.substr(5), unit);
        if (width < 0)
            return refuse_sheet(typed, "is no roll's width: give it with its unit, as in roll:914mm or roll:36in", error);
        sheet = {"a roll " + plan_number(width) + " mm wide", width, 0};
        return sides_sound(typed, sheet, true, error);
    }
    double width = 0, height = 0;
    if (read_pair(text, width, height)) {
        sheet = {size_text(width, height), width, height};
        return sides_sound(typed, sheet, false, error);
    }
    error = "unknown sheet " + quoted_text(typed) + ": give " + SHEET_NAMES;
    if (paper != nullptr)
        error += std::string("; pages of ") + paper->title + " are the tiled PDF's (--paper " +
                 paper->name + " without --sheet)";
    return false;
}

namespace {

// Unturned text with its top left corner at `at`.
void put(PageMargins& m, PlanPoint at, const std::string& text, double size, bool bold = false) {
    m.texts.push_back({{0, 0}, 0, sheet_text(at, text, size, bold)});
}

// The page's box of a text, turned as it is described.
PlanBox text_box(const PageText& t) {
    const SheetText& s = t.text;
    const PlanPoint corners[2] = {s.at, {s.at.x + s.width, s.at.y + s.height}};
    const int turns = ((t.turns % 4) + 4) % 4;
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const PlanPoint& c : corners) {
        // A clockwise quarter on the y-down page takes (x, y) to (-y, x).
        const PlanPoint p = turns == 0 ? c : turns == 1 ? PlanPoint{-c.y, c.x}
                                     : turns == 2 ? PlanPoint{-c.x, -c.y} : PlanPoint{c.y, -c.x};
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {t.pivot.x + x0, t.pivot.y + y0, x1 - x0, y1 - y0};
}

// The right edge and the foot of everything the margins hold.
PlanPoint far_corner(const PageMargins& m) {
    PlanPoint far{0, 0};
    auto reach = [&far](double x, double y) { far = {std::max(far.x, x), std::max(far.y, y)}; };
    for (const PageText& t : m.texts) {
        const PlanBox b = text_box(t);
        reach(b.x + b.width, b.y + b.height);
    }
    for (const PlanBox& b : m.solids) reach(b.x + b.width, b.y + b.height);
    for (const SheetPath& p : m.paths)
        for (const PlanPoint& q : p.points) reach(q.x, q.y);
    return far;
}

void append(PageMargins& to, const PageMargins& from) {
    to.paths.insert(to.paths.end(), from.paths.begin(), from.paths.end());
    to.solids.insert(to.solids.end(), from.solids.begin(), from.solids.end());
    to.texts.insert(to.texts.end(), from.texts.begin(), from.texts.end());
}

// The lengths and the cutting list as the cover sets them, and the notice under them,
// from (x, y).
void figure_column(PageMargins& m, const PlanDocument& plan, double x, double y) {
    const double right = value_right(plan.figures);
    std::vector<CoverRow> rows = figure_rows(x, y, plan.figures.dimensions, right);
    y += 3;
    put(m, {x, y}, "Cutting list", TEXT + 0.5, true);
    y += m.texts.back().text.height + 1;
    for (const CoverRow& row : figure_rows(x, y, plan.figures.cutting, right)) rows.push_back(row);
    for (const CoverRow& row : rows) {
        for (const SheetText& t : {row.label, row.value, row.other}) m.texts.push_back({{0, 0}, 0, t});
    }
    const double width = far_corner(m).x - x;
    put(m, {x, y + 3}, wrapped_text(plan.figures.notice, TEXT, true, width), TEXT, true);
}

// A square `side` across its outer edges, its sides solid bars 1 mm wide, from (x, y),
// and in it what it measures.
void test_square(PageMargins& m, double x, double y, double side, const std::string& measure) {
    m.solids.push_back({x, y, side, 1});
    m.solids.push_back({x, y + side - 1, side, 1});
    m.solids.push_back({x, y, 1, side});
    m.solids.push_back({x + side - 1, y, 1, side});
    const char* lines[3] = {"test square", measure.c_str(), "measure it before you cut"};
    const double sizes[3] = {4, TEXT, SMALL};
    double top = y + side / 2 - 8;
    for (int i = 0; i < 3; ++i) {
        SheetText t = sheet_text({x + side / 2, top}, lines[i], sizes[i], i == 0);
        t.at.x -= t.width / 2;
        m.texts.push_back({{0, 0}, 0, t});
        top += t.height + 1.5;
    }
}

// What a builder checks the print by, from (x, y) down: the legend, the 100 mm and 4 in
// bars, and the test square (4 in for a kite in inches) with the upright 100 mm bar
// beside it, labelled along it as the tiles' is.
void check_column(PageMargins& m, const PlanDocument& plan, double x, double y) {
    add_legend(m, plan.shape, x, y, 3.4);
    y = far_corner(m).y + 5;
    add_calibration_bars(m, x, y);
    y += 7 + 3 + 7;
    const bool metric = plan.unit->metric;
    const double side = metric ? 100 : 101.6;
    test_square(m, x, y, side, metric ? "100 × 100 mm" : "4 × 4 in");
    add_upright_bar(m, {x + side + 7, y + side - 100, 2, 100});
}

// The figures and the checks from (x, y), in two columns, the day made under them; its
// size.
PlanPoint figures_panel(PageMargins& m, const PlanDocument& plan, double x, double y) {
    PageMargins panel, checks;
    figure_column(panel, plan, x, y);
    const PlanPoint left = far_corner(panel);
    check_column(checks, plan, left.x + COLUMN, y);
    append(panel, checks);
    put(panel, {x, far_corner(panel).y + 4}, plan.made, SMALL);
    append(m, panel);
    const PlanPoint far = far_corner(panel);
    return {far.x - x, far.y - y};
}

// The title and how to print from the page's top left margin, wrapped to `width`; its
// foot.
double title_band(PageMargins& m, const PlanDocument& plan, const CopySheet& sheet, double width,
                  bool turned) {
    put(m, {MARGIN, MARGIN}, plan_pdf_title(plan), 7, true);
    const double under = MARGIN + m.texts.back().text.height + 1;
    const std::string sheet_words = sheet.height > 0 ? "one sheet of " + sheet.name : sheet.name;
    const std::string how =
        "The whole plan at full size on " + sheet_words +
        (turned ? ", the kite turned a quarter to fit" : "") +
        ". Print it at actual size (100 %), not fitted to the paper: the bars measure 100 mm "
        "and 4 in, the upright bar 100 mm, and the test square its size. Check them before "
        "you cut.";
    put(m, {MARGIN, under}, wrapped_text(how, TEXT, false, width), TEXT);
    return under + m.texts.back().text.height;
}

} // namespace

namespace {

// The parts' sizes, which do not hang on where they stand: the kite's box in its own
// millimetres, and the figures' panel.
struct PartSizes {
    PlanBox kite;
    PlanPoint panel;
};

PartSizes part_sizes(const PlanDocument& plan) {
    PageMargins scratch;
    return {kite_drawing_box(plan), figures_panel(scratch, plan, 0, 0)};
}

// The page the plan takes, the kite upright or turned, the figures beside it or under
// it, the title wrapped to `width` (0: to the page's own width).
struct Arrangement {
    bool turned, beside;
    double width, height, top; // `top`: the kite's and the figures' top on the page
};

Arrangement arranged(const PlanDocument& plan, const CopySheet& sheet, const PartSizes& s,
                     bool turned, bool beside, double width) {
    const double kw = turned ? s.kite.height : s.kite.width;
    const double kh = turned ? s.kite.width : s.kite.height;
    const double content = beside ? kw + GAP + s.panel.x : std::max(kw, s.panel.x);
    PageMargins title;
    const double wrap = (width > 0 ? width : content + 2 * MARGIN) - 2 * MARGIN;
    const double top = title_band(title, plan, sheet, wrap, turned) + GAP;
    const double needed = std::max(content, far_corner(title).x - MARGIN) + 2 * MARGIN;
    return {turned, beside, needed,
            top + (beside ? std::max(kh, s.panel.y) : kh + GAP + s.panel.y) + MARGIN, top};
}

bool fits(const CopySheet& sheet, const Arrangement& a) {
    const double largest = sheet.height > 0 ? sheet.height : PLAN_PDF_LARGEST_SIDE;
    return a.width <= sheet.width && std::ceil(a.height) <= largest;
}

// The arrangement the sheet takes: on a sheet the first that fits (upright before
// turned, the figures beside before under), on a roll the shortest; false when none fits.
bool choose(const PlanDocument& plan, const CopySheet& sheet, const PartSizes& s, Arrangement& chosen) {
    bool found = false;
    for (const bool turned : {false, true}) {
        for (const bool beside : {true, false}) {
            const Arrangement a = arranged(plan, sheet, s, turned, beside, sheet.width);
            if (!fits(sheet, a) || (found && (sheet.height > 0 || a.height >= chosen.height))) continue;
            chosen = a;
            found = true;
        }
    }
    return found;
}

// The size the plan needs at the least, of its arrangements the one of least area.
Arrangement least_page(const PlanDocument& plan, const CopySheet& sheet, const PartSizes& s) {
    Arrangement least{};
    double area = INFINITY;
    for (const bool turned : {false, true}) {
        for (const bool beside : {true, false}) {
            const Arrangement a = arranged(plan, sheet, s, turned, beside, 0);
            if (a.width * a.height < area) least = a, area = a.width * a.height;
        }
    }
    return least;
}

// The refusal of a sheet the plan does not fit: the size it needs, and the smallest of
// the offered sheets that holds it, or a sheet of that size and the tiled PDF.
std::string not_fitting(const PlanDocument& plan, const CopySheet& sheet, const PartSizes& s) {
    const Arrangement least = least_page(plan, sheet, s);
    const double width = std::ceil(least.width), height = std::ceil(least.height);
    std::string error = "the plan does not fit on " + sheet.name + ": the kite at full size with its "
                        "figures and test square needs " + size_text(width, height);
    for (const char* name : COPY_SHEET_OFFERED) {
        CopySheet offered;
        std::string unused;
        Arrangement a;
        if (read_copy_sheet(name, offered, unused) && choose(plan, offered, s, a))
            return error + "; " + offered.name + " holds it: --sheet " + name;
    }
    if (std::max(width, height) <= PLAN_PDF_LARGEST_SIDE)
        return error + "; give a sheet that size (--sheet " + plan_number(width) + "x" +
               plan_number(height) + "mm) or make the tiled PDF (-o FILE.pdf without --sheet)";
    return error + ", more than a PDF page may have (200 in a side): make the tiled PDF "
                   "(-o FILE.pdf without --sheet)";
}

} // namespace

bool copy_sheet_page(const PlanDocument& plan, const CopySheet& sheet, CopySheetPage& page,
                     std::string& error) {
    const PartSizes s = part_sizes(plan);
    Arrangement a;
    if (!choose(plan, sheet, s, a)) {
        error = not_fitting(plan, sheet, s);
        return false;
    }
    page = CopySheetPage{sheet, sheet.width, sheet.height > 0 ? sheet.height : std::ceil(a.height),
                         {}, {}, {}, a.turned ? 1 : 0, {}, {}};
    title_band(page.page, plan, sheet, sheet.width - 2 * MARGIN, a.turned);
    const PlanBox& k = s.kite;
    page.kite_box = {MARGIN, a.top, a.turned ? k.height : k.width, a.turned ? k.width : k.height};
    const PlanBox& b = page.kite_box;
    // Turned clockwise, the kite's (x, y) stands at pivot + (-y, x): its box's top left
    // corner at the right of the kite's box on the page.
    page.kite_pivot = a.turned ? PlanPoint{b.x + k.y + k.height, b.y - k.x} : PlanPoint{b.x - k.x, b.y - k.y};
    page.kite = kite_sheet(plan.shape, plan.figures, k, k, piece_rooms(plan));
    page.pieces = pieces_sheet(plan, k, k, page.kite.texts);
    figures_panel(page.page, plan, a.beside ? b.x + b.width + GAP : MARGIN,
                  a.beside ? a.top : a.top + b.height + GAP);
    return true;
}
