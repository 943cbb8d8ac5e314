// The pages of the tiled plan, each drawn on a context in millimetres, above the
// calibration bars that the PDF writer puts under every page.
#pragma once

#include <cairo.h>

#include <string>

#include "plan/plan_writers.h"

// Page 1: the figures, a small drawing of the kite with the pages over it, how to print
// and join them.
void draw_cover(cairo_t* cr, const PlanDocument& plan);

// The page of one tile: its part of the kite at full size, its label and its neighbours',
// the shared bands with their crosses.
void draw_tile(cairo_t* cr, const PlanDocument& plan, long long row, long long column);
