// The page's canvas: the picture as the window shows it at the canvas's size.
#pragma once

#include "host/host.h"

// Shows the screen's picture where it differs from the one shown, or whole when none is
// shown yet, and tells the page where the picture and the text cursor's row stand.
void show_picture(const HostScreen& screen);
