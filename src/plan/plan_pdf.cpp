#include <cairo-pdf.h>

#include "plan/plan_draw.h"
#include "plan/plan_pages.h"

namespace {

constexpr double POINTS_PER_MM = 72 / 25.4;

} // namespace

cairo_status_t write_plan_pdf(const PlanDocument& plan, cairo_write_func_t write, void* closure) {
    const PlanTiling& t = plan.tiling;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(
        write, closure, t.sheet_width * POINTS_PER_MM, t.sheet_height * POINTS_PER_MM);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE,
                                   (plan.figures.title + ": building plan").c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "tessary-kite-plan");
    cairo_t* cr = cairo_create(surface);
    use_millimetres(cr);
    draw_cover(cr, plan);
    cairo_show_page(cr);
    for (long long row = 0; row < t.rows; ++row) {
        for (long long column = 0; column < t.columns; ++column) {
            if (tile_page(t, row, column) == 0) continue;
            draw_tile(cr, plan, row, column);
            cairo_show_page(cr);
        }
    }
    return finish_plan(cr);
}
