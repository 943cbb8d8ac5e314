#include "plan/model/plan_projector.h"
#include "plan/writers/pdf_page.h"
#include "plan/writers/plan_files.h"

namespace {

PdfColour grey(double level) { return {level, level, level}; }

// The sheet's lines in the projector's widths, and its labels, in the kite's ink. Its
// lines are whole on the one page, never cut into runs, so each starts its dashes afresh.
void projector_lines(PdfPage& page, const KiteSheet& sheet, const ProjectorSheet& s) {
    for (const SheetPath& path : sheet.paths) {
        pdf_path(page, path.points, path.closed, projector_line_style(path.kind, s.line_width), grey(s.ink));
    }
    for (const SheetCircle& c : sheet.circles) {
        pdf_circle(page, c.centre, c.radius, projector_line_style(c.kind, s.line_width), grey(s.ink));
    }
    for (const SheetText& text : sheet.texts) pdf_text(page, text, grey(s.ink));
}

// The ground, the grid over it, the kite and its pieces, then the title and its words.
PdfPage projector_page(const ProjectorSheet& s) {
    PdfPage page = pdf_page(s.width, s.height);
    pdf_fill_page(page, grey(s.ground));
    const std::vector<GridLine> grid = projector_grid(s);
    for (const bool bold : {false, true}) { // the bold lines over the fine ones' crossings
        const LineStyle style{bold ? s.bold_width : s.grid_width, {}, false};
        for (const GridLine& g : grid) {
            if (g.bold == bold) pdf_path(page, {g.from, g.to}, false, style, grey(bold ? s.bold_grey : s.grid_grey));
        }
    }
    projector_lines(page, s.kite, s);
    projector_lines(page, s.pieces, s);
    for (const SheetText& text : s.texts) pdf_text(page, text, grey(s.ink));
    return page;
}

} // namespace

bool projector_pdf_file(const PlanRequest& request, const PlanDocument& plan, PlanFile& file,
                        std::string& error) {
    const ProjectorSheet sheet = projector_sheet(plan, request);
    const std::string size = projector_size_text(sheet);
    if (sheet.width > PLAN_PDF_LARGEST_SIDE || sheet.height > PLAN_PDF_LARGEST_SIDE) {
        error = "the projector's page would be " + size + ", larger than a PDF page's " +
                plan_number(PLAN_PDF_LARGEST_SIDE / 25.4) + " in (" + plan_number(PLAN_PDF_LARGEST_SIDE) +
                " mm): make the tiled PDF (leave out --projector) and project its pages";
        return false;
    }
    const std::string program = "tessary-kite-plan " + plan.version;
    const PdfInfo info{plan.figures.title + ": at full size for a projector",
                       "The full-size plan of a Tessary kite under a calibration grid every " +
                           std::string(sheet.inches ? "2 in" : "50 mm") + ", on one page of " + size,
                       program, program, plan.day};
    file.write = [sheet, info](std::string& bytes, std::string&) {
        bytes = pdf_bytes(projector_page(sheet), info);
        return true;
    };
    file.summary = "one page of " + size + " for a projector, " +
                   (request.light_ground ? "dark lines on a light ground" : "light lines on a dark ground");
    return true;
}
