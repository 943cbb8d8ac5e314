// The pages of the tiled plan, each drawn on a context in millimetres.
#pragma once

#include <cairo.h>

#include <string>

#include "plan/plan_writers.h"

// Page 1: the figures, a small drawing of the kite with the pages over it, how to print
// and join them; the PDF writer ends it with the bars and the day made.
void draw_cover(cairo_t* cr, const PlanDocument& plan);

// The page of one tile as tile_sheet describes it, with the frame it is trimmed to.
void draw_tile(cairo_t* cr, const PlanDocument& plan, long long row, long long column);
