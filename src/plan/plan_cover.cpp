/*
 * Lays the cover out while drawing it, in millimetres. The text runs down a column, each step
 * moving y on by the height just drawn, and cover_text returns where it ended. The map of the
 * pages is then scaled into the room left over, beside the text on a landscape sheet and under it
 * on a portrait one. The calibration bars come last, in the bottom margin.
 */
#include <algorithm>
#include <cmath>

#include "plan/plan_draw.h"
#include "plan/plan_pages.h"

namespace {

constexpr double TEXT = 3.5;
constexpr double ROW = 5;
constexpr double VALUE_RIGHT = 95; // where the values end, from the text's left
constexpr double OTHER_LEFT = 100; // where the other system's lengths begin

struct Instruction {
    const char* heading;
    const char* body;
};
// These words describe what the pages show, such as the bars' lengths, the shaded bands and the
// dashed line, and must change along with the drawing.
constexpr Instruction INSTRUCTIONS[] = {
    {"How to print",
     "Print at actual size (100 %), with \"fit to page\" and \"shrink to fit\" off. "
    "Then measure the bars at the foot of a page: the upper one must be exactly "
     "100 mm long, the lower one exactly 4 in."},
    {"How to join the pages",
     "Lay the pages out by their rows and columns. Trim each page along its frame where it "
    "has a neighbour on the left or above, lay it over that neighbour so that the shaded "
    "bands cover each other and the crosses meet, and tape it. Cut the cloth along the "
     "dashed line; the solid line is the finished edge."},
};

// Returns the y below the last row: four rows from 40 end at 60, and no rows leave y as it was.
double figure_rows(cairo_t* cr, double x, double y, const std::vector<PlanFigure>& rows) {
    for (const PlanFigure& row : rows) {
        draw_text(cr, x, y, row.label, TEXT);
        draw_text(cr, x + VALUE_RIGHT, y, row.value, TEXT, true, TextAlign::Right);
        draw_text(cr, x + OTHER_LEFT, y, row.other, TEXT);
        y += ROW;
    }
    return y;
}

// The figures, the notice and the instructions in a column from (x, y); returns the
// column's foot.
double cover_text(cairo_t* cr, const PlanDocument& plan, double x, double y, double width) {
    const PlanFigures& f = plan.figures;
    const PlanTiling& t = plan.tiling;
    y += draw_text(cr, x, y, f.title + ": building plan", 7, true).height + 1;
    // t.pages counts the tiles without the cover, so 4 tiles read "5 pages: this cover and 4
    // tiles".
    const std::string sheets = std::string(plan.paper->title) +
                               (t.landscape ? " landscape" : " portrait") + ", " +
                               std::to_string(t.pages + 1) + " pages: this cover and " +
                               std::to_string(t.pages) + (t.pages == 1 ? " tile" : " tiles") +
                               ". Every length is in " + plan.unit->name +
                               ", worked out as the program works it out for a width of " +
                               f.dimensions[0].value + ".";
    y += draw_text(cr, x, y, sheets, TEXT, false, TextAlign::Left, width).height + 4;
    y = figure_rows(cr, x, y, f.dimensions) + 3;
    y += draw_text(cr, x, y, "Cutting list", TEXT + 0.5, true).height + 1;
    y = figure_rows(cr, x, y, f.cutting) + 3;

    // Measured first because the box is drawn before its text. The width must be the one used to
    // draw it below, the box less 3 mm on either side, or the lines would break differently and
    // the height would not fit.
    const TextSize notice = measure_text(cr, f.notice, TEXT, true, width - 6);
    cairo_rectangle(cr, x, y, width, notice.height + 5);
    cairo_set_line_width(cr, 0.3);
    cairo_stroke(cr);
    draw_text(cr, x + 3, y + 2.5, f.notice, TEXT, true, TextAlign::Left, width - 6);
    y += notice.height + 9;

    for (const Instruction& step : INSTRUCTIONS) {
        y += draw_text(cr, x, y, step.heading, TEXT + 0.5, true).height + 1;
        y += draw_text(cr, x, y, step.body, TEXT, false, TextAlign::Left, width).height + 3;
    }
    return y;
}

// The kite small, with every tile over it: its page number and place, or left out.
void page_map(cairo_t* cr, const PlanDocument& plan, PlanBox box) {
    const PlanTiling& t = plan.tiling;
    const double step_x = t.frame.width - t.overlap, step_y = t.frame.height - t.overlap;
    // Neighbours share one overlap, so each tile adds a step and the last adds its overlap
    // besides: with frames 190 wide and an overlap of 10, three columns span 3 * 180 + 10 = 550.
    const double grid_w = double(t.columns) * step_x + t.overlap;
    const double grid_h = double(t.rows) * step_y + t.overlap;
    // The smaller ratio lets the whole grid fit both ways; the shift below centres it in the room
    // left in the other direction.
    const double scale = std::min(box.width / grid_w, box.height / grid_h);
    cairo_save(cr);
    cairo_translate(cr, box.x + (box.width - grid_w * scale) / 2,
                    box.y + (box.height - grid_h * scale) / 2);
    for (long long row = 0; row < t.rows; ++row) {
        for (long long column = 0; column < t.columns; ++column) {
            const PlanPoint at = tile_origin(t, row, column);
            const double x = (at.x - t.origin.x) * scale, y = (at.y - t.origin.y) * scale;
            const double w = t.frame.width * scale, h = t.frame.height * scale;
            const int page = tile_page(t, row, column);
            cairo_rectangle(cr, x, y, w, h);
            if (page == 0) {
                cairo_set_source_rgba(cr, 0, 0, 0, 0.06);
                cairo_fill_preserve(cr);
            }
            cairo_set_source_rgb(cr, 0.45, 0.45, 0.45);
            cairo_set_line_width(cr, 0.2);
            cairo_stroke(cr);
            const double size = std::min(5.0, h / 4);
            const std::string place = page == 0 ? "left out" : "row " + std::to_string(row + 1) +
                                                                   ", column " +
                                                                   std::to_string(column + 1);
            // Shrinks the words with narrow tiles: a tile 28 mm wide on the map gets 2 mm text,
            // and from 35 mm on it stays at 2.5.
            const double small = std::min(2.5, w / 14);
            if (page != 0) {
                draw_text(cr, x + w / 2, y + h / 2 - size, std::to_string(page), size, true,
                          TextAlign::Centre);
            }
            draw_text(cr, x + w / 2, y + h / 2 + (page == 0 ? -small / 2 : 0.5), place, small,
                      false, TextAlign::Centre);
        }
    }
    // The kite's outline, traced at the map's scale but stroked after the scale is undone
    // (a path outlives the state it was made in), so that its line stays 0.5 mm wide.
    cairo_translate(cr, -t.origin.x * scale, -t.origin.y * scale);
    // Scaled after the shift, whose lengths are already at the map's scale; the other way round
    // they would be scaled twice.
    cairo_scale(cr, scale, scale);
    trace_edge(cr, plan.shape);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 0.5);
    cairo_stroke(cr);

