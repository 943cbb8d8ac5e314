// The cover for the page: its text as HTML, the map of the pages as SVG.
#include "plan/svg/plan_html.h"

#include <algorithm>

#include "plan/svg/svg_parts.h"

// Builds the cover as an HTML fragment held in a string, with the map of the pages set inline as
// an SVG element. The cover's text passes through `escaped` on its way in, while the finished map
// is joined as it stands because it is already markup. The map works in the kite's own
// coordinates, so the tile frames, the outline and the corner letters need no shift between them.
// Later shapes paint over earlier ones, so the tiles come first and the kite's outline and letters
// last.
std::string pages_map_svg(const PlanDocument& plan) {
    const PlanTiling& t = plan.tiling;
    const PlanBox grid = tiles_box(t);
    // Drawn in the kite's millimetres; the map is as large as its place makes it. Text
    // stands on its baseline, about a third of its height under its middle.
    const double line = std::max(grid.width, grid.height) / 300;
    // Taken from the grid's longer side, so letters and strokes keep their proportion to the map
    // at any kite size: a grid 1200 by 900 gives letters of 30 and lines of 4.
    const double letter = std::max(grid.width, grid.height) / 40;
    const double number = std::min(t.frame.width, t.frame.height) / 4;
    // The second limit keeps the words under the number within a narrow tile: a frame 190 by 250
    // gives a number of 47.5 and small text of 13.6, not 23.75.
    const double small = std::min(number / 2, t.frame.width / 14);
    auto text = [](PlanPoint at, double size, const std::string& shown, bool bold) {
        return "<text x=\"" + mm(at.x) + "\" y=\"" + mm(at.y) + "\" font-size=\"" + mm(size) +
               "\"" + (bold ? " font-weight=\"bold\"" : "") + ">" + escaped(shown) + "</text>\n";
    };
    const double room = 1.5 * letter; // around the grid, for the letters beside its edges
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" +
                      mm(grid.x - room) + " " + mm(grid.y - room) + " " +
                      mm(grid.width + 2 * room) + " " + mm(grid.height + 2 * room) +
                      "\" font-family=\"DejaVu Sans\" text-anchor=\"middle\">\n";
    for (long long row = 0; row < t.rows; ++row) {
        for (long long column = 0; column < t.columns; ++column) {
            const PlanBox tile = tile_frame_on_kite(t, row, column);
            const int page = tile_page(t, row, column);
            const PlanPoint middle{tile.x + tile.width / 2, tile.y + tile.height / 2};
            out += svg_box(tile, std::string(" fill=\"") + (page == 0 ? "#f0f0f0" : "none") +
                                     "\" stroke=\"#737373\" stroke-width=\"" + mm(line) + "\"");
            // Page 0 marks a tile that is not printed; it keeps its grey box, so the grid stays
            // whole, but gets no number.
            if (page == 0) {
                out += text({middle.x, middle.y + small / 3}, small, "left out", false);
                continue;
            }
            // The number's baseline is the tile's middle, so it stands in the upper half and
            // leaves the lower half to the place.
            out += text(middle, number, std::to_string(page), true);
            out += text({middle.x, middle.y + small * 1.3}, small, tile_place(row, column), false);
        }
    }
    const PlanShape& k = plan.shape;
    out += "<path d=\"M " + mm(k.edge[0].x) + " " + mm(k.edge[0].y);
    for (int i = 1; i < 4; ++i) out += " L " + mm(k.edge[i].x) + " " + mm(k.edge[i].y);
    out += " Z\" fill=\"none\" stroke=\"#000000\" stroke-width=\"" + mm(2 * line) + "\"/>\n";
    for (const MapLetter& l : map_letters(k)) {
        // The extra third of a letter lowers the baseline so that the letter is centred on its
        // offset point: with letters of 30 and `out_y` 0, it lies 10 under the corner.
        const PlanPoint at{l.corner.x + l.out_x * letter, l.corner.y + (l.out_y + 1.0 / 3) * letter};
        out += text(at, letter, l.name, true);
    }
    return out + "</svg>\n";
}

namespace {

// The rows of a table of figures: the label, the value in bold, the other system's.
std::string figure_rows_html(const std::vector<PlanFigure>& rows) {
    // Rows only, without a table around them, so that `cover_html` can put two lists in one table
    // with a heading row between.
    std::string out;
    for (const PlanFigure& row : rows) {
        out += "<tr><td>" + escaped(row.label) + "</td><th>" + escaped(row.value) +
               "</th><td>" + escaped(row.other) + "</td></tr>\n";
    }
    return out;
}

} // namespace

std::string cover_html(const PlanDocument& plan) {
    const PlanFigures& f = plan.figures;
    std::string out = "<h2>" + escaped(plan_pdf_title(plan)) + "</h2>\n<p>" +
                      escaped(plan_pages_text(plan)) + "</p>\n<table>\n" +
                      figure_rows_html(f.dimensions) +
                      "<tr><th colspan=\"3\">Cutting list</th></tr>\n" +
                      figure_rows_html(f.cutting) + "</table>\n<p class=\"notice\">" +
                      escaped(f.notice) + "</p>\n";
    for (const PlanInstruction& step : plan_instructions(plan)) {
        out += "<h3>" + escaped(step.heading) + "</h3>\n<p>" + escaped(step.body) + "</p>\n";
    }
    return out + "<div class=\"map\">" + pages_map_svg(plan) + "</div>\n<p class=\"made\">" +
           escaped(plan.made) + "</p>\n";
}
