#include "plan/model/plan_layout.h"

#include <algorithm>
#include <cmath>

namespace {

PlanPoint scaled(KitePoint point, double unit_mm) { return {point.x * unit_mm, point.y * unit_mm}; }

// The line through an edge moved `distance` away from the inside point.
struct OffsetLine {
    double nx, ny, level; // points p with nx * p.x + ny * p.y == level
};

OffsetLine offset_line(PlanPoint from, PlanPoint to, PlanPoint inside, double distance) {
    double nx = to.y - from.y;
    double ny = from.x - to.x;
    const double length = std::hypot(nx, ny);
    nx /= length;
    ny /= length;
    if (nx * (inside.x - from.x) + ny * (inside.y - from.y) > 0) {
        nx = -nx;
        ny = -ny;
    }
    return {nx, ny, nx * from.x + ny * from.y + distance};
}

PlanPoint crossing(const OffsetLine& p, const OffsetLine& q) {
    const double det = p.nx * q.ny - p.ny * q.nx;
    return {(p.level * q.ny - p.ny * q.level) / det, (p.nx * q.level - p.level * q.nx) / det};
}

// How far apart neighbouring tiles' frames stand, across and down: a frame less the
// band they share.
PlanPoint tile_step(const PlanTiling& tiling) {
    return {tiling.frame.width - tiling.overlap, tiling.frame.height - tiling.overlap};
}

} // namespace

bool band_extent(const std::array<PlanPoint, 4>& outline, double y0, double y1, double& x0,
                 double& x1) {
    x0 = INFINITY;
    x1 = -INFINITY;
    auto take = [&](double x) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
    };
    for (size_t i = 0; i < outline.size(); ++i) {
        const PlanPoint p = outline[i];
        const PlanPoint q = outline[(i + 1) % outline.size()];
        if (p.y >= y0 && p.y <= y1) take(p.x);
        for (double level : {y0, y1}) {
            if ((p.y - level) * (q.y - level) < 0) {
                take(p.x + (q.x - p.x) * (level - p.y) / (q.y - p.y));
            }
        }
    }
    return x0 <= x1;
}

PlanShape plan_shape(const KiteGeometry& g, double unit_mm, double hem_mm) {
    PlanShape s{};
    s.a = scaled(g.a, unit_mm);
    s.b = scaled(g.b, unit_mm);
    s.c = scaled(g.c, unit_mm);
    s.d = scaled(g.d, unit_mm);
    s.e = scaled(g.e, unit_mm);
    s.port_centre = scaled(g.port_centre, unit_mm);
    s.port_radius = g.port_diameter * unit_mm / 2;
    s.upper_bridle = scaled(g.upper_bridle, unit_mm);
    s.lower_bridle = scaled(g.lower_bridle, unit_mm);
    s.hem = hem_mm;
    s.edge = {s.a, s.d, s.c, s.e};
    std::array<OffsetLine, 4> sides;
    for (size_t i = 0; i < 4; ++i) {
        sides[i] = offset_line(s.edge[i], s.edge[(i + 1) % 4], s.b, hem_mm);
    }
    for (size_t i = 0; i < 4; ++i) s.cut[i] = crossing(sides[(i + 3) % 4], sides[i]);
    return s;
}

