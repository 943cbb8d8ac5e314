// An error that the X display reports (say the window was destroyed from outside).
#pragma once

// From here on such an error ends the program with one line on standard error and
// status 1, as a lost display does, instead of the display library's report of several
// lines. Does nothing when SDL drives no X11 display.
void install_display_error_ending();
