// A plan as its writers take it: the kite at full size, its figures and its tiling, and
// the refusals that a plan of too many pages or too large a sheet meets. No drawing
// library, so that the page's plan is made by the same code as the command's.
#pragma once

#include <string>
#include <vector>

#include "plan/plan_figures.h"
#include "plan/plan_layout.h"
#include "plan/plan_request.h"
#include "plan/plan_units.h"

struct PlanDocument {
    const PlanUnit* unit;
    const PlanPaper* paper;
    PlanShape shape;
    PlanFigures figures;
    PlanTiling tiling;
    std::string version;            // the program's
    std::string made;               // "made 2026-12-25 by tessary-kite-plan 1.1"
};

// The PDF's title, on its cover and in its metadata: "Tessary Kite, spar 30 cm: building
// plan".
std::string plan_pdf_title(const PlanDocument& plan);

// The sheets the PDF is printed on, as its cover and the command name them: "A4 portrait".
std::string plan_sheets_text(const PlanDocument& plan);

// A step of how to print, join and cut, as the cover gives it.
struct PlanInstruction {
    const char* heading;
    std::string body;
};

// How to print, join and cut, as the plan's options draw it: shaded bands and crosses
// only where pages overlap, a dashed cut line only where there is a hem.
std::vector<PlanInstruction> plan_instructions(const PlanDocument& plan);

// The cover's line on the sheets: "A4 portrait, 5 pages: this cover and 4 tiles. Every
// length is in cm, worked out as the program works it out for a width of 30 cm."
std::string plan_pages_text(const PlanDocument& plan);

// The kite of the request at full size and its figures, untiled; `made` names the day
// and the program's version: "made 2026-12-25 by tessary-kite-plan 1.1".
PlanDocument plan_document(const PlanRequest& request, const std::string& version,
                           const std::string& day);

// Today's date where the plan is made: "2026-12-25".
std::string plan_today();

// Tiles the plan over its paper, in the orientation that needs fewer pages. False, with
// the refusal, when the plan would have more than PLAN_MOST_PAGES pages.
bool tile_plan_document(PlanDocument& plan, double overlap_mm, std::string& error);

// The SVG's one sheet, in millimetres: its size, and where the kite's A stands on it.
struct SvgSheet {
    double width, height;
    PlanPoint a;
};
SvgSheet svg_sheet(const PlanShape& shape);
// An SVG's sides stay within 1 km, where its coordinates are still exact to 1/256 mm.
constexpr double PLAN_LARGEST_SHEET = 1e6;

// False, with the refusal, when the sheet's sides pass PLAN_LARGEST_SHEET.
bool svg_sheet_fits(const SvgSheet& sheet, std::string& error);

// The one-sheet SVG, drawn on the sheet that svg_sheet gives for the plan's shape.
std::string plan_svg(const PlanDocument& plan, const SvgSheet& sheet);

// The SVG of one tile of the tiled plan, at full size on its sheet (width and height in
// mm): all that the PDF's tile shows, from the same description (tile_sheet).
std::string tile_svg(const PlanDocument& plan, long long row, long long column);

// The cover as HTML for a sheet of the plan's paper: the title, the sheets, the figures
// and the cutting list, the notice, how to print and join, and the map of the pages.
std::string cover_html(const PlanDocument& plan);

// The map of the pages as SVG, as the PDF's cover draws it: every tile of the grid with
// its page number and place, or "left out", and over them the kite's finished edge,
// small and lettered.
std::string pages_map_svg(const PlanDocument& plan);
