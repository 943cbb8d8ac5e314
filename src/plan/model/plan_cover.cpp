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

// The tile's text moved up or down within its box, the least way, off the kite's corner
// letters where one stands on it.
void clear_of_letters(MapTile& tile, const std::vector<SheetText>& letters) {
    double top = INFINITY, foot = -INFINITY;
    for (const SheetText& t : tile.texts) top = std::min(top, t.at.y), foot = std::max(foot, t.at.y + t.height);
    const double step = MAP_LETTER / 2;
    for (int k = 0; k <= 12; ++k) {
        const double dy = (k % 2 == 0 ? 1 : -1) * step * ((k + 1) / 2);
        if (top + dy < tile.box.y || foot + dy > tile.box.y + tile.box.height) continue;
        const bool clear = std::none_of(tile.texts.begin(), tile.texts.end(), [&](SheetText t) {
            t.at.y += dy;
            return std::any_of(letters.begin(), letters.end(), [&](const SheetText& l) { return meets(t, l); });
        });
        if (!clear) continue;
        for (SheetText& t : tile.texts) t.at.y += dy;
        return;
    }
}

// A paragraph wrapped to `width` with its top left corner at `at`.
CoverParagraph paragraph(PlanPoint at, const std::string& text, double size, bool bold,
                         double width) {
    return {text, sheet_text(at, wrapped_text(text, size, bold, width), size, bold)};
}

// Where the values end, from the text's left: far enough right for the widest label and
// the widest value of both tables, so that the widest numbers still fit.
double value_right(const PlanFigures& f) {
    double label = 0, value = 0;
    for (const auto* rows : {&f.dimensions, &f.cutting}) {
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

// The figures, the notice and the instructions in a column from (x, y); returns the
// column's foot.
double cover_text(PlanCover& cover, const PlanDocument& plan, double x, double y,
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
    cover.notice = paragraph({x + NOTICE_PADDING, y + 2.5}, f.notice, TEXT, true,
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
    const double text_foot = cover_text(cover, plan, left, top, text_width);
    const PlanBox map = t.landscape
                            ? PlanBox{left + text_width + 10, top, right - left - text_width - 10,
                                      foot - top}
                            : PlanBox{left, text_foot + 2, right - left, foot - text_foot - 2};
    cover.map = pages_map(plan, map);
    add_page_end(cover.end, t, plan.made);
    return cover;
}
