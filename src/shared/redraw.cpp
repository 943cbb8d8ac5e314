#include "shared/redraw.h"

#include <algorithm>

static bool whole_due;
static int due_top = PICTURE_HEIGHT, due_bottom = 0;
static int drawn_width, drawn_height; // the output's size at the last draw

void take_picture_to_draw(const HostPicture& picture) {
    const PictureRows change = take_picture_change(picture);
    if (change.whole) whole_due = true;
    if (change.top == change.bottom) return;
    due_top = std::min(due_top, change.top);
    due_bottom = std::max(due_bottom, change.bottom);
}

void redraw_whole() { whole_due = true; }

bool redraw_due() { return whole_due || due_top < due_bottom; }

PictureRows take_redraw(int width, int height) {
    const bool resized = width != drawn_width || height != drawn_height;
    const PictureRows due{whole_due || resized, due_top, due_bottom};
    whole_due = false;
    due_top = PICTURE_HEIGHT;
    due_bottom = 0;
    drawn_width = width;
    drawn_height = height;
    return due;
}

// Counted as drawn at no size, so that the next draw, at the output's size, is whole.
void drop_redraw() { take_redraw(0, 0); }

void forget_redraws() {
    forget_picture();
    drop_redraw();
}
