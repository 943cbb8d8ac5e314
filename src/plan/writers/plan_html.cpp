// The cover for the page, from the cover's description: its text as HTML, for the page
// to set in its own flow, and the map of the pages as SVG in the cover's millimetres.
#include "plan/writers/plan_html.h"

#include <algorithm>
#include <string>

#include "plan/model/plan_cover.h"
#include "plan/model/plan_kit_pages.h"
#include "plan/writers/plan_svg.h"
#include "plan/writers/svg_parts.h"

namespace {

// The rows of a table of figures: the label, the value in bold, the other system's.
std::string figure_rows_html(const std::vector<CoverRow>& rows) {
    std::string out;
    for (const CoverRow& row : rows) {
        out += "<tr><td>" + escaped(row.label.text) + "</td><th>" + escaped(row.value.text) +
               "</th><td>" + escaped(row.other.text) + "</td></tr>\n";
    }
    return out;
}

std::string map_svg(const PagesMap& map) {
    const PlanBox& e = map.extent;
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" + mm(e.x) + " " +
                      mm(e.y) + " " + mm(e.width) + " " + mm(e.height) +
                      "\" font-family=\"DejaVu Sans\">\n";
    const std::string stroke = "\" stroke=\"" + svg_grey(PLAN_MAP_TILE_GREY) +
                               "\" stroke-width=\"" + mm(PLAN_MAP_TILE_LINE) + "\"";
    for (const MapTile& tile : map.tiles) {
        const std::string fill = tile.left_out ? svg_grey(1 - PLAN_MAP_LEFT_OUT_SHADE) : "none";
        out += svg_box(tile.box, " fill=\"" + fill + stroke);
        for (const SheetText& text : tile.texts) out += svg_text(text, {0, 0});
    }
    out += "<path d=\"M " + mm(map.edge[0].x) + " " + mm(map.edge[0].y);
    for (int i = 1; i < 4; ++i) out += " L " + mm(map.edge[i].x) + " " + mm(map.edge[i].y);
    out += " Z\" fill=\"none\" stroke=\"#000000\" stroke-width=\"" + mm(PLAN_MAP_EDGE_LINE) +
           "\"/>\n";
    for (const PlanBox& piece : map.pieces) {
        out += svg_box(piece, " fill=\"none\" stroke=\"#000000\" stroke-width=\"" + mm(PLAN_MAP_EDGE_LINE) + "\"");
    }
    for (const SheetText& letter : map.letters) out += svg_text(letter, {0, 0});
    return out + svg_text(map.kit_pages, {0, 0}) + "</svg>\n";
}

} // namespace

// What to buy as the PDF's page of it shows it: the sticks drawn to scale, then the lines,
// each indented as written.
std::string buying_html(const PlanDocument& plan) {
    constexpr double WIDTH = 180;
    KiteSheet sticks;
    const double foot = sticks_drawing(sticks, plan, 0, 0, WIDTH);
    std::string out = "<h3>What to buy</h3>\n<div class=\"sticks\">" +
                      drawing_svg(sticks, {-1, -1, WIDTH + 2, foot + 2}) + "</div>\n<ul class=\"buying\">\n";
    for (const std::string& line : plan.figures.buying) {
        const size_t indent = std::min(line.find_first_not_of(' '), line.size());
        out += std::string(indent > 0 ? "<li class=\"indented\">" : "<li>") + escaped(line.substr(indent)) + "</li>\n";
    }
    return out + "</ul>\n";
}

std::string pages_map_svg(const PlanDocument& plan) { return map_svg(plan_cover(plan).map); }

std::string cover_html(const PlanDocument& plan) {
    const PlanCover cover = plan_cover(plan);
    std::string out = "<h2>" + escaped(cover.title.text) + "</h2>\n<p>" +
                      escaped(cover.pages.text) + "</p>\n<table>\n" +
                      figure_rows_html(cover.dimensions) + "<tr><th colspan=\"3\">" +
                      escaped(cover.cutting_heading.text) + "</th></tr>\n" +
                      figure_rows_html(cover.cutting) + "</table>\n" + buying_html(plan) +
                      "<p class=\"notice\">" + escaped(cover.notice.text) + "</p>\n";
    for (const CoverStep& step : cover.steps) {
        out += "<h3>" + escaped(step.heading.text) + "</h3>\n<p>" + escaped(step.body.text) +
               "</p>\n";
    }
    return out + "<div class=\"map\">" + map_svg(cover.map) + "</div>\n<p class=\"made\">" +
           escaped(plan.made) + "</p>\n";
}
