// The one-sheet plan: the whole kite at full size on one sheet, for a cutting machine,
// a plotter or a copy shop, in millimetres.
#pragma once

#include <string>

#include "plan/model/plan_document.h"
#include "plan/model/plan_sheet.h"

// The box, in the kite's millimetres from A, that the whole kite takes on one sheet: its
// cut line with room for the corner letters, and the pattern pieces beside it.
PlanBox kite_drawing_box(const PlanDocument& plan);

// The SVG's one sheet, in millimetres: its size, and where the kite's A stands on it;
// it holds the sail and the pattern pieces beside it (place_pieces).
struct SvgSheet {
    double width, height;
    PlanPoint a;
};
SvgSheet svg_sheet(const PlanDocument& plan);
// The laser cutter's sheet: the one sheet with room under the drawing, above the bars,
// for the test square.
SvgSheet laser_sheet(const PlanDocument& plan);

// The test square on the laser's sheet, 100 mm a side, at its left under the drawing:
// cut first, it checks the cutter's scale before the cloth.
PlanBox laser_test_square(const SvgSheet& sheet);

// An SVG's sides stay within 1 km, where its coordinates are still exact to 1/256 mm.
constexpr double PLAN_LARGEST_SHEET = 1e6;

// False, with the refusal, when the sheet's sides pass PLAN_LARGEST_SHEET.
bool svg_sheet_fits(const SvgSheet& sheet, std::string& error);

// The one sheet as every writer of it takes it: its title, the kite at full size (from
// the sheet's A) and the pattern pieces beside it, with their labels placed within the
// room left by the title and the bars; the title at the top, under the kite the 100 mm
// and 4 in bars with their labels, and left of it, from under the title down, the upright
// bar 100 mm high (the sheet is at least as high as the three).
struct OneSheet {
    std::string title;
    KiteSheet kite;
    KiteSheet pieces; // the pattern pieces beside the sail
    SheetText title_text;
    PageMargins bars;
};
OneSheet one_sheet(const PlanDocument& plan, const SvgSheet& sheet);