    // The corner letters, just outside the outline.
    struct Letter {
        const char* name;
        PlanPoint corner;
        // The way from the corner to its letter, away from the kite; y runs down, so -1 is up.
        double dx, dy;
    };
    const PlanShape& k = plan.shape;
    const Letter letters[] = {{"A", k.a, 0, -1}, {"B", k.b, 1, -1}, {"C", k.c, 0, 1},
                              {"D", k.d, -1, 0}, {"E", k.e, 1, 0}};
    // The restore undid the map's shift, so it is worked out again: a point p of the plan lies at
    // map_x + p.x * scale.
    const double map_x = box.x + (box.width - grid_w * scale) / 2 - t.origin.x * scale;
    const double map_y = box.y + (box.height - grid_h * scale) / 2 - t.origin.y * scale;
    for (const Letter& l : letters) {
        const double x = map_x + l.corner.x * scale + l.dx * 3.5;
        // The last 2 mm are half the letter's size, as a text is placed by its top: a corner at 50
        // with dy = -1 puts the top at 45.
        const double y = map_y + l.corner.y * scale + l.dy * 3 - 2;
        draw_text(cr, x, y, l.name, 4, true, TextAlign::Centre);
    }
}

} // namespace

void draw_cover(cairo_t* cr, const PlanDocument& plan) {
    const PlanTiling& t = plan.tiling;
    const double left = PLAN_MARGIN_SIDE, top = PLAN_PAPER_EDGE + 2;
    const double right = t.sheet_width - PLAN_MARGIN_SIDE;
    const double foot = t.sheet_height - PLAN_MARGIN_BOTTOM;
    // On a landscape sheet the text takes at most half the width: 138.5 mm of 277, but 145 of 300.
    const double text_width = t.landscape ? std::min(145.0, (right - left) / 2) : right - left;
    const double text_foot = cover_text(cr, plan, left, top, text_width);
    // In portrait the map gets the height the text leaves, so longer text makes a smaller map; in
    // landscape the text's foot plays no part.
    const PlanBox map = t.landscape
                            ? PlanBox{left + text_width + 10, top, right - left - text_width - 10,
                                      foot - top}
                            : PlanBox{left, text_foot + 2, right - left, foot - text_foot - 2};
    page_map(cr, plan, map);
    // 8 mm below the foot that bounds the map, so the bars stay clear of it.
    draw_calibration_bars(cr, PLAN_MARGIN_SIDE, t.sheet_height - PLAN_MARGIN_BOTTOM + 8);
}
