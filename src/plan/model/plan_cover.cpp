#include "plan/model/plan_cover.h"

#include <algorithm>
#include <cmath>

#include "plan/model/plan_kit_pages.h"
#include "plan/model/plan_text.h"

namespace {

constexpr double TEXT = 3.5;
constexpr double HEADING = TEXT + 0.5;
constexpr double ROW = 5;
constexpr double VALUE_RIGHT = 95; // where the values end, from the text's left, at least
constexpr double COLUMN_GAP = 5;   // between the columns, at least
constexpr double NOTICE_PADDING = 3;
constexpr double MAP_LETTER = 4;

// Text centred on x with its top at y.
SheetText centred(double x, double y, const std::string& text, double size, bool bold) {
    SheetText t = sheet_text({x, y}, text, size, bold);
    t.at.x -= t.width / 2;
    return t;
}

// One tile on the map, `page` 0 when it is left out.
MapTile map_tile(PlanBox box, int page, long long row, long long column) {
    MapTile tile{box, page == 0, {}};
    const double middle_x = box.x + box.width / 2, middle_y = box.y + box.height / 2;
    const double small = std::min(2.5, box.width / 14);
    if (page == 0) {
        tile.texts.push_back(centred(middle_x, middle_y - small / 2, "left out", small, false));
        return tile;
    }
    // The number over the middle, the place under it.
    const double size = std::min(5.0, box.height / 4);
    const SheetText number = centred(middle_x, 0, std::to_string(page), size, true);
    tile.texts.push_back(centred(middle_x, middle_y - number.height, number.text, size, true));
    tile.texts.push_back(centred(middle_x, middle_y, tile_place(row, column), small, false));
    return tile;
}

bool meets(const SheetText& p, const SheetText& q) {
    return p.at.x < q.at.x + q.width && q.at.x < p.at.x + p.width && p.at.y < q.at.y + q.height &&
           q.at.y < p.at.y + p.height;
}

// The k-th of the steps 0, +1, -1, +2, -2, ...
double nth_step(int k, double step) { return (k % 2 == 0 ? 1 : -1) * step * ((k + 1) / 2); }

// Whether the texts moved by (dx, dy) stay within the tile's box (across, as far as they
// did unmoved) and off every text in `apart`.
bool clear_there(const std::vector<SheetText>& texts, const PlanBox& b,
                 const std::vector<SheetText>& apart, double dx, double dy) {
    return std::none_of(texts.begin(), texts.end(), [&](SheetText t) {
        const double from = std::min(b.x, t.at.x), to = std::max(b.x + b.width, t.at.x + t.width);
        t.at.x += dx;
        t.at.y += dy;
        return t.at.x < from || t.at.x + t.width > to || t.at.y < b.y ||
               t.at.y + t.height > b.y + b.height ||
               std::any_of(apart.begin(), apart.end(), [&](const SheetText& l) { return meets(t, l); });
    });
}

// The texts moved within the box the least way (up or down before aside) off every text
// in `apart`; false, leaving them, when no move clears them.
bool move_clear(std::vector<SheetText>& texts, const PlanBox& box,
                const std::vector<SheetText>& apart) {
    const double step = MAP_LETTER / 8;
    double best_dx = 0, best_dy = 0, best = INFINITY;
    for (int i = 0; i <= 48; ++i) {
        for (int j = 0; j <= 48; ++j) {
            const double dx = nth_step(i, step), dy = nth_step(j, step);
            const double distance = std::abs(dx) * 1.5 + std::abs(dy);
            if (distance < best && clear_there(texts, box, apart, dx, dy))
                best = distance, best_dx = dx, best_dy = dy;
        }
    }
    for (SheetText& t : texts) t.at.x += best_dx, t.at.y += best_dy;
    return best < INFINITY;
}

// The tile's number and place moved off the kite's corner letters where one stands on
// the tile: together where they can, else each on its own, apart from each other.
void clear_of_letters(MapTile& tile, const std::vector<SheetText>& letters) {
    if (move_clear(tile.texts, tile.box, letters)) return;
    std::vector<SheetText> apart = letters;
    for (SheetText& t : tile.texts) {
        std::vector<SheetText> one{t};
        move_clear(one, tile.box, apart);
        t = one[0];
        apart.push_back(t);
    }
}

// A paragraph wrapped to `width` with its top left corner at `at`.
CoverParagraph paragraph(PlanPoint at, const std::string& text, double size, bool bold,
                         double width) {
    return {text, sheet_text(at, wrapped_text(text, size, bold, width), size, bold)};
}

} // namespace

