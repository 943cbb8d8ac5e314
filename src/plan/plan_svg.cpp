#include <cairo-svg.h>

#include <algorithm>

#include "plan/plan_draw.h"
#include "plan/plan_file.h"
#include "plan/plan_writers.h"

namespace {

// Around the cut line: the corner letters' room and a margin; under it, the bars.
constexpr double SVG_MARGIN = PLAN_LETTER_ROOM + 5;
constexpr double SVG_TITLE = 10;
constexpr double SVG_BARS = 20;
constexpr double SVG_LEAST_WIDTH = 130; // the 4 in bar and its label

} // namespace

SvgSheet svg_sheet(const PlanShape& shape) {
    const PlanBox cloth = cloth_box(shape);
    const double width = std::max(SVG_LEAST_WIDTH, cloth.width + 2 * SVG_MARGIN);
    // The cloth centred across the sheet, under the title.
    return {width, SVG_TITLE + cloth.height + 2 * SVG_MARGIN + SVG_BARS,
            {width / 2 - (cloth.x + cloth.width / 2), SVG_TITLE + SVG_MARGIN - cloth.y}};
}

namespace {

cairo_status_t draw_svg(const PlanDocument& plan, const SvgSheet& sheet,
                        cairo_write_func_t write, void* closure) {
    // The SVG's user unit is the millimetre: its size is given in mm, its view box in
    // the same numbers.
    cairo_surface_t* surface =
        cairo_svg_surface_create_for_stream(write, closure, sheet.width, sheet.height);
    cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_MM);
    cairo_t* cr = cairo_create(surface);
    draw_text(cr, 5, 5, plan.figures.title + " at full size", 4, true);
    cairo_save(cr);
    cairo_translate(cr, sheet.a.x, sheet.a.y);
    const PlanBox whole{-1e300, -1e300, 2e300, 2e300};
    draw_sheet(cr, kite_sheet(cr, plan.shape, plan.figures, whole, whole));
    cairo_restore(cr);
    draw_calibration_bars(cr, 5, sheet.height - SVG_BARS + 3);
    return finish_plan(cr);
}

} // namespace

bool write_plan_svg(const PlanDocument& plan, const SvgSheet& sheet, std::string& bytes,
                    std::string& error) {
    return cairo_bytes([&](cairo_write_func_t write, void* closure) {
        return draw_svg(plan, sheet, write, closure);
    }, bytes, error);
}
