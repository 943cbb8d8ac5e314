/*
 * Gathers the closed cut lines from the sheets' paths and circles, marks those that lie within
 * another, and moves them to the front of the list. Such a list can then be measured for its
 * bounding box, and a sheet's size tested against two mats to word a warning. A cut with no points
 * is a circle, so the helpers test for that before they read a corner.
 */
#include "plan/writers/machine_cuts.h"

#include <algorithm>
#include <cmath>

#include "plan/model/plan_patches.h"
#include "plan/model/plan_units.h"

namespace {

// A cut line, or a cut on the finished edge (no hem): what a machine cuts.
bool cuts_cloth(SheetLine kind) { return kind == SheetLine::Cut || kind == SheetLine::CutEdge; }

bool inside(PlanPoint p, const MachineCut& cut) {
    if (cut.points.empty()) return std::hypot(p.x - cut.centre.x, p.y - cut.centre.y) < cut.radius;
    return inside_outline(p, cut.points);
}

// A point on the cut line: the first corner, or the circle's rightmost point.
PlanPoint on_line(const MachineCut& cut) {
    return cut.points.empty() ? PlanPoint{cut.centre.x + cut.radius, cut.centre.y} : cut.points[0];
}

bool fits_mat(double width, double height, double mat_width, double mat_height) {
    // A 500 × 300 sheet fails the first test on a 304.8 × 609.6 mat but passes the second, turned
    // a quarter.
    return (width <= mat_width && height <= mat_height) || (width <= mat_height && height <= mat_width);
}

} // namespace

std::vector<MachineCut> machine_cuts(const std::vector<const KiteSheet*>& sheets) {
    std::vector<MachineCut> cuts;
    for (const KiteSheet* sheet : sheets) {
        for (const SheetPath& path : sheet->paths) {
            if (cuts_cloth(path.kind)) cuts.push_back({path.points, {0, 0}, 0, false});
        }
        for (const SheetCircle& c : sheet->circles) {
            if (cuts_cloth(c.kind)) cuts.push_back({{}, c.centre, c.radius, false});
        }
    }
    for (MachineCut& cut : cuts) {
        // One point stands for the whole line, which holds only while cut lines do not cross.
        cut.inner = std::any_of(cuts.begin(), cuts.end(), [&](const MachineCut& other) {
            return &other != &cut && inside(on_line(cut), other);
        });
    }
    // The flags must all be set before anything moves, since the search above tells a cut from
    // itself by its address.
    std::stable_partition(cuts.begin(), cuts.end(), [](const MachineCut& c) { return c.inner; });
    return cuts;
}

PlanBox cuts_box(const std::vector<MachineCut>& cuts) {
    // The first point replaces all four infinities; with no cuts they remain, and the box is not
    // finite.
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    auto take = [&](double x, double y) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    };
    for (const MachineCut& cut : cuts) {
        for (PlanPoint p : cut.points) take(p.x, p.y);
        if (cut.points.empty()) {
            take(cut.centre.x - cut.radius, cut.centre.y - cut.radius);
            take(cut.centre.x + cut.radius, cut.centre.y + cut.radius);
        }
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

std::string cutter_mat_warning(double width, double height) {
    if (fits_mat(width, height, CUTTER_MAT_SIDE, CUTTER_MAT_SIDE)) return "";
    const std::string size = "the sheet, " + millimetre_text(width) + " × " + millimetre_text(height);
    if (fits_mat(width, height, CUTTER_MAT_SIDE, CUTTER_LONG_MAT))
        return size + ", is larger than a 12 × 12 in cutter mat; it fits a 12 × 24 in one";
    return size + ", is larger than a 12 × 12 in and a 12 × 24 in cutter mat: "
           "cut it on a larger bed, or in parts";
}
