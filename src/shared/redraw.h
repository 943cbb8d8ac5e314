// What a host must draw next, on top of the picture it showed last: the whole picture,
// or only the picture rows that changed since its last draw. The window and the page
// keep it here once; each draws into an output (the window's pixels, the canvas) of
// its own size.
#pragma once

#include "host/host.h"
#include "shared/picture_change.h"

// Takes over `picture` as the one shown: the rows it changed are due to be drawn, and
// the whole when it is the first picture or its palette changed.
void take_picture_to_draw(const HostPicture& picture);

// The output lost what was drawn on it (exposed, new pixels): the whole is due.
void redraw_whole();

// Whether anything is due to be drawn.
bool redraw_due();

// What to draw now on an output of `width` x `height`, counted as drawn: what is due,
// or the whole when the output has another size than at the last draw.
PictureRows take_redraw(int width, int height);

// Nothing could be drawn: what was due is dropped, and the next draw is whole.
void drop_redraw();

// Forgets every picture and draw, as before the first picture.
void forget_redraws();
