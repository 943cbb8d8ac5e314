/*
 * Builds one kite's plan in memory and words the sentences its cover prints. plan_document turns a
 * request into the shape, the materials and the figures and leaves the tiling zeroed;
 * tile_plan_document then picks the tiling and words the steps again to suit it. The cover's texts
 * read that tiling, so they are meant for a plan whose tiling was accepted. The unit and the paper
 * stay the request's own pointers and must outlive the plan.
 */
#include "plan/model/plan_document.h"

#include <ctime>

#include "kite/geometry.h"
#include "plan/model/plan_kit_pages.h"
#include "plan/model/plan_sheet.h"
#include "plan/model/plan_steps.h"
#include "shared/quoted_text.h"

// The wording turns on two numbers, the tiling's overlap and the shape's hem. A plan not yet tiled
// has an overlap of 0 and so reads as one whose pages do not overlap.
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
    // Both wordings open with a space because they are appended straight to the joining text.
    const std::string cut =
        plan.shape.hem > 0
            ? " Cut the cloth along the dashed line; the bold solid line is the finished edge, "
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

// The width quoted at the end is the first row of the dimensions, so plan_figures must keep the
// spar there. The counts come from the tiling.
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

// A length in the unit it was given in, the kite's when it was a bare number: "100 cm",
// "82.5 cm", "48 in".
std::string given_length(double millimetres, const PlanUnit* given, const PlanUnit& kite) {
    // A null unit marks a bare number, which takes the kite's unit: 825 mm for a kite in cm is 825
    // / 10, "82.5 cm".
    const PlanUnit& unit = given != nullptr ? *given : kite;
    return plan_number(millimetres / unit.millimetres) + " " + unit.name;
}

// Every line of what to buy: the sticks and ferrules, the cloth, the line and the tail.
std::vector<std::string> what_to_buy(const PlanDocument& plan, const PlanRequest& r) {
    const PlanUnit& unit = *plan.unit;
    const PlanSparStock spar = {given_length(r.stock_mm, r.stock_unit, unit),
                                given_length(r.ferrule_mm, r.ferrule_unit, unit),
                                r.stock_default, r.ferrule_default};
    std::vector<std::string> lines = buying_lines(plan.sticks, unit, spar);
    // The last row stands in when no row is labelled "Tail", so the cutting list must not be
    // empty. The label has to match the one plan_figures writes.
    const PlanFigure* tail = &plan.figures.cutting.back();
    for (const PlanFigure& row : plan.figures.cutting)
        if (row.label == "Tail") tail = &row;
    for (const std::vector<std::string>& more :
         {cloth_lines(plan.cloth, unit, {plan.bolt, r.cloth_default}, plan.cloth_unlaid),
          line_lines(plan.line, unit, {given_length(r.knot_mm, r.knot_unit, unit), r.knot_default},
                     *tail)})
        lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

} // namespace

// The parts in the order they hang on each other: the patches before the cloth they are
// laid out on and the pieces the figures list, everything before the steps that name it.
PlanDocument plan_document(const PlanRequest& request, const std::string& version,
                           const std::string& day) {
    // The braces zero the members not set below, the tiling among them.
    PlanDocument plan{};
    plan.unit = request.unit;
    plan.paper = request.paper;
    plan.dimensions = request.dimensions;
    const double unit_mm = request.unit->millimetres;
    plan.shape = plan_shape(kite_geometry(request.dimensions), unit_mm, request.hem_mm);
    plan.version = version;
    plan.made = "made " + day + " by tessary-kite-plan " + plan.version;
    plan.day = day;
    // Filled by position: the four lengths, then their four flags in the same order, as
    // PlanMaterialsGiven declares them.
    plan.given = {request.stock_mm,    request.ferrule_mm,      request.cloth_width_mm,
                  request.knot_mm,     request.stock_default,   request.ferrule_default,
                  request.cloth_default, request.knot_default};
    // Sticks are reckoned in whole tenths of a millimetre, which spar_length turns back into a
    // length.
    plan.sticks = plan_sticks(plan_pieces(request.dimensions, unit_mm),
                              plan_tenths(request.stock_mm), plan_tenths(request.ferrule_mm));
    plan.patches = plan_patches(plan.shape);
    plan.bolt = given_length(request.cloth_width_mm, request.cloth_unit, *request.unit);
    // The refusal quotes the bolt's width, so plan.bolt is set first. An empty result means that
    // the cloth can be laid out.
    plan.cloth_unlaid = cloth_refusal(plan.shape, plan.patches, request.cloth_width_mm,
                                      quoted_text(plan.bolt), request.unit);
    const double per_length = request.unit->metric ? 1000 : PLAN_YARD; // a metre, or a yard
    // Set apart from the layout so that a refused cloth still carries its bolt width; a layout
    // that succeeds replaces the whole of plan.cloth.
    plan.cloth.width = request.cloth_width_mm;
    if (plan.cloth_unlaid.empty())
        plan.cloth = plan_cloth(plan.shape, plan.patches, request.cloth_width_mm, per_length);
    plan.line = plan_line(request.dimensions, plan.shape, unit_mm, request.knot_mm);
    // This assigns the whole of the figures, so it must come before the lists below, which would
    // be wiped otherwise. what_to_buy also reads the cutting list made here.
    plan.figures = plan_figures(request.dimensions, *request.unit, *request.hem_unit,
                                plan.shape);
    plan.figures.buying = what_to_buy(plan, request);
    plan.figures.shopping = shopping_rows(plan.sticks, plan.cloth, plan.bolt,
                                          plan.cloth_unlaid.empty(), plan.line, *request.unit);
    plan.figures.pieces = piece_lines(plan.patches, *request.unit);
    plan.figures.steps = plan_steps(plan);
    plan.figures.flying = flying_notes(plan);
    return plan;
}

std::string plan_today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[32] = "";
    // The local date, not UTC. If the time cannot be converted the buffer stays empty and so does
    // the result.
    if (localtime_r(&now, &local) != nullptr) std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

bool tile_plan_document(PlanDocument& plan, double overlap_mm, std::string& error) {
    // The tiling is stored before it is judged: after a refusal the plan holds the tiling that was
    // too large, while its steps keep their earlier wording.
    plan.tiling = best_tiling(plan.shape, piece_rooms(plan), *plan.paper, overlap_mm);
    if (plan_within_pages(plan.tiling)) {
        plan.figures.steps = plan_steps(plan);
        return true;
    }
    // A negative count stands for a number too large to give, so it is put into words instead of
    // being printed.
    const long long pages = plan_pages(plan.tiling);
    const std::string count = pages < 0 ? "over a million" : std::to_string(pages);
    error = "the plan would need " + count + " pages of " + plan.paper->title + " (at most " +
            std::to_string(PLAN_MOST_PAGES) + "): choose a larger --paper, or write an SVG "
            "(-o FILE.svg) for a plotter or a copy shop";
    return false;
}
