// A page of the PDF after its cover, drawn on a context in millimetres.
#pragma once

#include <cairo.h>

#include "plan/model/plan_document.h"

// The page of one tile as tile_sheet describes it, with the frame it is trimmed to.
void draw_tile(cairo_t* cr, const PlanDocument& plan, long long row, long long column);