// Where the values end, from the text's left: far enough right for the widest label and
// the widest value of both tables, so that the widest numbers still fit.
double value_right(const PlanFigures& f) {
    double label = 0, value = 0;
    for (const auto* rows : {&f.dimensions, &f.cutting, &f.shopping}) {
        for (const PlanFigure& row : *rows) {
            label = std::max(label, text_size(row.label, TEXT, false).width);
            value = std::max(value, text_size(row.value, TEXT, true).width);
        }
    }
    return std::max(VALUE_RIGHT, label + COLUMN_GAP + value);
}

// The rows of a table from (x, y), moving y under them.
std::vector<CoverRow> figure_rows(double x, double& y, const std::vector<PlanFigure>& rows,
                                  double right) {
    std::vector<CoverRow> placed;
    for (const PlanFigure& row : rows) {
        SheetText value = sheet_text({x + right, y}, row.value, TEXT, true);
        value.at.x -= value.width;
        placed.push_back({sheet_text({x, y}, row.label, TEXT), value,
                          sheet_text({x + right + COLUMN_GAP, y}, row.other, TEXT)});
        y += ROW;
    }
    return placed;
}

namespace {

// The title, the sheets and the tables of figures in a column from (x, y); returns the
// column's foot.
double cover_figures(PlanCover& cover, const PlanDocument& plan, double x, double y,
                  double width) {
    const PlanFigures& f = plan.figures;
    cover.title = sheet_text({x, y}, plan_pdf_title(plan), 7, true);
    y += cover.title.height + 1;
    cover.pages = paragraph({x, y}, plan_pages_text(plan), TEXT, false, width);
    y += cover.pages.lines.height + 4;
    const double right = value_right(f);
    cover.dimensions = figure_rows(x, y, f.dimensions, right);
    y += 3;
    cover.cutting_heading = sheet_text({x, y}, "Cutting list", HEADING, true);
    y += cover.cutting_heading.height + 1;
    cover.cutting = figure_rows(x, y, f.cutting, right);
    y += 3;
    cover.buying_heading = sheet_text({x, y}, "What to buy (all of it on page " + std::to_string(kit_page(plan.tiling, 0)) + ")",
                                      HEADING, true);
    y += cover.buying_heading.height + 1;
    cover.buying = figure_rows(x, y, f.shopping, right);
    return y + 3;
}

// The notice and the instructions in a column from (x, y); returns the column's foot.
double cover_instructions(PlanCover& cover, const PlanDocument& plan, double x, double y,
                          double width) {
    cover.notice = paragraph({x + NOTICE_PADDING, y + 2.5}, plan.figures.notice, TEXT, true,
                             width - 2 * NOTICE_PADDING);
    cover.notice_box = {x, y, width, cover.notice.lines.height + 5};
    y += cover.notice.lines.height + 9;
    for (const PlanInstruction& step : plan_instructions(plan)) {
        const SheetText heading = sheet_text({x, y}, step.heading, HEADING, true);
        y += heading.height + 1;
        cover.steps.push_back({heading, paragraph({x, y}, step.body, TEXT, false, width)});
        y += cover.steps.back().body.lines.height + 3;
    }
    return y;
}

} // namespace

