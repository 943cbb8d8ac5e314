#include "screens/screens.h"
#include "text/text_output.h"

// Placeholder until the bridle screen is drawn: the final choice's prompt.
void draw_bridle_screen(const KiteDimensions&) {
    locate(23, 20);
    print_text(" Enter ( R ) for re-run or ( E ) to End", PrintEnd::Newline);
}
