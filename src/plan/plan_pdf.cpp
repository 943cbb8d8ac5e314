/*
 * Writes the tiled plan as a PDF through a cairo stream: a cover, then the tiles row by row, each
 * page closed with its calibration bars. The surface is sized in points, while all drawing is in
 * millimetres under one scale.
 */
#include <cairo-pdf.h>

#include "plan/plan_draw.h"
#include "plan/plan_pages.h"

namespace {

// An inch is 72 points or 25.4 mm, so 297 mm come to about 841.9 points.
constexpr double POINTS_PER_MM = 72 / 25.4;

// Every page ends with the calibration bars under its frame.
void end_page(cairo_t* cr, const PlanTiling& t) {
    draw_calibration_bars(cr, PLAN_MARGIN_SIDE, t.sheet_height - PLAN_MARGIN_BOTTOM + 8);
    cairo_show_page(cr);
}

} // namespace

std::string plan_pdf_title(const PlanDocument& plan) {
    return plan.figures.title + ": building plan";
}

std::string plan_sheets_text(const PlanDocument& plan) {
    return std::string(plan.paper->title) + (plan.tiling.landscape ? " landscape" : " portrait");
}

cairo_status_t write_plan_pdf(const PlanDocument& plan, cairo_write_func_t write, void* closure) {
    const PlanTiling& t = plan.tiling;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(
        write, closure, t.sheet_width * POINTS_PER_MM, t.sheet_height * POINTS_PER_MM);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE,
                                   plan_pdf_title(plan).c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "tessary-kite-plan");
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, POINTS_PER_MM, POINTS_PER_MM); // the drawing's unit is the millimetre
    draw_cover(cr, plan);
    end_page(cr, t);
    for (long long row = 0; row < t.rows; ++row) {
        for (long long column = 0; column < t.columns; ++column) {
            // Page number 0 marks a tile that gets no page, so no blank sheet is put out for it.
            if (tile_page(t, row, column) == 0) continue;
            draw_tile(cr, plan, row, column);
            end_page(cr, t);
        }
    }
    // Releases the surface as well as the context, so neither is destroyed here.
    return finish_plan(cr);
}