PlanBox cloth_box(const PlanShape& shape) {
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (PlanPoint p : shape.cut) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

double largest_overlap(const PlanPaper& paper) {
    // The shortest side of a frame is the height of a landscape frame: the paper's short
    // side less the top and bottom margins, which take more than the two side margins.
    static_assert(PLAN_MARGIN_TOP + PLAN_MARGIN_BOTTOM >= 2 * PLAN_MARGIN_SIDE);
    return (paper.width_mm - PLAN_MARGIN_TOP - PLAN_MARGIN_BOTTOM) / 2;
}

long long plan_pages(const PlanTiling& tiling) {
    return tiling.tiles < 0 ? -1 : tiling.tiles + 1 + PLAN_KIT_PAGES;
}

long long kit_page(const PlanTiling& tiling, int kit) { return tiling.tiles + 2 + kit; }

bool plan_within_pages(const PlanTiling& tiling) {
    const long long pages = plan_pages(tiling);
    return pages >= 0 && pages <= PLAN_MOST_PAGES;
}

int tile_page(const PlanTiling& tiling, long long row, long long column) {
    if (row < 0 || column < 0 || row >= tiling.rows || column >= tiling.columns) return 0;
    const size_t index = static_cast<size_t>(row * tiling.columns + column);
    return index < tiling.page_of.size() ? tiling.page_of[index] : 0;
}

PlanPoint tile_origin(const PlanTiling& tiling, long long row, long long column) {
    const PlanPoint step = tile_step(tiling);
    return {tiling.origin.x + static_cast<double>(column) * step.x,
            tiling.origin.y + static_cast<double>(row) * step.y};
}

namespace {

// The sheets of this paper in this orientation, with the frame each tile stands in.
PlanTiling sheet_tiling(const PlanPaper& paper, bool landscape, double overlap_mm) {
    PlanTiling t{};
    t.landscape = landscape;
    t.sheet_width = landscape ? paper.height_mm : paper.width_mm;
    t.sheet_height = landscape ? paper.width_mm : paper.height_mm;
    t.frame = {PLAN_MARGIN_SIDE, PLAN_MARGIN_TOP, t.sheet_width - 2 * PLAN_MARGIN_SIDE,
               t.sheet_height - PLAN_MARGIN_TOP - PLAN_MARGIN_BOTTOM};
    t.overlap = overlap_mm;
    return t;
}

// The fewest tiles across and down that cover what the tiles show (the cloth with the
// room for its letters, and the pieces beside it), and the slack: how much further than
// that they reach.
struct PlanGrid {
    PlanBox content;
    double columns, rows;
    double slack_x, slack_y;
};

// The smallest box holding both.
PlanBox box_around(const PlanBox& p, const PlanBox& q) {
    const double x = std::min(p.x, q.x), y = std::min(p.y, q.y);
    return {x, y, std::max(p.x + p.width, q.x + q.width) - x,
            std::max(p.y + p.height, q.y + q.height) - y};
}

PlanGrid plan_grid(const PlanShape& shape, const std::vector<PlanBox>& pieces, const PlanTiling& t) {
    const PlanPoint step = tile_step(t);
    PlanGrid g{};
    const PlanBox cloth = cloth_box(shape);
    g.content = {cloth.x - PLAN_LETTER_ROOM, cloth.y - PLAN_LETTER_ROOM,
                 cloth.width + 2 * PLAN_LETTER_ROOM, cloth.height + 2 * PLAN_LETTER_ROOM};
    for (const PlanBox& piece : pieces) g.content = box_around(g.content, piece);
    g.columns = std::max(1.0, std::ceil((g.content.width - t.overlap) / step.x));
    g.rows = std::max(1.0, std::ceil((g.content.height - t.overlap) / step.y));
    g.slack_x = g.columns * step.x + t.overlap - g.content.width;
    g.slack_y = g.rows * step.y + t.overlap - g.content.height;
    return g;
}

// Sets the grid's place within its slack: 0 puts its first tile's corner nearest the
// content, 1 farthest.
void place_grid(PlanTiling& t, const PlanGrid& g, double x_share, double y_share) {
    t.origin = {g.content.x - g.slack_x * x_share, g.content.y - g.slack_y * y_share};
}

// Per row of tiles, the runs of columns that the cut sail or a piece reaches into, each
// its first and last column, in order and apart.
using ColumnRun = std::pair<long long, long long>;
using ColumnRuns = std::vector<std::vector<ColumnRun>>;

// Only an overlap of more than a hair counts, so that a sail touching a tile's edge
// leaves the tile out.
constexpr double HAIR = 1e-6;

// The columns of tiles that the x extent x0..x1 reaches into, within the grid.
ColumnRun columns_reached(const PlanTiling& t, double x0, double x1) {
    const double step_x = tile_step(t).x;
    return {std::max(0LL, static_cast<long long>(
                std::floor((x0 - t.origin.x - t.frame.width + HAIR) / step_x) + 1)),
            std::min(t.columns - 1, static_cast<long long>(std::floor((x1 - t.origin.x - HAIR) / step_x)))};
}

// The runs of one row: the sail's (it being convex, one run) and each piece's, merged.
std::vector<ColumnRun> row_runs(const PlanShape& shape, const std::vector<PlanBox>& pieces,
                                const PlanTiling& t, long long row) {
    const double y0 = tile_origin(t, row, 0).y + HAIR, y1 = y0 + t.frame.height - 2 * HAIR;
    std::vector<ColumnRun> runs;
    double x0, x1;
    if (band_extent(shape.cut, y0, y1, x0, x1)) runs.push_back(columns_reached(t, x0, x1));
    for (const PlanBox& p : pieces) {
        if (p.y < y1 && p.y + p.height > y0) runs.push_back(columns_reached(t, p.x, p.x + p.width));
    }
    std::sort(runs.begin(), runs.end());
    std::vector<ColumnRun> merged;
    for (const ColumnRun& run : runs) {
        if (run.second < run.first) continue;
        if (!merged.empty() && run.first <= merged.back().second + 1) {
            merged.back().second = std::max(merged.back().second, run.second);
        } else {
            merged.push_back(run);
        }
    }
    return merged;
}

// The tiles the cut sail or a piece reaches into, counted row by row; each row's runs
// kept in `runs` when it is given.
long long count_tiles(const PlanShape& shape, const std::vector<PlanBox>& pieces,
                      const PlanTiling& t, ColumnRuns* runs) {
    if (runs != nullptr) runs->assign(static_cast<size_t>(t.rows), {});
    long long tiles = 0;
    for (long long row = 0; row < t.rows; ++row) {
        std::vector<ColumnRun> found = row_runs(shape, pieces, t, row);
        for (const ColumnRun& run : found) tiles += run.second - run.first + 1;
        if (runs != nullptr) (*runs)[static_cast<size_t>(row)] = std::move(found);
    }
    return tiles;
}

// Of nine places each way within the grid's slack, puts the grid at the one whose tiles
// the sail and the pieces reach fewest of, the most central of those.
void place_on_fewest_tiles(const PlanShape& shape, const std::vector<PlanBox>& pieces,
                           const PlanGrid& g, PlanTiling& t) {
    constexpr int STEPS = 8; // between the nine places, from 0/8 to 8/8 of the slack
    auto off_centre = [](int i, int j) {
        return std::abs(i - STEPS / 2) + std::abs(j - STEPS / 2);
    };
    int best_i = STEPS / 2, best_j = STEPS / 2;
    place_grid(t, g, double(best_i) / STEPS, double(best_j) / STEPS);
    t.tiles = count_tiles(shape, pieces, t, nullptr);
    for (int i = 0; i <= STEPS; ++i) {
        for (int j = 0; j <= STEPS; ++j) {
            place_grid(t, g, double(i) / STEPS, double(j) / STEPS);
            const long long tiles = count_tiles(shape, pieces, t, nullptr);
            const bool nearer = off_centre(i, j) < off_centre(best_i, best_j);
            if (tiles < t.tiles || (tiles == t.tiles && nearer)) {
                t.tiles = tiles;
                best_i = i;
                best_j = j;
            }
        }
    }
    place_grid(t, g, double(best_i) / STEPS, double(best_j) / STEPS);
}

// Numbers the tiles the sail and the pieces reach in reading order, from page 2.
void number_tiles(PlanTiling& t, const ColumnRuns& runs) {
    t.page_of.assign(static_cast<size_t>(t.rows * t.columns), 0);
    int page = 2;
    for (long long row = 0; row < t.rows; ++row) {
        for (const ColumnRun& run : runs[static_cast<size_t>(row)]) {
            for (long long column = run.first; column <= run.second; ++column) {
                t.page_of[static_cast<size_t>(row * t.columns + column)] = page++;
            }
        }
    }
}

} // namespace

PlanTiling tile_plan(const PlanShape& shape, const std::vector<PlanBox>& pieces,
                     const PlanPaper& paper, bool landscape, double overlap_mm) {
    PlanTiling t = sheet_tiling(paper, landscape, overlap_mm);
    const PlanGrid grid = plan_grid(shape, pieces, t);
    place_grid(t, grid, 0.5, 0.5);
    if (grid.columns > PLAN_MOST_TILES || grid.rows > PLAN_MOST_TILES) {
        t.tiles = -1;
        return t;
    }
    t.rows = static_cast<long long>(grid.rows);
    t.columns = static_cast<long long>(grid.columns);
    // A grid with more rows or columns than a plan may have pages is over the limit
    // wherever it stands: it is counted where it is, centred.
    if (t.rows <= PLAN_MOST_PAGES && t.columns <= PLAN_MOST_PAGES) {
        place_on_fewest_tiles(shape, pieces, grid, t);
    }
    ColumnRuns runs;
    const bool numbered = t.rows <= PLAN_MOST_PAGES && t.columns <= PLAN_MOST_PAGES;
    t.tiles = count_tiles(shape, pieces, t, numbered ? &runs : nullptr);
    if (numbered && plan_within_pages(t)) number_tiles(t, runs);
    return t;
}

PlanTiling best_tiling(const PlanShape& shape, const std::vector<PlanBox>& pieces,
                       const PlanPaper& paper, double overlap_mm) {
    PlanTiling portrait = tile_plan(shape, pieces, paper, false, overlap_mm);
    PlanTiling landscape = tile_plan(shape, pieces, paper, true, overlap_mm);
    auto count = [](const PlanTiling& t) {
        return plan_pages(t) < 0 ? INFINITY : double(plan_pages(t));
    };
    return count(landscape) < count(portrait) ? landscape : portrait;
}

PlanBox tile_frame_on_kite(const PlanTiling& t, long long row, long long column) {
    const PlanPoint origin = tile_origin(t, row, column);
    return {origin.x, origin.y, t.frame.width, t.frame.height};
}

PlanBox tiles_box(const PlanTiling& t) {
    const PlanPoint end = tile_origin(t, t.rows - 1, t.columns - 1);
    return {t.origin.x, t.origin.y, end.x + t.frame.width - t.origin.x,
            end.y + t.frame.height - t.origin.y};
}

std::array<MapLetter, 5> map_letters(const PlanShape& k) {
    return {{{"A", k.a, 0, -0.75}, {"B", k.b, 0.875, -0.75}, {"C", k.c, 0, 0.75},
             {"D", k.d, -0.875, 0}, {"E", k.e, 0.875, 0}}};
}

PlanBox tile_label_room(const PlanTiling& t, long long row, long long column) {
    const PlanBox frame = tile_frame_on_kite(t, row, column);
    auto shared = [&](int rows, int columns) {
        return t.overlap > 0 && tile_page(t, row + rows, column + columns) != 0 ? t.overlap : 0;
    };
    const double left = shared(0, -1), right = shared(0, 1), top = shared(-1, 0);
    return {frame.x + left, frame.y + top, frame.width - left - right,
            frame.height - top - shared(1, 0)};
}

std::vector<TileBand> tile_bands(const PlanTiling& t, long long row, long long column) {
    const PlanPoint own = tile_origin(t, row, column);
    const double w = t.frame.width, h = t.frame.height, o = t.overlap;
    std::vector<TileBand> bands;
    if (o <= 0) return bands;
    for (const TileSide& side : TILE_SIDES) {
        if (tile_page(t, row + side.rows, column + side.columns) == 0) continue;
        if (side.rows != 0) {
            const PlanBox box{own.x, side.rows < 0 ? own.y : own.y + h - o, w, o};
            bands.push_back({box, {{box.x + w / 4, box.y + o / 2}, {box.x + w * 3 / 4, box.y + o / 2}}});
        } else {
            const PlanBox box{side.columns < 0 ? own.x : own.x + w - o, own.y, o, h};
            bands.push_back({box, {{box.x + o / 2, box.y + h / 4}, {box.x + o / 2, box.y + h * 3 / 4}}});
        }
    }
    return bands;
}

std::string tile_place(long long row, long long column) {
    return "row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1);
}

std::string tile_name(const PlanTiling& t, long long row, long long column) {
    return "page " + std::to_string(tile_page(t, row, column)) + ": " + tile_place(row, column);
}

std::string tile_heading(const PlanTiling& t, long long row, long long column) {
    return "page " + std::to_string(tile_page(t, row, column)) + " of " +
           std::to_string(plan_pages(t)) + ": " + tile_place(row, column);
}

PlanBox upright_bar(double sheet_height) {
    return {PLAN_MARGIN_SIDE - 3, sheet_height - PLAN_MARGIN_BOTTOM + 18 - 100, 2, 100};
}
