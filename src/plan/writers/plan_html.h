// The cover as the page shows and prints it: HTML, with the map of the pages as SVG.
#pragma once

#include <string>

#include "plan/model/plan_document.h"

// The cover as HTML for a sheet of the plan's paper: the title, the sheets, the figures
// and the cutting list, what to buy (the sticks drawn to scale, and the buying lines, as
// the PDF's page of them has them), the notice, how to print and join, and the map.
std::string cover_html(const PlanDocument& plan);

// The map of the pages as SVG, as the PDF's cover draws it: every tile of the grid with
// its page number and place, or "left out", and over them the kite's finished edge,
// small and lettered.
std::string pages_map_svg(const PlanDocument& plan);
