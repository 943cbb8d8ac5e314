// The picture a host showed last: kept to show it again (on expose, at a new size) and
// to tell which of its rows a new picture changed, so that only those are drawn again.
#pragma once

#include "host/host.h"

// Picture rows: the whole picture, or else the rows [top, bottom) (none when
// top >= bottom).
struct PictureRows {
    bool whole;
    int top, bottom;
};

// Takes over `picture` as the one shown, and gives the rows it changed: whole, with
// every row, when there was no picture before or the palette changed.
PictureRows take_picture_change(const HostPicture& picture);

// Whether a picture has been taken yet.
bool picture_taken();

// The picture taken last (all black before the first).
HostPicture taken_picture();

// Forgets the picture taken, as before the first: the next is the first again.
void forget_picture();
