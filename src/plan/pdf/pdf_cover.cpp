#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "plan/pdf/plan_draw.h"
#include "plan/pdf/pdf_cover.h"

namespace {

constexpr double TEXT = 3.5;
constexpr double ROW = 5;
constexpr double VALUE_RIGHT = 95; // where the values end, from the text's left, at least
constexpr double COLUMN_GAP = 5;   // between the columns, at least

// Where the values end, from the text's left: far enough right for the widest label and
// the widest value of both tables, so that the widest numbers still fit.
double value_right(cairo_t* cr, const PlanFigures& f) {
    double label = 0, value = 0;
    for (const auto* rows : {&f.dimensions, &f.cutting}) {
        for (const PlanFigure& row : *rows) {
            label = std::max(label, measure_text(cr, row.label, TEXT).width);
            value = std::max(value, measure_text(cr, row.value, TEXT, true).width);
        }
    }
    return std::max(VALUE_RIGHT, label + COLUMN_GAP + value);
}

double figure_rows(cairo_t* cr, double x, double y, const std::vector<PlanFigure>& rows,
                   double right) {
    for (const PlanFigure& row : rows) {
        draw_text(cr, x, y, row.label, TEXT);
        draw_text(cr, x + right, y, row.value, TEXT, true, TextAlign::Right);
        draw_text(cr, x + right + COLUMN_GAP, y, row.other, TEXT);
        y += ROW;
    }
    return y;
}

// The figures, the notice and the instructions in a column from (x, y); returns the
// column's foot.
double cover_text(cairo_t* cr, const PlanDocument& plan, double x, double y, double width) {
    const PlanFigures& f = plan.figures;
    y += draw_text(cr, x, y, plan_pdf_title(plan), 7, true).height + 1;
    const std::string sheets = plan_pages_text(plan);
    y += draw_text(cr, x, y, sheets, TEXT, false, TextAlign::Left, width).height + 4;
    const double right = value_right(cr, f);
    y = figure_rows(cr, x, y, f.dimensions, right) + 3;
    y += draw_text(cr, x, y, "Cutting list", TEXT + 0.5, true).height + 1;
    y = figure_rows(cr, x, y, f.cutting, right) + 3;

    const TextSize notice = measure_text(cr, f.notice, TEXT, true, width - 6);
    cairo_rectangle(cr, x, y, width, notice.height + 5);
    cairo_set_line_width(cr, 0.3);
    cairo_stroke(cr);
    draw_text(cr, x + 3, y + 2.5, f.notice, TEXT, true, TextAlign::Left, width - 6);
    y += notice.height + 9;

    for (const PlanInstruction& step : plan_instructions(plan)) {
        y += draw_text(cr, x, y, step.heading, TEXT + 0.5, true).height + 1;
        y += draw_text(cr, x, y, step.body, TEXT, false, TextAlign::Left, width).height + 3;
    }
    return y;
}

// One tile on the map: its frame, and its page number and place, or "left out".
void map_tile(cairo_t* cr, PlanBox tile, int page, long long row, long long column) {
    rectangle(cr, tile);
    if (page == 0) {
        cairo_set_source_rgba(cr, 0, 0, 0, 0.06);
        cairo_fill_preserve(cr);
    }
    cairo_set_source_rgb(cr, 0.45, 0.45, 0.45);
    cairo_set_line_width(cr, 0.2);
    cairo_stroke(cr);
    const double middle_x = tile.x + tile.width / 2, middle_y = tile.y + tile.height / 2;
    const double small = std::min(2.5, tile.width / 14);
    if (page == 0) {
        draw_text(cr, middle_x, middle_y - small / 2, "left out", small, false, TextAlign::Centre);
        return;
    }
    const double size = std::min(5.0, tile.height / 4);
    draw_text(cr, middle_x, middle_y - size, std::to_string(page), size, true, TextAlign::Centre);
    draw_text(cr, middle_x, middle_y + 0.5,
              tile_place(row, column), small, false, TextAlign::Centre);
}

// The kite small, lettered, with every tile over it.
void page_map(cairo_t* cr, const PlanDocument& plan, PlanBox box) {
    const PlanTiling& t = plan.tiling;
    const PlanBox grid = tiles_box(t);
    const double scale = std::min(box.width / grid.width, box.height / grid.height);
    // Where a point of the kite (in millimetres from A) falls on the map.
    const double left = box.x + (box.width - grid.width * scale) / 2 - grid.x * scale;
    const double top = box.y + (box.height - grid.height * scale) / 2 - grid.y * scale;
    auto on_map = [&](PlanPoint p) { return PlanPoint{left + p.x * scale, top + p.y * scale}; };

    for (long long row = 0; row < t.rows; ++row) {
        for (long long column = 0; column < t.columns; ++column) {
            const PlanPoint at = on_map(tile_origin(t, row, column));
            map_tile(cr, {at.x, at.y, t.frame.width * scale, t.frame.height * scale},
                     tile_page(t, row, column), row, column);
        }
    }
    const PlanShape& k = plan.shape;
    outline(cr, {on_map(k.edge[0]), on_map(k.edge[1]), on_map(k.edge[2]), on_map(k.edge[3])});
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 0.5);
    cairo_stroke(cr);

    constexpr double LETTER = 4;
    for (const MapLetter& l : map_letters(k)) {
        const PlanPoint p = on_map(l.corner);
        draw_text(cr, p.x + l.out_x * LETTER, p.y + (l.out_y - 0.5) * LETTER, l.name, LETTER,
                  true, TextAlign::Centre);
    }
}

} // namespace

void draw_cover(cairo_t* cr, const PlanDocument& plan) {
    const PlanTiling& t = plan.tiling;
    const double left = PLAN_MARGIN_SIDE, top = PLAN_PAPER_EDGE + 2;
    const double right = t.sheet_width - PLAN_MARGIN_SIDE;
    const double foot = t.sheet_height - PLAN_MARGIN_BOTTOM;
    const double text_width = t.landscape ? std::min(145.0, (right - left) / 2) : right - left;
    const double text_foot = cover_text(cr, plan, left, top, text_width);
    const PlanBox map = t.landscape
                            ? PlanBox{left + text_width + 10, top, right - left - text_width - 10,
                                      foot - top}
                            : PlanBox{left, text_foot + 2, right - left, foot - text_foot - 2};
    page_map(cr, plan, map);
}
