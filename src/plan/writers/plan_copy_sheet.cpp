/*
 * Turns a request for a plan on one sheet into a PDF in two steps. The sheet is read and the page
 * laid out at once, so a bad request fails early with its error; the drawing waits in a callback
 * that makes the bytes when called.
 */
#include "plan/model/plan_copy_sheet.h"
#include "plan/writers/pdf_page.h"
#include "plan/writers/plan_files.h"

namespace {

// The page's size and, where it says more, the sheet's name and the kite's turn:
// "841 × 1189 mm (A0)", "900 × 1200 mm", "914 × 1600 mm (a roll 914 mm wide, the kite
// turned a quarter)".
std::string page_words(const CopySheetPage& page) {
    const std::string size = plan_number(page.width) + " × " + plan_number(page.height) + " mm";
    // A sheet whose name is just its size adds nothing, so the size is not written twice.
    std::string more = size == page.sheet.name ? "" : page.sheet.name;
    if (page.kite_turns != 0) more += (more.empty() ? "" : ", ") + std::string("the kite turned a quarter");
    return more.empty() ? size : size + " (" + more + ")";
}

std::string copy_sheet_pdf(const PlanDocument& plan, const CopySheetPage& sheet) {
    PdfPage page = pdf_page(sheet.width, sheet.height);
    pdf_begin_frame(page, sheet.kite_pivot, sheet.kite_turns);
    pdf_sheet(page, sheet.kite);
    pdf_sheet(page, sheet.pieces);
    // The frame turns the kite and its pieces together; it closes here so that the margins stay in
    // the page's own upright millimetres.
    pdf_end_frame(page);
    pdf_margins(page, sheet.page);
    const std::string program = "tessary-kite-plan " + plan.version;
    const std::string subject = "The full-size building plan of a Tessary kite of spar " +
                                plan.figures.dimensions[0].value + " on one sheet of " + page_words(sheet);
    return pdf_bytes(page, {plan_pdf_title(plan), subject, program, program, plan.day});
}

} // namespace

bool sheet_pdf_file(const PlanRequest& request, const PlanDocument& plan, PlanFile& file,
                    std::string& error) {
    CopySheet sheet;
    CopySheetPage page;
    if (!read_copy_sheet(request.sheet, sheet, error) || !copy_sheet_page(plan, sheet, page, error))
        return false;
    // The page is a local, so it is copied; the plan is held by reference and must outlive the
    // callback.
    file.write = [&plan, page](std::string& bytes, std::string&) {
        bytes = copy_sheet_pdf(plan, page);
        return true;
    };
    file.summary = "one sheet of " + page_words(page);
    return true;
}
