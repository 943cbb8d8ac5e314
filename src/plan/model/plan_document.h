// A plan as its writers take it: the kite at full size, its figures and its tiling, and
// the refusals that a plan of too many pages or too large a sheet meets. No drawing
// library, so that the page's plan is made by the same code as the command's.
#pragma once

#include <string>
#include <vector>

#include "plan/model/plan_cloth.h"
#include "plan/model/plan_figures.h"
#include "plan/model/plan_layout.h"
#include "plan/model/plan_line.h"
#include "plan/model/plan_patches.h"
#include "plan/model/plan_request.h"
#include "plan/model/plan_units.h"

// What the builder gave for the materials, or their defaults, in millimetres.
struct PlanMaterialsGiven {
    double stock, ferrule, cloth_width, knot;
    bool stock_default, ferrule_default, cloth_default, knot_default;
};

struct PlanDocument {
    const PlanUnit* unit;
    const PlanPaper* paper;
    KiteDimensions dimensions;      // as the program works them out, in the kite's unit
    PlanShape shape;
    PlanFigures figures;
    PlanSticks sticks;              // the spars to buy, in tenths of a millimetre
    std::vector<PlanPatch> patches; // the pieces cut besides the sail
    PlanCloth cloth;                // the sail and the patches on the bolt
    std::string cloth_unlaid;       // why the default bolt holds no layout, or empty
    PlanLine line;                  // the bridle and the tail
    PlanMaterialsGiven given;
    std::string bolt;               // the bolt's width as given: "150 cm"
    PlanTiling tiling;
    std::string version;            // the program's
    std::string made;               // "made 2026-12-25 by tessary-kite-plan 1.1"
    std::string day;                // the day it names: "2026-12-25", a PDF's only date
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

// The cover's line on the sheets: "A4 portrait, 7 pages: this cover, 4 tiles, how to
// build (page 6) and how to fly (page 7). Every
// length is in cm, worked out as the program works it out for a width of 30 cm."
std::string plan_pages_text(const PlanDocument& plan);

// The kite of the request at full size and its figures, untiled (its steps worded for
// any print of it); `made` names the day
// and the program's version: "made 2026-12-25 by tessary-kite-plan 1.1".
PlanDocument plan_document(const PlanRequest& request, const std::string& version,
                           const std::string& day);

// Today's date where the plan is made: "2026-12-25".
std::string plan_today();

// Tiles the plan over its paper, in the orientation that needs fewer pages, and words
// the figures' steps by its page names. False, with the refusal, when the plan would
// have more than PLAN_MOST_PAGES pages.
bool tile_plan_document(PlanDocument& plan, double overlap_mm, std::string& error);
