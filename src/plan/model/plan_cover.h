// The cover of the tiled plan and its map of the pages, as plain data in the cover's
// millimetres: every text run placed and measured by text_size, the boxes and lines.
// The PDF draws it, the page writes its text as HTML and its map as SVG.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "plan/model/plan_document.h"
#include "plan/model/plan_sheet.h"

// The notice's box.
constexpr double PLAN_NOTICE_LINE = 0.3;
// The map's lines: each tile's frame in grey, the kite's finished edge in black.
constexpr double PLAN_MAP_TILE_LINE = 0.2;
constexpr double PLAN_MAP_TILE_GREY = 0.45;
constexpr double PLAN_MAP_EDGE_LINE = 0.5;
// A tile left out is shaded this much darker than the paper (0 none, 1 black).
constexpr double PLAN_MAP_LEFT_OUT_SHADE = 0.06;

// A tile on the map: its frame, whether it is left out, and its text (its page number
// and place, or "left out").
struct MapTile {
    PlanBox box;
    bool left_out;
    std::vector<SheetText> texts;
};

// The map of the pages: every tile of the grid, and over them the kite's finished edge,
// small, with its corner letters, and each pattern piece's box beside it; under them the
// kit's pages named. `extent` holds the grid, room for the letters and the kit's line.
struct PagesMap {
    PlanBox extent;
    std::vector<MapTile> tiles;
    std::array<PlanPoint, 4> edge;
    std::vector<SheetText> letters;
    std::vector<PlanBox> pieces;
    SheetText kit_pages;
};

// The map of the pages drawn as large as fits in `box`, centred in it.
PagesMap pages_map(const PlanDocument& plan, const PlanBox& box);

// A paragraph: its text as written, and as wrapped to its column and placed.
struct CoverParagraph {
    std::string text;
    SheetText lines;
};

// A row of a table of figures: the label, the value in bold ending at the value
// column, and the length in the other system after it.
struct CoverRow {
    SheetText label, value, other;
};

// A step of how to print, join and cut: its heading and its paragraph.
struct CoverStep {
    SheetText heading;
    CoverParagraph body;
};

// Page 1 of the tiled plan: the title, the sheets, the figures and the cutting list,
// the notice in its box, how to print and join, the map of the pages in the room left
// (beside the text in landscape, under it in portrait), and the end every page has.
struct PlanCover {
    SheetText title;
    CoverParagraph pages;
    std::vector<CoverRow> dimensions;
    SheetText cutting_heading;
    std::vector<CoverRow> cutting;
    SheetText buying_heading;       // "What to buy", with the page that draws it all
    std::vector<CoverRow> buying;
    PlanBox notice_box;
    CoverParagraph notice;
    std::vector<CoverStep> steps;
    PagesMap map;
    PageMargins end;
};

// Where a table's values end, from its text's left: far enough right for the widest
// label and value of the lengths, the cutting list and what to buy.
double value_right(const PlanFigures& figures);

// The rows of a table of figures as the cover sets them from (x, y), the values ending
// `right` from x; y moved under them.
std::vector<CoverRow> figure_rows(double x, double& y, const std::vector<PlanFigure>& rows,
                                  double right);

// The cover of the tiled plan (tile_plan_document first).
PlanCover plan_cover(const PlanDocument& plan);
