// The plan's SVGs: the one sheet, each kind of line in a group of its own for a cutting
// machine or a vector editor to pick, and each tile of the tiled plan as the PDF shows it.
#pragma once

#include <string>

#include "plan/model/plan_document.h"
#include "plan/model/plan_kit_pages.h"
#include "plan/model/plan_one_sheet.h"

// The one-sheet SVG, drawn on the sheet that svg_sheet gives for the plan's shape.
std::string plan_svg(const PlanDocument& plan, const SvgSheet& sheet);

// The one sheet for a laser cutter, drawn on laser_sheet: first what is engraved, in
// black (the finished edges, the marks, the text, the bars), then what is cut, pure red
// hairlines: the test square, then the cut lines, the inner ones first.
std::string laser_svg(const PlanDocument& plan, const SvgSheet& sheet);

// The SVG of one tile of the tiled plan, at full size on its sheet (width and height in
// mm): all that the PDF's tile shows, from the same description (tile_sheet).
std::string tile_svg(const PlanDocument& plan, long long row, long long column);

// The SVG of a page of the kit (kit_pages: what to buy, how to build, how to fly), at
// full size on its sheet: all that the PDF's page shows, from the same description.
std::string kit_page_svg(const PlanDocument& plan, const KitPage& page);

// A drawing of the plan's pages (the sticks, the cloth) as an SVG to set in HTML, showing
// `view` in millimetres: each line in its kind's look, the text as text.
std::string drawing_svg(const KiteSheet& drawing, const PlanBox& view);
