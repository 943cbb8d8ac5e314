#include "plan/model/plan_projector.h"

#include <algorithm>
#include <cmath>

#include "plan/model/plan_one_sheet.h"

namespace {

constexpr double INCH = 25.4;
// The band along the page's top that the title and the scale's words stand in, and
// their place and sizes.
constexpr double TITLE_BAND = 24;
constexpr double TEXT_EDGE = 6;
constexpr double TITLE_SIZE = 6;
constexpr double WORDS_SIZE = 4;
// The dashes grow with the line up to this many times the print's, so that a small
// piece's cut line keeps several dashes on each side; a thinner line keeps the print's.
constexpr double PROJECTOR_LONGEST_DASHES = 2;

// The least whole number of steps that reaches `length`.
double whole_steps(double length, double step) { return std::ceil(length / step - 1e-9) * step; }

// A length of the grid in its own unit: "50 mm", "2 in".
std::string grid_length(double millimetres, bool inches) {
    return inches ? plan_number(std::round(millimetres / INCH)) + " in"
                  : plan_number(std::round(millimetres)) + " mm";
}

// The title and, under it, the scale's words.
std::vector<SheetText> title_texts(const PlanDocument& plan, const ProjectorSheet& s) {
    const std::string step = grid_length(s.step, s.inches);
    const std::string words = "Grid every " + step + ", bold every " +
                              grid_length(s.bold_step, s.inches) + ", on a page of " +
                              projector_size_text(s) + ".\nProject it at full size: square it "
                              "by its corners until every square measures " + step + ".";
    return {sheet_text({TEXT_EDGE, 4}, plan.figures.title + " at full size, to project onto cloth",
                       TITLE_SIZE, true),
            sheet_text({TEXT_EDGE, 4 + TITLE_SIZE * 1.4}, words, WORDS_SIZE)};
}

// The sheet moved by `by`: from the kite's millimetres onto the page.
KiteSheet moved(KiteSheet sheet, PlanPoint by) {
    auto move = [by](PlanPoint& p) { p = {p.x + by.x, p.y + by.y}; };
    for (SheetPath& path : sheet.paths) std::for_each(path.points.begin(), path.points.end(), move);
    for (SheetCircle& c : sheet.circles) move(c.centre);
    for (SheetText& t : sheet.texts) move(t.at);
    return sheet;
}

} // namespace

std::string projector_line_refusal(double line_mm, const std::string& quoted) {
    if (line_mm >= PROJECTOR_THINNEST_LINE && line_mm <= PROJECTOR_THICKEST_LINE) return "";
    return "the line width " + quoted + " is " +
           (line_mm < PROJECTOR_THINNEST_LINE ? "too thin to see on cloth" : "too thick to trace") +
           ": give --line-width from " + plan_number(PROJECTOR_THINNEST_LINE) + " mm to " +
           plan_number(PROJECTOR_THICKEST_LINE) + " mm";
}

std::vector<GridLine> projector_grid(const ProjectorSheet& s) {
    std::vector<GridLine> grid;
    const long long across = std::llround(s.width / s.step), down = std::llround(s.height / s.step);
    for (long long i = 0; i <= across; ++i) {
        grid.push_back({{i * s.step, 0}, {i * s.step, s.height}, i % 2 == 0});
    }
    for (long long j = 0; j <= down; ++j) {
        grid.push_back({{0, j * s.step}, {s.width, j * s.step}, j % 2 == 0});
    }
    return grid;
}

LineStyle projector_line_style(SheetLine kind, double line_width) {
    LineStyle style = line_style(kind);
    // The print's cut line stands for the main lines' width, whatever their own.
    const double scale = line_width / line_style(SheetLine::Cut).width;
    const bool main = kind == SheetLine::Cut || kind == SheetLine::Edge ||
                      kind == SheetLine::CutEdge || kind == SheetLine::Mark;
    style.width = main ? line_width : style.width * scale;
    for (double& dash : style.dashes) dash *= std::clamp(scale, 1.0, PROJECTOR_LONGEST_DASHES);
    return style;
}

std::string projector_size_text(const ProjectorSheet& s) {
    const double unit = s.inches ? INCH : 1;
    return plan_number(std::round(s.width / unit)) + " × " + plan_number(std::round(s.height / unit)) +
           (s.inches ? " in" : " mm");
}

ProjectorSheet projector_sheet(const PlanDocument& plan, const PlanRequest& request) {
    ProjectorSheet s{};
    s.inches = !plan.unit->metric;
    s.step = s.inches ? 2 * INCH : 50;
    s.bold_step = 2 * s.step;
    s.ground = request.light_ground ? 1 : 0;
    s.ink = 1 - s.ground;
    s.grid_grey = request.light_ground ? 0.55 : 0.45;
    s.bold_grey = request.light_ground ? 0.35 : 0.65;
    // The grid's lines as thick as the kite's are asked to be, as a coarse projector
    // needs, but thinner: the kite's lines stand out over them.
    s.line_width = request.line_mm;
    s.grid_width = std::max(PROJECTOR_THINNEST_LINE, s.line_width * 0.3);
    s.bold_width = std::max(PROJECTOR_THINNEST_LINE, s.line_width * 0.6);
    const PlanBox drawing = kite_drawing_box(plan);
    // A on a crossing of the grid, the drawing right of the page's edge and under the title.
    s.a = {whole_steps(-drawing.x, s.step), whole_steps(TITLE_BAND - drawing.y, s.step)};
    s.height = whole_steps(s.a.y + drawing.y + drawing.height, s.bold_step);
    // As wide as the drawing and the title, whose words give the page's width: widened
    // until they fit (once at most, as a wider page's words are a digit longer at most).
    s.width = whole_steps(s.a.x + drawing.x + drawing.width, s.bold_step);
    for (;;) {
        s.texts = title_texts(plan, s);
        const double title_width = std::max(s.texts[0].width, s.texts[1].width) + 2 * TEXT_EDGE;
        if (title_width <= s.width) break;
        s.width = whole_steps(title_width, s.bold_step);
    }
    const PlanBox whole{-s.a.x, -s.a.y, s.width, s.height};
    const PlanBox room{-s.a.x, TITLE_BAND - s.a.y, s.width, s.height - TITLE_BAND};
    const KiteSheet kite = kite_sheet(plan.shape, plan.figures, whole, room, piece_rooms(plan));
    s.pieces = moved(pieces_sheet(plan, whole, room, kite.texts), s.a);
    s.kite = moved(kite, s.a);
    return s;
}
