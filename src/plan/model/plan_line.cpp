#include "plan/model/plan_line.h"

#include <cmath>

// The tow point stands the bridle triangle's height (A-B) over the spar crossing B, as
// the bridle screen draws it; each leg runs to it from its attachment point.
PlanLine plan_line(const KiteDimensions& k, const PlanShape& shape, double unit_mm,
                   double knot) {
    PlanLine line{};
    line.tow = shape.b;
    const double height = double(k.ab) * unit_mm;
    line.upper_leg = std::hypot(shape.b.y - shape.upper_bridle.y, height);
    line.lower_leg = std::hypot(shape.lower_bridle.y - shape.b.y, height);
    line.knot = knot;
    line.bridle = line.upper_leg + line.lower_leg + 2 * knot;
    line.mark = height / 10;
    line.tail = double(k.tail) * unit_mm;
    return line;
}
