// The one sheet's cut lines as a cutting machine takes them: each closed and whole, the
// inner ones (the port, the ring's hole) first, since a machine cuts in the order it
// reads and a hole cut after its outline is cut in a loose piece.
#pragma once

#include <string>
#include <vector>

#include "plan/model/plan_sheet.h"

// A cut line: a closed polygon, or a circle when it has no points.
struct MachineCut {
    std::vector<PlanPoint> points;
    PlanPoint centre;
    double radius;
    bool inner; // inside another cut line
};

// The cut lines of the sheets (Cut, and CutEdge where there is no hem), the inner ones
// first, each part in the sheets' order. Every cut line of the sheet is closed: an open one is taken as closed.
std::vector<MachineCut> machine_cuts(const std::vector<const KiteSheet*>& sheets);

// The box around the lines.
PlanBox cuts_box(const std::vector<MachineCut>& cuts);

// The mats of common cutters, 12 × 12 in and 12 × 24 in, in mm.
constexpr double CUTTER_MAT_SIDE = 304.8;
constexpr double CUTTER_LONG_MAT = 609.6;

// The warning for a sheet of this size (mm) that a 12 × 12 in mat does not hold, saying
// whether a 12 × 24 in one does, either way round; empty when the small mat holds it.
std::string cutter_mat_warning(double width, double height);
