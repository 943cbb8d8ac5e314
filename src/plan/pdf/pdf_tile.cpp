/*
 * Draws the pages after the cover, each from a ready description. What the tiles share is recorded
 * once by record_tiles, shown by each draw_tile call and released by destroy_tile_recordings, so
 * the recordings must outlive the last tile. Kit pages need no recordings.
 */
#include "plan/pdf/pdf_tile.h"

#include "plan/pdf/plan_draw.h"

namespace {

// A recording of what `draw` draws within the box.
template <typename Draw>
cairo_surface_t* recording(const cairo_rectangle_t& box, Draw draw) {
    cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &box);
    cairo_t* cr = cairo_create(surface);
    draw(cr);
    // Drops only the context; the surface lives on and belongs to whoever called.
    cairo_destroy(cr);
    return surface;
}

// The recording shown with its (0, 0) at `at`.
void show(cairo_t* cr, cairo_surface_t* recorded, PlanPoint at) {
    cairo_set_source_surface(cr, recorded, at.x, at.y);
    cairo_paint(cr);
}

} // namespace

TileRecordings record_tiles(const PlanDocument& plan) {
    const PlanTiling& t = plan.tiling;
    const KiteSheet cross = alignment_cross(t);
    const double reach = 5; // beyond the arms (at most 4 mm) and their line
    return {recording({0, 0, t.sheet_width, t.sheet_height},
                      [&](cairo_t* cr) { draw_margins(cr, tile_margins_shared(plan)); }),
            recording({-reach, -reach, 2 * reach, 2 * reach}, [&](cairo_t* cr) { draw_sheet(cr, cross); })};
}

void destroy_tile_recordings(TileRecordings& recordings) {
    cairo_surface_destroy(recordings.margins);
    cairo_surface_destroy(recordings.cross);
}

void draw_tile(cairo_t* cr, const PlanDocument& plan, long long row, long long column,
               const TileRecordings& alike) {
    const PlanTiling& t = plan.tiling;
    const TileSheet tile = tile_sheet(plan, row, column);
    cairo_save(cr);
    rectangle(cr, t.frame);
    cairo_clip(cr);
    // The clip is set before this shift, so the frame is read in the sheet's millimetres while
    // what follows is drawn in the kite's coordinates.
    cairo_translate(cr, tile.shift.x, tile.shift.y);
    cairo_set_source_rgb(cr, PLAN_BAND_GREY, PLAN_BAND_GREY, PLAN_BAND_GREY);
    for (const PlanBox& band : tile.bands) {
        rectangle(cr, band);
        cairo_fill(cr);
    }
    draw_sheet(cr, tile.kite);
    draw_sheet(cr, tile.pieces);
    for (PlanPoint at : tile.crosses) show(cr, alike.cross, at);
    cairo_restore(cr);

    // The frame: where a page is trimmed to lie over its neighbour.
    cairo_set_source_rgb(cr, PLAN_FRAME_GREY, PLAN_FRAME_GREY, PLAN_FRAME_GREY);
    // Stroked after the restore: under the clip, the outer half of the line's width would be cut
    // away.
    rectangle(cr, t.frame);
    cairo_set_line_width(cr, PLAN_FRAME_LINE);
    cairo_stroke(cr);
    draw_margins(cr, tile.margins);
    show(cr, alike.margins, {0, 0});
}

void draw_kit_page(cairo_t* cr, const KitPage& page) {
    draw_sheet(cr, page.drawing);
    draw_margins(cr, page.text);
}
