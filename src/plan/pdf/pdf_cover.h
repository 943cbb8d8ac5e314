// The PDF's first page, drawn on a context in millimetres.
#pragma once

#include <cairo.h>

#include "plan/model/plan_document.h"

// Page 1: the figures, a small drawing of the kite with the pages over it, how to print
// and join them; the PDF writer ends it with the bars and the day made.
void draw_cover(cairo_t* cr, const PlanDocument& plan);