PagesMap pages_map(const PlanDocument& plan, const PlanBox& whole) {
    const PlanTiling& t = plan.tiling;
    // The kit's line at the foot of the room, the grid and its letters' room over it.
    const SheetText kit = sheet_text({0, 0}, "then " + kit_pages_text(plan), 2.5);
    const PlanBox box{whole.x, whole.y, whole.width, whole.height - kit.height - 1 - 1.5 * MAP_LETTER};
    const PlanBox grid = tiles_box(t);
    const double scale = std::min(box.width / grid.width, box.height / grid.height);
    // Where a point of the kite (in millimetres from A) falls on the map.
    const double left = box.x + (box.width - grid.width * scale) / 2 - grid.x * scale;
    const double top = box.y + (box.height - grid.height * scale) / 2 - grid.y * scale;
    auto on_map = [&](PlanPoint p) { return PlanPoint{left + p.x * scale, top + p.y * scale}; };
    const double room = 1.5 * MAP_LETTER;
    PagesMap map{{left + grid.x * scale - room, top + grid.y * scale - room,
                  grid.width * scale + 2 * room, grid.height * scale + 2 * room}, {}, {}, {}, {}, {}};
    for (long long row = 0; row < t.rows; ++row) {
        for (long long column = 0; column < t.columns; ++column) {
            const PlanPoint at = on_map(tile_origin(t, row, column));
            map.tiles.push_back(map_tile({at.x, at.y, t.frame.width * scale, t.frame.height * scale},
                                         tile_page(t, row, column), row, column));
        }
    }
    const PlanShape& k = plan.shape;
    map.edge = {on_map(k.edge[0]), on_map(k.edge[1]), on_map(k.edge[2]), on_map(k.edge[3])};
    for (const MapLetter& l : map_letters(k)) {
        const PlanPoint p = on_map(l.corner);
        map.letters.push_back(centred(p.x + l.out_x * MAP_LETTER,
                                      p.y + (l.out_y - 0.5) * MAP_LETTER, l.name, MAP_LETTER, true));
    }
    for (MapTile& tile : map.tiles) clear_of_letters(tile, map.letters);
    const std::vector<PiecePlace> places = place_pieces(k, plan.figures, plan.patches);
    for (size_t i = 0; i < places.size(); ++i) {
        const PlanBox& b = plan.patches[i].box;
        const PlanPoint at = on_map({places[i].at.x + b.x, places[i].at.y + b.y});
        map.pieces.push_back({at.x, at.y, b.width * scale, b.height * scale});
    }
    map.kit_pages = centred(box.x + box.width / 2, whole.y + whole.height - kit.height, kit.text, kit.size, false);
    map.extent.height = whole.y + whole.height - map.extent.y;
    const double right = std::max(map.extent.x + map.extent.width, map.kit_pages.at.x + map.kit_pages.width);
    map.extent.x = std::min(map.extent.x, map.kit_pages.at.x);
    map.extent.width = right - map.extent.x;
    return map;
}

PlanCover plan_cover(const PlanDocument& plan) {
    const PlanTiling& t = plan.tiling;
    const double left = PLAN_MARGIN_SIDE, top = PLAN_PAPER_EDGE + 2;
    const double right = t.sheet_width - PLAN_MARGIN_SIDE;
    const double foot = t.sheet_height - PLAN_MARGIN_BOTTOM;
    const double text_width = t.landscape ? std::min(145.0, (right - left) / 2) : right - left;
    PlanCover cover;
    const double figures_foot = cover_figures(cover, plan, left, top, text_width);
    // In landscape the instructions head the second column, under the title (which may
    // run across both) and over the map.
    const double second = left + text_width + 10;
    const double under_title = cover.title.at.y + cover.title.height + 1;
    const double text_foot = t.landscape
                                 ? cover_instructions(cover, plan, second, under_title, right - second)
                                 : cover_instructions(cover, plan, left, figures_foot, text_width);
    const double map_left = t.landscape ? second : left;
    const PlanBox map{map_left, text_foot + 2, right - map_left, foot - text_foot - 2};
    cover.map = pages_map(plan, map);
    add_page_end(cover.end, t, plan.made);
    return cover;
}
