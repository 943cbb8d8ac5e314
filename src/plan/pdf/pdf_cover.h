// The PDF's first page, drawn on a context in millimetres.
#pragma once

#include <cairo.h>

#include "plan/model/plan_document.h"

// Page 1 as plan_cover describes it: the figures, the map of the pages, how to print
// and join them, and the bars and the day made; the page is not yet shown.
void draw_cover(cairo_t* cr, const PlanDocument& plan);
