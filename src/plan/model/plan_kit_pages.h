// The pages of the kit after the tiles, as plain data in the page's millimetres: how to
// build (the cloth laid out to scale, the pattern pieces, the numbered steps) and how to
// fly (the bridle from the side, the marks to move the tow ring by, the notes). The PDF
// draws them; every text run is measured by text_size and placed within the page.
#pragma once

#include <string>

#include "plan/model/plan_document.h"
#include "plan/model/plan_sheet.h"

// A kit page: its bookmark, its drawing (lines and their labels), its text, and the end
// every page has.
struct KitPage {
    std::string bookmark;
    KiteSheet drawing;
    PageMargins text;
};

// The kit's pages in order (PLAN_KIT_PAGES of them), for a tiled plan.
KitPage build_page(const PlanDocument& plan);
KitPage fly_page(const PlanDocument& plan);

// A length worked out by the plan as the plan's pages print it: to 0.1 mm in the kite's
// metric unit ("33.6 cm"), to 1/16 in in inches ("13 1/4 in").
std::string kit_length(const PlanDocument& plan, double millimetres);

// The kit's pages as the cover's sheet line and the map name them:
// "how to build (page 6) and how to fly (page 7)".
std::string kit_pages_text(const PlanDocument& plan);
