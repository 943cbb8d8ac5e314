// The line to buy and cut: the bridle from its two attachment points to the tow point,
// with a knot allowance at each end, and the tail.
#pragma once

#include "kite/dimensions.h"
#include "plan/model/plan_layout.h"

struct PlanLine {
    PlanPoint tow;               // the tow point as built: its place over the sail, at B
    double tow_height;           // how far it stands off the sail: the triangle's height A-B
    double upper_leg, lower_leg; // from each attachment point to the tow point
    double knot;                 // the allowance at each end
    double bridle;               // the bridle line to cut: both legs and a knot at each end
    double mark;                 // the marks the tow ring is moved by, this far apart
    double tail;                 // the tail's length
};

// The marks along the bridle that the ring is moved by are a tenth of the triangle's
// height A-B apart, so that a move is the same share of any kite.
constexpr double PLAN_MARKS_PER_HEIGHT = 10;

// The line of this kite in its unit `unit_mm` long, `knot` mm at each end of the bridle:
// one line from the upper attachment point (the bridle offset below A) to the lower (the
// offset above C), through a ring at the tow point, which stands the triangle's height
// over the spar crossing B, as the bridle screen draws it.
PlanLine plan_line(const KiteDimensions& dimensions, const PlanShape& shape, double unit_mm,
                   double knot);
