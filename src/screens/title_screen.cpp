#include "screens/screens.h"
#include "text/text_output.h"

// Placeholder until the title screen is drawn: leaves the cursor where the width
// prompt begins.
void draw_title_screen() { locate(22, 1); }
