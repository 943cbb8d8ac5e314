// The program's window on the desktop: the host of host.h, its window and its events.
#pragma once

#include <string>

// Creates the window, hidden until the first picture is shown. On failure `error` is
// one line that says why and what provides it.
bool open_window(std::string& error);
