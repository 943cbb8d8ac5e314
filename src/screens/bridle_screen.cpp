// The bridle screen: the kite with coloured panels, the bridle, three callout balloons
// with the bridle measures, the flying notes and the final choice's prompt.
#include <array>

#include "display/draw.h"
#include "screens/outline.h"
#include "screens/screen_style.h"
#include "screens/screens.h"
#include "text/text_output.h"

// clang-format off
// One seed per sail panel, or per piece of one that the bridle, the pointers or the
// port cut off.
constexpr std::array<ScreenPoint, 8> BridlePanelSeeds = {{
    {214,  94}, // upper left, A-D-B
    {334,  94}, // upper right, outside the bridle legs
    {338, 120}, // lower right, between the lower leg and the apex pointer, round the port
    {219, 120}, // lower left, above the lower pointer, round the port
    {304, 117}, // lower right, between spine, spar, lower leg and the top of the port
    {305,  93}, // upper right, between spine, upper leg, lower leg and spar
    {395, 108}, // lower right, the corner at E beyond the apex pointer
    {281, 191}, // lower left, the corner at C below the lower pointer and the port
}};
// clang-format on

// Paints the area around the seed up to the grey outlines.
static void fill_inside(int x, int y, int paint) { flood_fill(x, y, paint, OUTLINE_ATTRIBUTE); }

// The two legs and the top balloon with its pointer, filled, then the top labels.
static void draw_top_callout(const KiteDimensions& dimensions) {
    draw_outline_run(10);
    draw_ellipse(399, 49, 28, OUTLINE_ATTRIBUTE, ASPECT_0_5);
    fill_inside(296, 83, YELLOW);     // upper bridle leg
    fill_inside(319, 113, YELLOW);    // lower bridle leg
    fill_inside(383, 49, LIGHT_CYAN); // top balloon
    fill_inside(367, 54, LIGHT_CYAN); // top pointer, cut off from the balloon by its outline
    locate(4, 55);
    print_text("From top of kite", PrintEnd::Newline);
    locate(4, 49);
    print_number(bridle_offset(dimensions), PrintEnd::Newline); // a long value covers the label
    locate(3, 20);
    print_text("Bridle Attachment", PrintEnd::Newline);
}

// The lower and right balloons with their pointers, filled, and the heading's red bar.
static void draw_side_callouts() {
    draw_outline_run(4);
    draw_ellipse(200, 216, 28, OUTLINE_ATTRIBUTE, ASPECT_0_6);
    draw_ellipse(428, 133, 20, OUTLINE_ATTRIBUTE, ASPECT_0_7);
    fill_inside(190, 216, LIGHT_CYAN); // lower balloon
    fill_inside(225, 205, LIGHT_CYAN); // lower pointer
    fill_inside(412, 133, LIGHT_RED);  // right balloon
    fill_inside(407, 126, LIGHT_RED);  // apex pointer, from its wide end
    fill_inside(356, 105, LIGHT_RED);  // apex pointer, the pixels near its tip the first misses
    fill_box(132, 45, 298, 47, RED);
}

static void print_side_labels(const KiteDimensions& dimensions) {
    locate(15, 8);
    print_text("From bottom", PrintEnd::Newline);
    locate(16, 8);
    print_text("of kite ----->", PrintEnd::Stay);
    locate(16, 24);
    print_number(bridle_offset(dimensions), PrintEnd::Newline);
    locate(9, 60);
    print_text("The high of triangle", PrintEnd::Newline);
    locate(10, 60);
    print_text("From kite surface.", PrintEnd::Newline);
    locate(10, 53);
    print_number(dimensions.ab, PrintEnd::Stay);
}

static void print_flying_notes() {
    locate(18, 4);
    print_text("Holding the bridle at the triangle point  attach a small ring from a ring-",
               PrintEnd::Stay);
    locate(19, 4);
    print_text("top drink can. The line to fly the kite is tied to this ring.", PrintEnd::Stay);
    locate(20, 4);
    print_text("The indicated angle is only a starting point. The best method is to find out",
               PrintEnd::Stay);
    // Row 20 is full to column 79, so this line starts row 21 by itself.
    print_text("   by trial and error, moving the ring up and down the bridle.", PrintEnd::Stay);
}

// The port and the kite, drawn last so that their lines cross the pointers; then the
// sail panels, which fill only what is still background.
static void draw_kite_panels() {
    draw_ellipse(290, 164, 30, OUTLINE_ATTRIBUTE, ASPECT_0_7);
    draw_outline_run(6);
    for (ScreenPoint seed : BridlePanelSeeds)
        fill_inside(seed.x, seed.y, LIGHT_MAGENTA);
}

void draw_bridle_screen(const KiteDimensions& dimensions) {
    draw_top_callout(dimensions);
    draw_side_callouts();
    print_side_labels(dimensions);
    print_flying_notes();
    draw_kite_panels();
    locate(23, 20);
    print_text(" Enter ( R ) for re-run or ( E ) to End", PrintEnd::Newline);
}
