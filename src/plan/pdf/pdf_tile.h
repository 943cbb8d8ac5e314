// A page of the PDF after its cover, drawn on a context in millimetres.
#pragma once

#include <cairo.h>

#include "plan/model/plan_document.h"
#include "plan/model/plan_kit_pages.h"

// The page of one tile as tile_sheet describes it, with the frame it is trimmed to.
void draw_tile(cairo_t* cr, const PlanDocument& plan, long long row, long long column);

// A page of the kit after the tiles as build_page or fly_page describe it.
void draw_kit_page(cairo_t* cr, const KitPage& page);
