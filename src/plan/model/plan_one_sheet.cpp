#include "plan/model/plan_one_sheet.h"

#include <algorithm>

namespace {

// Around the cut line: the corner letters' room and a margin; under it, the bars.
constexpr double SVG_MARGIN = PLAN_LETTER_ROOM + 5;
constexpr double SVG_TITLE = 10;
constexpr double SVG_BARS = 20;
constexpr double SVG_LEAST_WIDTH = 130; // the 4 in bar and its label

} // namespace

SvgSheet svg_sheet(const PlanShape& shape) {
    const PlanBox cloth = cloth_box(shape);
    const double width = std::max(SVG_LEAST_WIDTH, cloth.width + 2 * SVG_MARGIN);
    // The cloth centred across the sheet, under the title.
    return {width, SVG_TITLE + cloth.height + 2 * SVG_MARGIN + SVG_BARS,
            {width / 2 - (cloth.x + cloth.width / 2), SVG_TITLE + SVG_MARGIN - cloth.y}};
}

bool svg_sheet_fits(const SvgSheet& sheet, std::string& error) {
    if (sheet.width <= PLAN_LARGEST_SHEET && sheet.height <= PLAN_LARGEST_SHEET) return true;
    error = "the kite is too large for one sheet: an SVG's sides stay within " +
            std::to_string(int(PLAN_LARGEST_SHEET / 1000000)) + " km";
    return false;
}

OneSheet one_sheet(const PlanDocument& plan, const SvgSheet& sheet) {
    const PlanPoint a = sheet.a;
    const PlanBox whole{-a.x, -a.y, sheet.width, sheet.height};
    const PlanBox room{-a.x, SVG_TITLE - a.y, sheet.width, sheet.height - SVG_TITLE - SVG_BARS};
    const std::string title = plan.figures.title + " at full size";
    OneSheet one{title, kite_sheet(plan.shape, plan.figures, whole, room),
                 sheet_text({5, 5}, title, 4, true), {}};
    add_calibration_bars(one.bars, 5, sheet.height - SVG_BARS + 3);
    return one;
}
