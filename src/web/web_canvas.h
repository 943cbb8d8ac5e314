// The page's canvas: the picture as the window shows it at the canvas's size.
#pragma once

#include "host/host.h"

// Shows the picture where it differs from the one shown, or whole when none is shown yet.
void show_picture(const HostPicture& picture);

// The picture shown last, 640 x 350 pixels as R, G, B, A bytes (all black before the
// first); valid until the next call.
const uint32_t* last_picture_rgba();
