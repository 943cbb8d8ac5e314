#include "plan/model/plan_document.h"

#include <ctime>

#include "kite/geometry.h"
#include "plan/model/plan_kit_pages.h"
#include "plan/model/plan_sheet.h"

std::vector<PlanInstruction> plan_instructions(const PlanDocument& plan) {
    const std::string print =
        "Print at actual size (100 %), with \"fit to page\" and \"shrink to fit\" off. Then "
        "measure the bars at the foot of a page: the upper one must be exactly 100 mm long, "
        "the lower one exactly 4 in, and the upright one in the left margin 100 mm high.";
    const std::string join =
        plan.tiling.overlap > 0
            ? "Lay the pages out by their rows and columns. Trim each page along its frame "
              "where it has a neighbour on the left or above, lay it over that neighbour so "
              "that the shaded bands cover each other and the crosses meet, and tape it."
            : "Lay the pages out by their rows and columns. The pages do not overlap: trim "
              "each page along its frame wherever it has a neighbour, put the frames edge to "
              "edge so that the lines run on from page to page, and tape them.";
    const std::string cut =
        plan.shape.hem > 0
            ? " Cut the cloth along the dashed line; the solid line is the finished edge, "
              "where the hem is folded."
            : " There is no hem and no dashed line: cut the cloth on the solid line, the "
              "finished edge.";
    return {{"How to print", print}, {"How to join the pages and cut", join + cut}};
}

std::string plan_pdf_title(const PlanDocument& plan) {
    return plan.figures.title + ": building plan";
}

std::string plan_sheets_text(const PlanDocument& plan) {
    return std::string(plan.paper->title) + (plan.tiling.landscape ? " landscape" : " portrait");
}

std::string plan_pages_text(const PlanDocument& plan) {
    const PlanTiling& t = plan.tiling;
    const PlanFigures& f = plan.figures;
    return plan_sheets_text(plan) + ", " + std::to_string(plan_pages(t)) +
           " pages: this cover, " + std::to_string(t.tiles) + (t.tiles == 1 ? " tile, " : " tiles, ") +
           kit_pages_text(plan) + ". Every length is in " + plan.unit->name +
           ", worked out as the program works it out for a width of " +
           f.dimensions[0].value + ".";
}

namespace {

// A spar length in the unit it was given in: "100 cm", "82.5 cm", "48 in".
std::string given_length(double millimetres, const PlanUnit& unit) {
    return plan_number(millimetres / unit.millimetres) + " " + unit.name;
}

} // namespace

PlanDocument plan_document(const PlanRequest& request, const std::string& version,
                           const std::string& day) {
    PlanDocument plan{};
    plan.unit = request.unit;
    plan.paper = request.paper;
    const double unit_mm = request.unit->millimetres;
    plan.shape = plan_shape(kite_geometry(request.dimensions), unit_mm, request.hem_mm);
    plan.version = version;
    plan.made = "made " + day + " by tessary-kite-plan " + plan.version;
    plan.figures = plan_figures(request.dimensions, *request.unit, *request.hem_unit,
                                plan.shape);
    plan.sticks = plan_sticks(plan_pieces(request.dimensions, unit_mm),
                              plan_tenths(request.stock_mm), plan_tenths(request.ferrule_mm));
    const PlanSparStock given = {given_length(request.stock_mm, *request.stock_unit),
                                 given_length(request.ferrule_mm, *request.ferrule_unit),
                                 request.stock_default, request.ferrule_default};
    plan.figures.buying = buying_lines(plan.sticks, *request.unit, given);
    plan.patches = plan_patches(plan.shape);
    const double per_length = request.unit->metric ? 1000 : 914.4; // a metre, or a yard
    plan.cloth = plan_cloth(plan.shape, plan.patches, request.cloth_width_mm, per_length);
    plan.line = plan_line(request.dimensions, plan.shape, unit_mm, request.knot_mm);
    return plan;
}

std::string plan_today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[32] = "";
    if (localtime_r(&now, &local) != nullptr) std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

bool tile_plan_document(PlanDocument& plan, double overlap_mm, std::string& error) {
    plan.tiling = best_tiling(plan.shape, piece_rooms(plan), *plan.paper, overlap_mm);
    if (plan_within_pages(plan.tiling)) return true;
    const long long pages = plan_pages(plan.tiling);
    const std::string count = pages < 0 ? "over a million" : std::to_string(pages);
    error = "the plan would need " + count + " pages of " + plan.paper->title + " (at most " +
            std::to_string(PLAN_MOST_PAGES) + "): choose a larger --paper, or write an SVG "
            "(-o FILE.svg) for a plotter or a copy shop";
    return false;
}
