// The plan's two files: the tiled PDF and the one-sheet SVG, each made whole in memory so
// that the caller decides where the bytes go.
#pragma once

#include <cairo.h>

#include <string>

#include "plan/plan_figures.h"
#include "plan/plan_layout.h"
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

// The SVG's one sheet, in millimetres: its size, and where the kite's A stands on it.
struct SvgSheet {
    double width, height;
    PlanPoint a;
};
SvgSheet svg_sheet(const PlanShape& shape);
// An SVG's sides stay within 1 km, where its coordinates are still exact to 1/256 mm.
constexpr double PLAN_LARGEST_SHEET = 1e6;

// Each makes the whole file in `bytes`; false, with the reason in `error`, when cairo or
// qpdf failed.
bool write_plan_pdf(const PlanDocument& plan, std::string& bytes, std::string& error);
// The SVG is drawn on the sheet that svg_sheet gives for the plan's shape.
bool write_plan_svg(const PlanDocument& plan, const SvgSheet& sheet, std::string& bytes,
                    std::string& error);

// Asks for the PDF in `pdf` to be printed at actual size: its catalog's
// /ViewerPreferences get /PrintScaling /None and /PickTrayByPDFSize true. False, with the
// reason, when qpdf cannot read or write it.
bool ask_actual_size(std::string& pdf, std::string& error);
