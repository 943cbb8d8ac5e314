/*
 * Picks the maker for the request's form, and makes the SVG itself. A maker checks and describes
 * the file at once, but leaves its bytes to a writer that the caller runs later.
 */
#include "plan/writers/plan_files.h"

#include "plan/model/plan_one_sheet.h"
#include "plan/writers/machine_cuts.h"
#include "plan/writers/plan_svg.h"

bool svg_file(const PlanRequest& request, const PlanDocument& plan, PlanFile& file,
              std::string& error) {
    const bool laser = request.laser;
    const SvgSheet sheet = laser ? laser_sheet(plan) : svg_sheet(plan);
    // Comes before anything is set in `file`, so a refusal leaves it as it was.
    if (!svg_sheet_fits(sheet, error)) return false;
    // Sheet and flag are copied, since these locals are gone when the writer runs; the plan is
    // only referred to.
    file.write = [&plan, sheet, laser](std::string& bytes, std::string&) {
        bytes = laser ? laser_svg(plan, sheet) : plan_svg(plan, sheet);
        return true;
    };
    file.summary = "one sheet of " + millimetre_text(sheet.width) + " × " +
                   millimetre_text(sheet.height) + (laser ? " for a laser cutter" : "");
    const std::string warning = laser ? cutter_mat_warning(sheet.width, sheet.height) : "";
    if (!warning.empty()) file.warnings.push_back(warning);
    return true;
}

bool text_plan_file(const PlanRequest& request, const PlanDocument& plan, PlanFile& file,
                    std::string& error) {
    switch (request.form) {
    case PlanForm::Svg: return svg_file(request, plan, file, error);
    case PlanForm::Dxf: return dxf_file(request, plan, file, error);
    case PlanForm::SheetPdf: return sheet_pdf_file(request, plan, file, error);
    case PlanForm::ProjectorPdf: return projector_pdf_file(request, plan, file, error);
    // Named without a default, so that a compiler can warn of a form added later but not handled.
    case PlanForm::Table:
    case PlanForm::Json:
    case PlanForm::TiledPdf: break;
    }
    error = "this plan is not a file of text";
    return false;
}
