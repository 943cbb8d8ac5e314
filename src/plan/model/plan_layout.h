// A plan's geometry in millimetres: the kite at full size, its cut line, and the sheets
// it is tiled over. Pure data, so that every figure can be checked without drawing.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "kite/geometry.h"
#include "plan/model/plan_units.h"

struct PlanPoint {
    double x, y;
};

// The kite at full size: the origin is the top of the spine A, y grows down the spine.
struct PlanShape {
    PlanPoint a, b, c, d, e;
    PlanPoint port_centre;
    double port_radius;
    PlanPoint upper_bridle, lower_bridle;
    double hem;                    // the seam allowance outside the finished edge
    std::array<PlanPoint, 4> edge; // the finished sail edge A, D, C, E
    std::array<PlanPoint, 4> cut;  // the cut line, hem outside each side of the edge
};

PlanShape plan_shape(const KiteGeometry& geometry, double unit_mm, double hem_mm);

// A rectangle, from its top left corner.
struct PlanBox {
    double x, y, width, height;
};

// The x extent x0..x1 of the convex outline within the band y0 <= y <= y1; false when it
// has no part there.
bool band_extent(const std::array<PlanPoint, 4>& outline, double y0, double y1, double& x0,
                 double& x1);

// The cut line's bounding rectangle: the sail cloth needed.
PlanBox cloth_box(const PlanShape& shape);

// Where on every sheet the kite is drawn: inside these margins; labels, neighbours and
// the calibration bars stand in them, no nearer than PLAN_PAPER_EDGE to the paper's edge.
constexpr double PLAN_PAPER_EDGE = 6;
constexpr double PLAN_MARGIN_TOP = 18;
constexpr double PLAN_MARGIN_BOTTOM = 28;
constexpr double PLAN_MARGIN_SIDE = 12;
// Room around the cut line for the corner letters.
constexpr double PLAN_LETTER_ROOM = 10;
// The largest side a PDF page may have at its default unit, 200 in: what a one-page
// plan (a copy shop's sheet, a projector's page) stays within.
constexpr double PLAN_PDF_LARGEST_SIDE = 200 * 25.4;

// The kite tiled over sheets of one paper in one orientation. Neighbouring tiles share
// a band `overlap` wide; tile (row, column) shows the kite from `tile_origin`.
struct PlanTiling {
    double sheet_width, sheet_height; // the paper as it is printed
    bool landscape;
    PlanBox frame;                    // where a tile stands on its sheet
    double overlap;
    long long rows, columns;
    PlanPoint origin;                 // the kite's point at the first tile's top left
    long long tiles;                  // tiles with some of the kite, -1 when not counted
    std::vector<int> page_of;         // per tile, row by row: its page, 0 when left out
};

// The most pages a plan may have, its cover among them.
constexpr long long PLAN_MOST_PAGES = 500;
// Plans with more tiles than this in a row or a column are not counted page by page.
constexpr long long PLAN_MOST_TILES = 1000000;

// The pages of the kit after the tiles: what to buy, how to build, how to fly.
constexpr int PLAN_KIT_PAGES = 3;

// The pages of the plan on this tiling: the cover, one for each tile kept and the kit's
// pages; -1 when its tiles were not counted.
long long plan_pages(const PlanTiling& tiling);

// The page of the kit's page `kit` (0 what to buy, 1 how to build, 2 how to fly): after
// the last tile.
long long kit_page(const PlanTiling& tiling, int kit);

// Whether the plan on this tiling has at most PLAN_MOST_PAGES pages: only such a plan
// has its tiles numbered and is drawn.
bool plan_within_pages(const PlanTiling& tiling);

// The page a tiling's tile is printed on (the cover is page 1), 0 when left out or
// outside the grid.
int tile_page(const PlanTiling& tiling, long long row, long long column);

// The kite's point at the top left of a tile's frame.
PlanPoint tile_origin(const PlanTiling& tiling, long long row, long long column);

// A tile's frame in the kite's coordinates.
PlanBox tile_frame_on_kite(const PlanTiling& tiling, long long row, long long column);

// The box the whole grid of tiles covers, in the kite's coordinates: what a map of the
// pages shows.
PlanBox tiles_box(const PlanTiling& tiling);

// The kite's corner letters on a map of the pages, each by its corner: its centre moved
// out from the kite by (out_x, out_y) times the letter's height.
struct MapLetter {
    const char* name;
    PlanPoint corner;
    double out_x, out_y;
};
std::array<MapLetter, 5> map_letters(const PlanShape& shape);

// Where a tile's labels may stand: its frame less the bands it shares with the kept
// neighbours, which their pages may cover.
PlanBox tile_label_room(const PlanTiling& tiling, long long row, long long column);

// A tile's four sides, above, below, left and right: the way to the neighbour on each,
// in rows and columns, and the arrow that points to it.
struct TileSide {
    int rows, columns;
    const char* arrow;
};
constexpr TileSide TILE_SIDES[] = {{-1, 0, "↑"}, {1, 0, "↓"}, {0, -1, "←"}, {0, 1, "→"}};

// A band a tile shares with a kept neighbour, in the kite's coordinates, and the two
// points in it where both pages carry a cross.
struct TileBand {
    PlanBox box;
    PlanPoint crosses[2];
};

// The bands of a tile, above, below, left and right, for the neighbours kept; none
// without an overlap.
std::vector<TileBand> tile_bands(const PlanTiling& tiling, long long row, long long column);

// A tile's place as the pages name it, counted from 1: "row 1, column 2".
std::string tile_place(long long row, long long column);

// A tile as its neighbours and the PDF's bookmarks name it: "page 3: row 1, column 2".
std::string tile_name(const PlanTiling& tiling, long long row, long long column);

// A tile as it names itself: "page 3 of 19: row 1, column 2".
std::string tile_heading(const PlanTiling& tiling, long long row, long long column);

// The upright bar exactly 100 mm high and 2 mm wide in a page's left margin, its foot
// level with the foot of the lower bar, so that the page can be measured down as well as
// across.
PlanBox upright_bar(double sheet_height);

// The kite and the pieces beside it (`pieces`: the boxes they and their names take, in
// the kite's millimetres) on sheets of this paper in portrait or landscape. `tiles`
// counts the tiles any part of the cut sail or of a piece's box falls on, -1 when a side
// has more than PLAN_MOST_TILES; the tiles are numbered in reading order from page 2
// when the plan is within its pages (plan_within_pages). The overlap must be less than
// half the frame's shorter side.
PlanTiling tile_plan(const PlanShape& shape, const std::vector<PlanBox>& pieces,
                     const PlanPaper& paper, bool landscape, double overlap_mm);

// Of portrait and landscape, the tiling that needs fewer pages (portrait when equal).
PlanTiling best_tiling(const PlanShape& shape, const std::vector<PlanBox>& pieces,
                       const PlanPaper& paper, double overlap_mm);

// The overlap must stay under this: half the shortest side of a frame on this paper,
// in either orientation.
double largest_overlap(const PlanPaper& paper);
