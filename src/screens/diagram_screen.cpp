#include "screens/screens.h"
#include "text/text_output.h"

// Placeholder until the diagram is drawn: the results and the any-key line.
void draw_diagram_screen(const KiteDimensions& dimensions) {
    locate(23, 9);
    print_text("Tail length is ", PrintEnd::Stay);
    print_number(dimensions.tail, PrintEnd::Newline);
    tab_to(24);
    print_text(" ++++++++++++ Any key to continue ++++++++++++", PrintEnd::Stay);
}
