#include "plan/pdf/pdf_tile.h"

#include "plan/pdf/plan_draw.h"

void draw_tile(cairo_t* cr, const PlanDocument& plan, long long row, long long column) {
    const PlanTiling& t = plan.tiling;
    const TileSheet tile = tile_sheet(plan, row, column);
    cairo_save(cr);
    rectangle(cr, t.frame);
    cairo_clip(cr);
    cairo_translate(cr, tile.shift.x, tile.shift.y);
    cairo_set_source_rgb(cr, PLAN_BAND_GREY, PLAN_BAND_GREY, PLAN_BAND_GREY);
    for (const PlanBox& band : tile.bands) {
        rectangle(cr, band);
        cairo_fill(cr);
    }
    draw_sheet(cr, tile.kite);
    draw_sheet(cr, tile.pieces);
    draw_sheet(cr, tile.crosses);
    cairo_restore(cr);

    // The frame: where a page is trimmed to lie over its neighbour.
    cairo_set_source_rgb(cr, PLAN_FRAME_GREY, PLAN_FRAME_GREY, PLAN_FRAME_GREY);
    rectangle(cr, t.frame);
    cairo_set_line_width(cr, PLAN_FRAME_LINE);
    cairo_stroke(cr);
    draw_margins(cr, tile.margins);
}

void draw_kit_page(cairo_t* cr, const KitPage& page) {
    draw_sheet(cr, page.drawing);
    draw_margins(cr, page.text);
}
