// A page of the PDF after its cover, drawn on a context in millimetres.
#pragma once

#include <cairo.h>

#include "plan/model/plan_document.h"
#include "plan/model/plan_kit_pages.h"

// What every tile shows alike, each drawn once into a recording that the PDF holds once
// for all the tiles: the margins' shared part (tile_margins_shared) in the sheet's
// millimetres, and the alignment cross around (0, 0). destroy_tile_recordings ends them.
struct TileRecordings {
    cairo_surface_t* margins;
    cairo_surface_t* cross;
};
TileRecordings record_tiles(const PlanDocument& plan);
void destroy_tile_recordings(TileRecordings& recordings);

// The page of one tile as tile_sheet describes it, with the frame it is trimmed to, and
// the recordings of what every tile shows alike.
void draw_tile(cairo_t* cr, const PlanDocument& plan, long long row, long long column,
               const TileRecordings& alike);

// A page of the kit after the tiles as build_page or fly_page describe it.
void draw_kit_page(cairo_t* cr, const KitPage& page);
