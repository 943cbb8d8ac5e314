#include <cmath>
#include <vector>

#include "plan/plan_draw.h"
#include "plan/plan_pages.h"

namespace {

constexpr double BAND_GREY = 0.9;
constexpr double LABEL = 3;

// A neighbour: which way it lies, its arrow, and how its label is turned.
struct Neighbour {
    int rows, columns;
    const char* arrow;
};
constexpr Neighbour NEIGHBOURS[] = {
    {-1, 0, "↑"}, {1, 0, "↓"}, {0, -1, "←"}, {0, 1, "→"},
};

// A registration mark: a cross in a circle, drawn alike on both pages of a band.
void alignment_cross(cairo_t* cr, PlanPoint at, double arm) {
    cross(cr, at, arm);
    circle(cr, at, arm * 0.6);
    cairo_set_line_width(cr, 0.2);
    cairo_stroke(cr);
}

// The neighbour's name in the margin on its side: above, below, or turned along the side.
void neighbour_label(cairo_t* cr, const PlanTiling& t, const Neighbour& n, const std::string& text) {
    const double w = t.sheet_width, h = t.sheet_height;
    cairo_save(cr);
    if (n.rows < 0) {
        cairo_translate(cr, w / 2, PLAN_PAPER_EDGE + 5.5);
    } else if (n.rows > 0) {
        cairo_translate(cr, w / 2, h - PLAN_MARGIN_BOTTOM + 1);
    } else if (n.columns < 0) {
        // Above the upright bar, which stands in the same margin.
        cairo_translate(cr, PLAN_PAPER_EDGE + 0.5, (PLAN_MARGIN_TOP + upright_bar(h).y) / 2);
        cairo_rotate(cr, -M_PI / 2);
    } else {
        cairo_translate(cr, w - PLAN_PAPER_EDGE - 0.5, h / 2);
        cairo_rotate(cr, M_PI / 2);
    }
    draw_text(cr, 0, 0, text, LABEL, false, TextAlign::Centre);
    cairo_restore(cr);
}

// The neighbour's page, 0 when it is left out or beyond the grid.
int neighbour_page(const PlanTiling& t, long long row, long long column, const Neighbour& n) {
    return tile_page(t, row + n.rows, column + n.columns);
}

// "page 3: row 1, column 2"
std::string tile_name(const PlanTiling& t, long long row, long long column) {
    return "page " + std::to_string(tile_page(t, row, column)) + ": " + tile_place(row, column);
}

// The tile's part of the kite, in its frame: the bands it shares with the neighbours
// that are kept shaded under the kite, their crosses over it. A tile that no line
// crosses says why it is there.
void tile_drawing(cairo_t* cr, const PlanDocument& plan, long long row, long long column) {
    const PlanTiling& t = plan.tiling;
    const PlanBox frame = tile_frame_on_kite(t, row, column);
    const KiteSheet sheet = kite_sheet(plan.shape, plan.figures, frame,
                                   tile_label_room(t, row, column));
    cairo_save(cr);
    rectangle(cr, t.frame);
    cairo_clip(cr);
    cairo_translate(cr, t.frame.x - frame.x, t.frame.y - frame.y);
    const std::vector<TileBand> bands = tile_bands(t, row, column);
    cairo_set_source_rgb(cr, BAND_GREY, BAND_GREY, BAND_GREY);
    for (const TileBand& band : bands) {
        rectangle(cr, band.box);
        cairo_fill(cr);
    }
    draw_sheet(cr, sheet);
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (const TileBand& band : bands) {
        for (PlanPoint at : band.crosses) alignment_cross(cr, at, std::min(4.0, t.overlap * 0.4));
    }
    cairo_restore(cr);
    if (!lines_within(sheet, frame)) {
        draw_text(cr, t.frame.x + t.frame.width / 2, t.frame.y + t.frame.height / 2 - 2,
                  "no lines on this page: it keeps its neighbours in line", 4, false,
                  TextAlign::Centre);
    }
}

} // namespace

void draw_tile(cairo_t* cr, const PlanDocument& plan, long long row, long long column) {
    const PlanTiling& t = plan.tiling;
    tile_drawing(cr, plan, row, column);

    // The frame: where a page is trimmed to lie over its neighbour.
    cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
    rectangle(cr, t.frame);
    cairo_set_line_width(cr, 0.15);
    cairo_stroke(cr);

    const std::string heading = "page " + std::to_string(tile_page(t, row, column)) + " of " +
                                std::to_string(plan_pages(t)) + ": " + tile_place(row, column);
    draw_text(cr, PLAN_MARGIN_SIDE, PLAN_PAPER_EDGE, heading, 4, true);
    draw_text(cr, t.sheet_width - PLAN_MARGIN_SIDE, PLAN_PAPER_EDGE + 0.5, plan.figures.title,
              LABEL, false, TextAlign::Right);
    for (const Neighbour& n : NEIGHBOURS) {
        if (neighbour_page(t, row, column, n) == 0) continue;
        neighbour_label(cr, t, n,
                        std::string(n.arrow) + " " + tile_name(t, row + n.rows, column + n.columns));
    }
    draw_legend(cr, t.sheet_width - PLAN_MARGIN_SIDE - 62, t.sheet_height - PLAN_MARGIN_BOTTOM + 6, 3.4);
}
