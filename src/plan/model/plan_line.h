// The line to buy and cut: the bridle from its two attachment points to the tow point,
// with a knot allowance at each end, and the tail.
#pragma once

#include "kite/dimensions.h"
#include "plan/model/plan_layout.h"

struct PlanLine {
    PlanPoint tow;            // the tow point as built, over the sail: its place on the spine
    double upper_leg, lower_leg; // from each attachment point to the tow point
    double knot;              // the allowance at each end
    double bridle;            // the bridle line to cut: both legs and a knot at each end
    double mark;              // the marks the tow ring is moved by, this far apart
    double tail;              // the tail's length
};

// The line of this kite, `knot` mm at each end.
PlanLine plan_line(const KiteDimensions& dimensions, const PlanShape& shape, double unit_mm,
                   double knot);
