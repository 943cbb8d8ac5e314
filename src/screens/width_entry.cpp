#include "screens/screens.h"
#include "text/keyboard.h"
#include "text/text_output.h"

float ask_width() {
    for (;;) {
        locate(22, 20);
        print_text("TESSARY  KITE  (diamond shape)", PrintEnd::Newline);
        float width = input_number("                    Width of Kite");
        if (width != 0.0f)
            return width;
    }
}
