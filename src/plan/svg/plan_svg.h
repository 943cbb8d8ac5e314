// The plan's SVGs: the one sheet, each kind of line in a group of its own for a cutting
// machine or a vector editor to pick, and each tile of the tiled plan as the PDF shows it.
#pragma once

#include <string>

#include "plan/model/plan_document.h"
#include "plan/model/plan_kit_pages.h"
#include "plan/model/plan_one_sheet.h"

// The one-sheet SVG, drawn on the sheet that svg_sheet gives for the plan's shape.
std::string plan_svg(const PlanDocument& plan, const SvgSheet& sheet);

// The SVG of one tile of the tiled plan, at full size on its sheet (width and height in
// mm): all that the PDF's tile shows, from the same description (tile_sheet).
std::string tile_svg(const PlanDocument& plan, long long row, long long column);

// The SVG of a page of the kit after the tiles (build_page, fly_page), at full size on
// the tiling's sheet: all that the PDF's page shows, from the same description.
std::string kit_page_svg(const PlanDocument& plan, const KitPage& page);
