#include "display/draw.h"
#include "screens/screen_style.h"
#include "screens/screens.h"
#include "text/line_input.h"
#include "text/text_output.h"

float ask_width() {
    for (;;) {
        locate(22, 20);
        print_text("TESSARY  KITE  (diamond shape)", PrintEnd::Newline);
        // Underlines the prompt row, columns 19-51, one pixel line below it.
        fill_box(150, 323, 400, 324, RED);
        float width = input_number("                    Width of Kite");
        if (width != 0.0f)
            return width;
    }
}
