/*
 * Makes the PDF in three steps, each run only if the one before succeeded: the fonts are tested,
 * cairo draws all pages into memory, and qpdf rewrites the result with its print settings.
 * draw_pdf draws the cover, then the tiles row by row, then the kit's pages. Each page is named
 * before it is drawn and ended by cairo_show_page.
 */
#include "plan/pdf/plan_pdf.h"

#include <cairo-pdf.h>

#include "plan/pdf/cairo_bytes.h"
#include "plan/pdf/plan_draw.h"
#include "plan/pdf/pdf_cover.h"
#include "plan/pdf/pdf_tile.h"

namespace {

// Cairo sizes a PDF's pages in points, 72 to the inch of 25.4 mm: a side of 210 mm becomes about
// 595.3 points.
constexpr double POINTS_PER_MM = 72 / 25.4;

// The title, subject and keywords a viewer or a file manager shows.
void set_metadata(cairo_surface_t* surface, const PlanDocument& plan) {
    const std::string size = plan.figures.dimensions[0].value;
    const std::string subject = "The full-size building plan of a Tessary kite of spar " +
                                size + ", tiled over " + std::to_string(plan_pages(plan.tiling)) +
                                " pages of " + plan_sheets_text(plan);
    const std::string keywords = "kite, Tessary kite, building plan, full size, " + size +
                                 ", " + plan.paper->title;
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE,
                                   plan_pdf_title(plan).c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_SUBJECT, subject.c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_KEYWORDS, keywords.c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR,
                                   ("tessary-kite-plan " + plan.version).c_str());
}

// The page about to be drawn: its label ("cover", or its number) and its bookmark.
void name_page(cairo_surface_t* surface, int page, const std::string& bookmark) {
    const std::string label = page == 1 ? "cover" : std::to_string(page);
    cairo_pdf_surface_set_page_label(surface, label.c_str());
    // The bookmark finds its page by its place in the file, counted from 1 with the cover, so the
    // number given must match the order in which the pages are shown.
    const std::string link = "page=" + std::to_string(page);
    cairo_pdf_surface_add_outline(surface, CAIRO_PDF_OUTLINE_ROOT, bookmark.c_str(),
                                  link.c_str(), cairo_pdf_outline_flags_t(0));
}

cairo_status_t draw_pdf(const PlanDocument& plan, cairo_write_func_t write, void* closure) {
    const PlanTiling& t = plan.tiling;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(
        write, closure, t.sheet_width * POINTS_PER_MM, t.sheet_height * POINTS_PER_MM);
    set_metadata(surface, plan);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, POINTS_PER_MM, POINTS_PER_MM); // the drawing's unit is the millimetre
    name_page(surface, 1, "cover: the lengths, the cutting list and the map of the pages");
    draw_cover(cr, plan);
    cairo_show_page(cr);
    TileRecordings alike = record_tiles(plan);
    for (long long row = 0; row < t.rows; ++row) {
        for (long long column = 0; column < t.columns; ++column) {
            const int page = tile_page(t, row, column);
            // Page 0 marks a tile that is left out: it gets no sheet, label or bookmark.
            if (page == 0) continue;
            name_page(surface, page, tile_name(t, row, column));
            draw_tile(cr, plan, row, column, alike);
            cairo_show_page(cr);
        }
    }
    destroy_tile_recordings(alike);
    const std::vector<KitPage> kit = kit_pages(plan);
    for (size_t i = 0; i < kit.size(); ++i) {
        name_page(surface, static_cast<int>(kit_page(t, static_cast<int>(i))), kit[i].bookmark);
        draw_kit_page(cr, kit[i]);
        cairo_show_page(cr);
    }
    // Ends the context and the surface both, so neither is destroyed here.
    return finish_plan(cr);
}

// Whether the plan's fonts are there (plan_fonts_found), asked on a surface of no size.
bool fonts_found(std::string& error) {
    cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* cr = cairo_create(surface);
    const bool found = plan_fonts_found(cr, error);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return found;
}

} // namespace

bool write_plan_pdf(const PlanDocument& plan, std::string& bytes, std::string& error) {
    if (!fonts_found(error)) return false;
    const CairoWriter draw = [&plan](cairo_write_func_t write, void* closure) {
        return draw_pdf(plan, write, closure);
    };
    // When cairo fails, `bytes` keeps what the caller had in it; when qpdf fails, it holds cairo's
    // PDF without the print settings. Memory running out in cairo's writes is reported as false,
    // but in ask_actual_size it leaves as std::bad_alloc.
    return cairo_bytes(draw, bytes, error) && ask_actual_size(bytes, error);
}
