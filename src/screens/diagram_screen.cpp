// The dimension diagram: the kite face-on, its corners lettered A to E, and the results.
#include "display/draw.h"
#include "screens/outline.h"
#include "screens/screen_style.h"
#include "screens/screens.h"
#include "text/text_output.h"

// A label and the number after it, from row, column.
static void print_result(int row, int column, const char* label, float value) {
    locate(row, column);
    print_text(label, PrintEnd::Stay);
    print_number(value, PrintEnd::Newline);
}

static void print_letter(int row, int column, const char* letter) {
    locate(row, column);
    print_text(letter, PrintEnd::Newline);
}

void draw_diagram_screen(const KiteDimensions& dimensions) {
    draw_ellipse(290, 164, 30, OUTLINE_ATTRIBUTE, ASPECT_0_7); // the port
    draw_outline_run(6);                                       // spar, spine, four edges
    print_letter(3, 37, "A");
    print_letter(8, 37, "B"); // its cell cuts the spar and the spine where they cross
    print_letter(18, 37, "C");
    print_letter(8, 14, "D");
    print_letter(8, 60, "E");
    print_result(15, 54, "A - B = ", dimensions.ab);
    print_result(16, 54, "B - C = ", dimensions.bc);
    print_result(17, 54, "D - E = ", dimensions.width);
    print_result(19, 49, "Spine  A - C = ", dimensions.ac);
    print_result(20, 49, "Spare  D - E = ", dimensions.width);
    locate(21, 9);
    print_text("Port centre is ", PrintEnd::Stay);
    print_number(dimensions.bc, PrintEnd::Stay);
    print_text(" from  'A'", PrintEnd::Newline);
    print_result(22, 9, "Diameter of Port is : ", dimensions.ab);
    print_result(23, 9, "Tail length is ", dimensions.tail);
    tab_to(24);
    print_text(" ++++++++++++ Any key to continue ++++++++++++", PrintEnd::Stay);
}
