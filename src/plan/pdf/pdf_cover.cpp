/*
 * Draws the first page from the description plan_cover returns, which already holds the texts,
 * boxes and positions, so nothing is measured or laid out here. What is drawn later lies over what
 * came before. Each draw_text leaves the source black and the path empty, and the steps between
 * the texts count on both.
 */
#include "plan/pdf/pdf_cover.h"

#include "plan/model/plan_cover.h"
#include "plan/pdf/plan_draw.h"

namespace {

void draw_rows(cairo_t* cr, const std::vector<CoverRow>& rows) {
    for (const CoverRow& row : rows) {
        draw_text(cr, row.label);
        draw_text(cr, row.value);
        draw_text(cr, row.other);
    }
}

void draw_map(cairo_t* cr, const PagesMap& map) {
    for (const MapTile& tile : map.tiles) {
        rectangle(cr, tile.box);
        if (tile.left_out) {
            cairo_set_source_rgba(cr, 0, 0, 0, PLAN_MAP_LEFT_OUT_SHADE);
            // Keeps the tile's rectangle on the path for the grey stroke below; a plain fill would
            // use it up.
            cairo_fill_preserve(cr);
        }
        cairo_set_source_rgb(cr, PLAN_MAP_TILE_GREY, PLAN_MAP_TILE_GREY, PLAN_MAP_TILE_GREY);
        cairo_set_line_width(cr, PLAN_MAP_TILE_LINE);
        cairo_stroke(cr);
        for (const SheetText& text : tile.texts) draw_text(cr, text);
    }
    outline(cr, map.edge);
    for (const PlanBox& piece : map.pieces) rectangle(cr, piece);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, PLAN_MAP_EDGE_LINE);
    cairo_stroke(cr);
    for (const SheetText& letter : map.letters) draw_text(cr, letter);
    draw_text(cr, map.kit_pages);
}

} // namespace

void draw_cover(cairo_t* cr, const PlanDocument& plan) {
    const PlanCover cover = plan_cover(plan);
    draw_text(cr, cover.title);
    draw_text(cr, cover.pages.lines);
    draw_rows(cr, cover.dimensions);
    draw_text(cr, cover.cutting_heading);
    draw_rows(cr, cover.cutting);
    // No colour is set for this box: its line takes the black that the texts before it left.
    rectangle(cr, cover.notice_box);
    cairo_set_line_width(cr, PLAN_NOTICE_LINE);
    cairo_stroke(cr);
    draw_text(cr, cover.notice.lines);
    for (const CoverStep& step : cover.steps) {
        draw_text(cr, step.heading);
        draw_text(cr, step.body.lines);
    }
    draw_map(cr, cover.map);
    draw_margins(cr, cover.end);
}
