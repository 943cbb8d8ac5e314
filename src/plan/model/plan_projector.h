// The projector's page: the whole kite at full size on one page, to be projected onto
// the cloth and traced, under a calibration grid over the whole page by which the
// projector is squared and scaled. No tiles, bands or cover.
#pragma once

#include <string>
#include <vector>

#include "plan/model/plan_document.h"
#include "plan/model/plan_request.h"
#include "plan/model/plan_sheet.h"

// The narrowest and widest line the page is drawn with, in mm: thinner is lost in a
// projector's blur, thicker covers the cut line it is to mark.
constexpr double PROJECTOR_THINNEST_LINE = 0.1;
constexpr double PROJECTOR_THICKEST_LINE = 10;

// The refusal of a --line-width outside those, or empty; `quoted` is the width as typed,
// quoted.
std::string projector_line_refusal(double line_mm, const std::string& quoted);

// A line of the calibration grid, from one side of the page to the other.
struct GridLine {
    PlanPoint from, to;
    bool bold;
};

// The page as every writer of it takes it, in millimetres from its top left corner.
// Greys run from 0 (black) to 1 (white).
struct ProjectorSheet {
    bool inches;                   // the grid in inches, for a kite in inches or feet
    double width, height;          // whole multiples of the grid's bold step
    double step, bold_step;        // 50 and 100 mm, or 2 and 4 in for a kite in inches
    double ground, ink;            // the ground's grey, and the kite's and the text's
    double grid_grey, bold_grey;   // the grid's fine and bold lines
    double grid_width, bold_width; // likewise, their widths in mm: 0.3 and 0.6 of the
                                   // kite's, no thinner than the thinnest line
    double line_width;             // the kite's main lines (--line-width)
    PlanPoint a;                   // where the kite's A stands: a crossing of the grid
    KiteSheet kite;                // its lines and labels, on the page
    KiteSheet pieces;              // the pattern pieces beside the sail, likewise
    std::vector<SheetText> texts;  // the title and the scale's words
};

// The page for the request's ground and line width: the kite with A on a crossing of
// the grid and clear of the title's band, the page the least whole number of bold
// steps that holds it.
ProjectorSheet projector_sheet(const PlanDocument& plan, const PlanRequest& request);

// Every line of the page's grid, across and down, every step from the page's edge, each
// bold step's line bold, the page's sides among them. A writer takes it once it knows
// it can write a page of that size: a page kilometres wide has millions of lines.
std::vector<GridLine> projector_grid(const ProjectorSheet& sheet);

// A line of this kind as the projector draws it: the plan's own style (line_style), its
// main lines (the cut line, the finished edge, the marks) `line_width` wide, each of
// the others as much wider than in print as the cut line is; its dashes scaled likewise,
// but never shorter than the print's nor longer than twice them.
LineStyle projector_line_style(SheetLine kind, double line_width);

// The page's size as its summary and its scale's words give it: "1100 × 1400 mm", or
// "44 × 56 in" for a grid in inches.
std::string projector_size_text(const ProjectorSheet& sheet);
