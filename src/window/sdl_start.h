// The window program's start: the checks that a display is there to show it.
#pragma once

#include <string>

// Starts SDL and creates the window, hidden until the first picture is shown. On
// failure `error` is one line that says what is missing and what provides it.
bool start_window(std::string& error);
