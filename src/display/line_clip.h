// Clipping of a line's two ends to the screen, with the rounding and the range rule of
// the line drawing.
#pragma once

#include "display/surface.h"

// Moves the ends of the line p-q onto SCREEN_AREA one edge at a time (left, right, top,
// bottom), each new coordinate rounded half away from zero. False when nothing of the
// line is left. Fails with "Overflow" when a division of the computation is out of range.
bool clip_line(ScreenPoint& p, ScreenPoint& q);
