// The plan command's arguments, read and checked: everything a plan is made from, or
// the message that says what is wrong.
#pragma once

#include <string>

#include "kite/dimensions.h"
#include "plan/model/plan_units.h"

// The form a plan is made in: by the output's ending and the options that choose one.
enum class PlanForm {
    Table,        // no -o: the figures, what to buy and the steps on standard output
    Json,         // --json: the whole plan as JSON on standard output
    TiledPdf,     // -o FILE.pdf: a cover, the tiles to join and the kit's pages
    SheetPdf,     // -o FILE.pdf --sheet NAME: the whole plan on one sheet, for a copy shop
    ProjectorPdf, // -o FILE.pdf --projector: one full-size page to project onto cloth
    Svg,          // -o FILE.svg: the whole kite on one sheet (--laser: for a laser cutter)
    Dxf,          // -o FILE.dxf: the cut lines for cutting machines, in millimetres
};

struct PlanRequest {
    bool help, version;
    KiteDimensions dimensions;  // of the width, in its unit
    const PlanUnit* unit;
    const PlanPaper* paper;
    std::string output;         // empty: the table on standard output
    PlanForm form;
    std::string sheet;          // --sheet's name as typed ("a0", "roll:914mm", "900x1200mm")
    bool laser;                 // --laser: the SVG's cut lines as a laser cutter takes them
    bool light_ground;          // --light: the projector's dark lines on a light ground
    double line_mm;             // --line-width: the projector's lines, in mm
    const PlanUnit* line_unit;  // the unit it was given in
    bool line_default;          // not given: the unit system's default
    double hem_mm, overlap_mm;
    const PlanUnit* hem_unit;   // the unit the hem was given in
    double stock_mm, ferrule_mm;               // the spar stock bought, and its ferrule
    const PlanUnit *stock_unit, *ferrule_unit; // the units they were given in
    bool stock_default, ferrule_default;       // not given: the unit system's default
    double cloth_width_mm, knot_mm;            // the bolt's width, the bridle's knots
    const PlanUnit *cloth_unit, *knot_unit;    // the units they were given in
    bool cloth_default, knot_default;          // not given: the unit system's default
};

// What the options are when they are not given, each as it would be typed: the paper,
// the band neighbouring pages share, and the hem of a kite in a metric unit and in
// inches or feet.
constexpr const char* PLAN_DEFAULT_PAPER = "a4";
constexpr const char* PLAN_DEFAULT_OVERLAP = "1 cm";
constexpr const char* PLAN_DEFAULT_METRIC_HEM = "1 cm";
constexpr const char* PLAN_DEFAULT_INCH_HEM = "1/2 in";
// The spar stock and the ferrule that joins its lengths, likewise.
constexpr const char* PLAN_DEFAULT_METRIC_STOCK = "100 cm";
constexpr const char* PLAN_DEFAULT_INCH_STOCK = "48 in";
constexpr const char* PLAN_DEFAULT_METRIC_FERRULE = "10 cm";
constexpr const char* PLAN_DEFAULT_INCH_FERRULE = "4 in";
// The width of the bolt of sail cloth, and the bridle line's allowance for a knot at
// each end, likewise.
constexpr const char* PLAN_DEFAULT_METRIC_CLOTH = "150 cm";
constexpr const char* PLAN_DEFAULT_INCH_CLOTH = "60 in";
constexpr const char* PLAN_DEFAULT_METRIC_KNOT = "5 cm";
constexpr const char* PLAN_DEFAULT_INCH_KNOT = "2 in";
// The width of the projector's lines, likewise: thick enough to see on cloth.
constexpr const char* PLAN_DEFAULT_METRIC_LINE = "1 mm";
constexpr const char* PLAN_DEFAULT_INCH_LINE = "1/32 in";

// A length as the options take it ("1cm", "0.5 in", "3/8in", "1 1/2 in", or "12" in the
// kite's unit) in millimetres, or -1 when it is none; `unit` set to the unit it was
// given in.
double option_length_mm(std::string_view text, const PlanUnit& kite_unit, const PlanUnit*& unit);

// Reads the arguments after the command's name. False, with the message in `error`,
// when they do not make a plan.
bool read_plan_request(int argc, char** argv, PlanRequest& request, std::string& error);
