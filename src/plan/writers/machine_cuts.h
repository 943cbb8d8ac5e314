// The one sheet's cut lines as a cutting machine takes them: each closed and whole, the
// inner ones (the port, the ring's hole) first, since a machine cuts in the order it
// reads and a hole cut after its outline is cut in a loose piece.
#pragma once

#include <vector>

#include "plan/model/plan_sheet.h"

// A cut line: a closed polygon, or a circle when it has no points.
struct MachineCut {
    std::vector<PlanPoint> points;
    PlanPoint centre;
    double radius;
    bool inner; // inside another cut line
};

// The cut lines (SheetLine::Cut) of the sheets, the inner ones first, each part in the
// sheets' order. Every cut line of the sheet is closed: an open one is taken as closed.
std::vector<MachineCut> machine_cuts(const std::vector<const KiteSheet*>& sheets);

// The box around the lines.
PlanBox cuts_box(const std::vector<MachineCut>& cuts);
