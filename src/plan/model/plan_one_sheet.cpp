#include "plan/model/plan_one_sheet.h"

#include <algorithm>

namespace {

// Around the cut line: the corner letters' room and a margin; under it, the bars.
constexpr double SVG_MARGIN = PLAN_LETTER_ROOM + 5;
constexpr double SVG_TITLE = 10;
constexpr double SVG_BARS = 20;
constexpr double SVG_LEAST_WIDTH = 130; // the 4 in bar and its label
constexpr double SVG_PIECE_MARGIN = 5;  // right of and under the pieces
// Left of the drawing, the upright bar (2 mm wide, its label left of it) under the title.
constexpr double SVG_UPRIGHT_ROOM = 10;
constexpr PlanBox SVG_UPRIGHT_BAR{7, SVG_TITLE, 2, 100};
constexpr double SVG_LEAST_HEIGHT = SVG_TITLE + 100 + SVG_BARS;
constexpr double TEST_SQUARE = 100;
constexpr double TEST_SQUARE_GAP = 5;   // around the test square

} // namespace

PlanBox kite_drawing_box(const PlanDocument& plan) {
    const PlanBox cloth = cloth_box(plan.shape);
    double x0 = cloth.x - SVG_MARGIN, y0 = cloth.y - SVG_MARGIN;
    double x1 = cloth.x + cloth.width + SVG_MARGIN, y1 = cloth.y + cloth.height + SVG_MARGIN;
    for (const PlanBox& room : piece_rooms(plan)) {
        x1 = std::max(x1, room.x + room.width + SVG_PIECE_MARGIN);
        y1 = std::max(y1, room.y + room.height + SVG_PIECE_MARGIN);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

SvgSheet svg_sheet(const PlanDocument& plan) {
    const PlanBox box = kite_drawing_box(plan);
    const double x0 = box.x, y0 = box.y, x1 = box.x + box.width, y1 = box.y + box.height;
    const double width = std::max(SVG_LEAST_WIDTH, SVG_UPRIGHT_ROOM + x1 - x0);
    // The drawing centred across the sheet right of the upright bar, under the title.
    return {width, std::max(SVG_LEAST_HEIGHT, SVG_TITLE + (y1 - y0) + SVG_BARS),
            {SVG_UPRIGHT_ROOM + (width - SVG_UPRIGHT_ROOM) / 2 - (x0 + x1) / 2, SVG_TITLE - y0}};
}

SvgSheet laser_sheet(const PlanDocument& plan) {
    SvgSheet sheet = svg_sheet(plan);
    sheet.height += TEST_SQUARE + 2 * TEST_SQUARE_GAP;
    return sheet;
}

PlanBox laser_test_square(const SvgSheet& sheet) {
    return {TEST_SQUARE_GAP, sheet.height - SVG_BARS - TEST_SQUARE_GAP - TEST_SQUARE,
            TEST_SQUARE, TEST_SQUARE};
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
    const PlanBox room{SVG_UPRIGHT_ROOM - a.x, SVG_TITLE - a.y, sheet.width - SVG_UPRIGHT_ROOM,
                       sheet.height - SVG_TITLE - SVG_BARS};
    const std::string title = plan.figures.title + " at full size";
    OneSheet one{title, kite_sheet(plan.shape, plan.figures, whole, room, piece_rooms(plan)), {},
                 sheet_text({5, 5}, title, 4, true), {}};
    one.pieces = pieces_sheet(plan, whole, room, one.kite.texts);
    add_calibration_bars(one.bars, 5, sheet.height - SVG_BARS + 3);
    add_upright_bar(one.bars, SVG_UPRIGHT_BAR);
    return one;
}
