// The pages of the kit after the tiles, as plain data in the page's millimetres: what to
// buy (the sticks drawn to scale with their cuts, the buying lines, the cloth laid out on
// the bolt to scale), how to build (the pattern pieces, the numbered steps) and how to fly
// (the bridle from the side, the marks to move the tow ring by, the numbered notes). The
// PDF and the SVGs draw them; every text run is measured by text_size and placed within
// the page.
#pragma once

#include <string>
#include <vector>

#include "plan/model/plan_document.h"
#include "plan/model/plan_sheet.h"

// A kit page: its bookmark, its drawing (lines and their labels), its text, and the end
// every page has.
struct KitPage {
    std::string bookmark;
    KiteSheet drawing;
    PageMargins text;
};

// The kit's pages, each for a tiled plan, and all of them in order (PLAN_KIT_PAGES).
KitPage buy_page(const PlanDocument& plan);
KitPage build_page(const PlanDocument& plan);
KitPage fly_page(const PlanDocument& plan);
std::vector<KitPage> kit_pages(const PlanDocument& plan);

// The sticks drawn `width` wide from (x, y), the longest to that width: each a bar with
// its cuts marked across it and labelled under it (the piece's name and length, or the
// length where the name does not fit), what is left over, and each piece joined from
// lengths, drawn joined with a ferrule over each joint. Returns the drawing's foot.
double sticks_drawing(KiteSheet& sheet, const PlanDocument& plan, double x, double y, double width);

// The kit's pages as the cover's sheet line and the map name them:
// "what to buy (page 6), how to build (page 7) and how to fly (page 8)".
std::string kit_pages_text(const PlanDocument& plan);
