/*
 * Solves each bridle leg as a right triangle standing on the sail, then adds up the line to cut.
 */
#include "plan/model/plan_line.h"

#include <cmath>

PlanLine plan_line(const KiteDimensions& k, const PlanShape& shape, double unit_mm,
                   double knot) {
    PlanLine line{};
    line.tow = shape.b;
    line.tow_height = double(k.ab) * unit_mm;
    // Only y enters the run, so a 30 mm run under a 40 mm height gives 50 mm.
    line.upper_leg = std::hypot(shape.b.y - shape.upper_bridle.y, line.tow_height);
    line.lower_leg = std::hypot(shape.lower_bridle.y - shape.b.y, line.tow_height);
    line.knot = knot;
    line.bridle = line.upper_leg + line.lower_leg + 2 * knot;
    line.mark = line.tow_height / PLAN_MARKS_PER_HEIGHT;
    line.tail = double(k.tail) * unit_mm;
    return line;
}
