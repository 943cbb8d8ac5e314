// The plan's SVGs for the page: each tile and the map of the pages show what the PDF's do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "plan/writers/plan_html.h"
#include "plan/model/plan_kit_pages.h"
#include "plan/model/plan_sheet.h"
#include "plan/writers/svg_parts.h"
#include "plan/writers/plan_svg.h"
#include "plan_test_plans.h"

namespace {

// A tile's SVG shows what the PDF's tile shows: the legend and the day made on every
// tile, each kept neighbour named on its side with two crosses in the band it shares,
// and the note on a tile that no line crosses.
TEST(PlanSvg, TileSvgsShowWhatThePdfsTilesShow) {
    struct Case {
        std::vector<std::string> words;
        bool some_empty; // some tile has no line
    };
    const Case cases[] = {{{"30", "cm", "-o", "p.pdf"}, false},
                          {{"2000", "mm", "-o", "p.pdf"}, true},
                          {{"12", "in", "-o", "p.pdf", "--paper", "letter"}, false}};
    for (const Case& c : cases) {
        const PlanDocument plan = tiled_plan(c.words);
        const PlanTiling& t = plan.tiling;
        size_t empty = 0;
        for (long long row = 0; row < t.rows; ++row) {
            for (long long column = 0; column < t.columns; ++column) {
                if (tile_page(t, row, column) == 0) continue;
                const std::string svg = tile_svg(plan, row, column);
                const std::string where = c.words[0] + " " + c.words[1] + " " + tile_place(row, column);
                int kept = 0;
                for (auto [r, col] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                    kept += tile_page(t, row + r, column + col) != 0;
                }
                // Its own name, as its title and its heading, and the neighbours'.
                EXPECT_EQ(count(svg, ": row "), 2u + kept) << where;
                const std::string crosses = svg.substr(svg.find("id=\"alignment-crosses\""));
                // Each cross's circle a closed path of Bézier quarters, its arms open.
                EXPECT_EQ(count(crosses.substr(0, crosses.find("</g>")), " Z\""), 2u * kept) << where;
                for (const char* text : {"made 2026-12-25 by tessary-kite-plan 9.9", "cut line",
                                         "finished edge", "spine and spar", "marks: B, bridle"}) {
                    EXPECT_NE(svg.find(text), std::string::npos) << where << ": " << text;
                }
                empty += svg.find("no lines on this page: it keeps") != std::string::npos;
                // One picture, named by its title, for a reader and a printed PDF's tags.
                EXPECT_EQ(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\" role=\"img\" "), 39u) << where;
            }
        }
        EXPECT_EQ(empty > 0, c.some_empty) << c.words[0];
    }
}

// The map of the pages names what the PDF's map names: each page's number and place,
// "left out" on each tile left out, and the kite's five corner letters.
TEST(PlanSvg, MapOfThePagesNamesEveryTileAndCorner) {
    const PlanDocument plan = tiled_plan({"2000", "mm", "-o", "p.pdf"});
    const PlanTiling& t = plan.tiling;
    const std::string svg = pages_map_svg(plan);
    size_t left_out = 0;
    for (long long row = 0; row < t.rows; ++row) {
        for (long long column = 0; column < t.columns; ++column) {
            const int page = tile_page(t, row, column);
            left_out += page == 0;
            if (page == 0) continue;
            EXPECT_EQ(count(svg, ">" + std::to_string(page) + "</tspan>"), 1u) << page;
            EXPECT_EQ(count(svg, ">" + tile_place(row, column) + "</tspan>"), 1u) << page;
        }
    }
    EXPECT_GT(left_out, 0u);
    EXPECT_EQ(count(svg, ">left out</tspan>"), left_out);
    for (const char* letter : {"A", "B", "C", "D", "E"}) {
        EXPECT_EQ(count(svg, std::string(">") + letter + "</tspan>"), 1u) << letter;
    }
}

// The paths of the group of this id (up to its first inner group's end), each as its
// points and whether it is closed, read back from the SVG's text.
struct ReadPath {
    std::vector<PlanPoint> points;
    bool closed;
};
std::vector<ReadPath> group_paths(const std::string& svg, const std::string& id) {
    const size_t start = svg.find("<g id=\"" + id + "\"");
    if (start == std::string::npos) return {};
    const std::string group = svg.substr(start, svg.find("</g>", start) - start);
    std::vector<ReadPath> paths;
    for (size_t at = group.find("<path d=\""); at != std::string::npos; at = group.find("<path d=\"", at + 1)) {
        std::istringstream d(group.substr(at + 9, group.find('"', at + 9) - at - 9));
        ReadPath path{{}, false};
        std::string word;
        while (d >> word) {
            if (word == "Z") path.closed = true;
            if (word != "M" && word != "L") continue;
            PlanPoint p{};
            d >> p.x >> p.y;
            path.points.push_back(p);
        }
        paths.push_back(path);
    }
    return paths;
}

// The one sheet's patches layer holds each piece's cut lines in its "cut" group, each a
// closed path through the piece's own points where place_pieces puts it, so that the
// outline measures what the piece's rule makes it; its finished edges in a group of
// their own, and its name.
TEST(PlanSvg, ThePatchesGroupHoldsEachPieceAsAClosedPathOfItsRulesSize) {
    for (const char* width : {"30", "120"}) {
        const PlanDocument plan = plan_document(test_request({width, "cm", "-o", "p.svg"}), "9.9", "2026-12-25");
        const SvgSheet sheet = svg_sheet(plan);
        const std::string svg = plan_svg(plan, sheet);
        ASSERT_NE(svg.find("<g id=\"patches\" inkscape:label=\"patches\" inkscape:groupmode=\"layer\""),
                  std::string::npos);
        const std::vector<ReadPath> cut = group_paths(svg, "patches-cut");
        const std::vector<PiecePlace> places = place_pieces(plan.shape, plan.figures, plan.patches);
        size_t next = 0;
        for (size_t i = 0; i < plan.patches.size(); ++i) {
            const PlanPatch& patch = plan.patches[i];
            for (size_t line = 0; line < patch.cut.size(); ++line, ++next) {
                ASSERT_LT(next, cut.size()) << patch.name;
                EXPECT_TRUE(cut[next].closed) << patch.name;
                ASSERT_EQ(cut[next].points.size(), patch.cut[line].size()) << patch.name;
                double x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
                for (size_t k = 0; k < cut[next].points.size(); ++k) {
                    const PlanPoint read = cut[next].points[k], own = patch.cut[line][k];
                    EXPECT_NEAR(read.x, own.x + places[i].at.x + sheet.a.x, 0.001) << patch.name;
                    EXPECT_NEAR(read.y, own.y + places[i].at.y + sheet.a.y, 0.001) << patch.name;
                    x0 = std::min(x0, read.x), x1 = std::max(x1, read.x);
                    y0 = std::min(y0, read.y), y1 = std::max(y1, read.y);
                }
                if (line > 0) continue; // the outline: the piece's size
                EXPECT_NEAR(x1 - x0, patch.box.width, 0.002) << patch.name;
                EXPECT_NEAR(y1 - y0, patch.box.height, 0.002) << patch.name;
            }
            EXPECT_EQ(count(svg, ">" + piece_label(patch) + "</tspan>"), 1u) << patch.name;
        }
        EXPECT_EQ(next, cut.size()) << "a cut line no piece has";
        EXPECT_EQ(group_paths(svg, "patches-edge").size(), [&] {
            size_t edges = 0;
            for (const PlanPatch& patch : plan.patches) edges += patch.edge.size();
            return edges;
        }());
    }
}

// The subpaths (from each M) of the paths of the group of this id, up to its end.
std::vector<std::vector<PlanPoint>> group_subpaths(const std::string& svg, const std::string& id) {
    const size_t start = svg.find("<g id=\"" + id + "\"");
    if (start == std::string::npos) return {};
    const std::string group = svg.substr(start, svg.find("</g>", start) - start);
    std::vector<std::vector<PlanPoint>> subpaths;
    for (size_t at = group.find("<path d=\""); at != std::string::npos; at = group.find("<path d=\"", at + 1)) {
        std::istringstream d(group.substr(at + 9, group.find('"', at + 9) - at - 9));
        std::string word;
        while (d >> word) {
            if (word == "M") subpaths.emplace_back();
            if (word != "M" && word != "L") continue;
            PlanPoint p{};
            d >> p.x >> p.y;
            subpaths.back().push_back(p);
        }
    }
    return subpaths;
}

// How far along the sail's cut line (from A, round by D, C and E) the point lies.
double along_cut(const PlanShape& s, PlanPoint p) {
    double walked = 0;
    for (size_t i = 0; i < 4; ++i) {
        const PlanPoint a = s.cut[i], b = s.cut[(i + 1) % 4];
        const double length = std::hypot(b.x - a.x, b.y - a.y), from_a = std::hypot(p.x - a.x, p.y - a.y);
        if (std::abs(from_a + std::hypot(b.x - p.x, b.y - p.y) - length) < 0.01) return walked + from_a;
        walked += length;
    }
    ADD_FAILURE() << p.x << ", " << p.y << " is not on the cut line";
    return 0;
}

// A tile's SVG writes out each dash of the sail's cut line (4 mm on, 2 off from A), and
// each dash stands where the whole line has it, whichever tile draws it, so that tiles
// show the dashes they share alike; nothing is left dashed for the viewer.
TEST(PlanSvg, ATilesDashesStandWhereTheWholeLineHasThem) {
    const PlanDocument plan = tiled_plan({"2000", "mm", "-o", "p.pdf"});
    size_t dashes = 0;
    each_tile(plan, [&](long long row, long long column, const TileSheet& tile) {
        const std::string svg = tile_svg(plan, row, column);
        const std::string group = svg.substr(svg.find("<g id=\"cut\""));
        EXPECT_EQ(group.substr(0, group.find("</g>")).find("dasharray"), std::string::npos);
        for (const std::vector<PlanPoint>& dash : group_subpaths(svg, "cut")) {
            if (dash.size() < 2) continue; // a port's arc
            double length = 0;
            for (size_t i = 1; i < dash.size(); ++i) {
                length += std::hypot(dash[i].x - dash[i - 1].x, dash[i].y - dash[i - 1].y);
            }
            const double from = along_cut(plan.shape, {dash[0].x - tile.shift.x, dash[0].y - tile.shift.y});
            const double into = std::fmod(from + 0.005, 6.0) - 0.005;
            EXPECT_LE(into + length, 4.01) << tile_place(row, column) << ": a dash from " << from;
            ++dashes;
        }
    });
    EXPECT_GT(dashes, 500u);
}

// The group of this id's own text, up to its first inner group's end.
std::string group_text(const std::string& svg, const std::string& id) {
    const size_t start = svg.find("<g id=\"" + id + "\"");
    return start == std::string::npos ? "" : svg.substr(start, svg.find("</g>", start) - start);
}

// Every colour the SVG strokes or fills with ("#rrggbb" or "rgb(r,g,b)") is a grey or
// black: nothing that a black-and-white print turns pale.
bool only_greys(const std::string& svg) {
    for (const char* attribute : {"stroke=\"", "fill=\""}) {
        for (size_t at = svg.find(attribute); at != std::string::npos; at = svg.find(attribute, at + 1)) {
            const size_t from = at + std::string(attribute).size();
            const std::string colour = svg.substr(from, svg.find('"', from) - from);
            if (colour == "none") continue;
            int r = -1, g = -2, b = -3;
            if (colour[0] == '#') std::sscanf(colour.c_str(), "#%2x%2x%2x", &r, &g, &b);
            else std::sscanf(colour.c_str(), "rgb(%d,%d,%d)", &r, &g, &b);
            if (r != g || g != b) return false;
        }
    }
    return true;
}

// The printed sheets (the tiles and the kit's pages) draw every line in black or grey,
// as the PDF does, so that a black-and-white print is as clear; the one sheet for the
// machines keeps its colours. Without a hem the sail and the port are one line, cut on
// the finished edge, solid even on a tile whose cut lines are dashed: in the cut group,
// for a machine to cut, with the finished edges' group empty.
TEST(PlanSvg, PrintedSheetsAreBlackAndAnUnhemmedCutIsOneSolidLine) {
    for (const char* hem : {"10mm", "0"}) {
        const bool hemmed = std::string(hem) != "0";
        const PlanDocument plan = tiled_plan({"30", "cm", "--hem", hem, "-o", "p.pdf"});
        size_t edges = 0;
        each_tile(plan, [&](long long row, long long column, const TileSheet& tile) {
            const std::string svg = tile_svg(plan, row, column);
            EXPECT_TRUE(only_greys(svg)) << hem << " " << tile_place(row, column);
            // The dashes written out, none left to the viewer: a solid line is one subpath.
            const std::string cut = group_text(svg, "cut");
            const size_t lines = count(cut, "<path");
            EXPECT_EQ(cut.find("dasharray"), std::string::npos) << hem;
            if (!hemmed) {
                EXPECT_EQ(count(cut, "M "), lines) << hem;
            }
            // A tile holds the finished edge where it crosses the tile.
            const bool edge = std::any_of(tile.kite.paths.begin(), tile.kite.paths.end(),
                                          [](const SheetPath& p) { return p.kind == SheetLine::Edge; });
            EXPECT_EQ(count(group_text(svg, "finished-edge"), "<path") > 0, edge) << hem;
            EXPECT_TRUE(hemmed || !edge) << hem;
            edges += edge;
        });
        EXPECT_EQ(edges > 0, hemmed) << hem;
        for (const KitPage& page : kit_pages(plan)) EXPECT_TRUE(only_greys(kit_page_svg(plan, page))) << page.bookmark;
        const PlanDocument whole = plan_document(test_request({"30", "cm", "--hem", hem, "-o", "p.svg"}), "9.9", "2026-12-25");
        const std::string svg = plan_svg(whole, svg_sheet(whole));
        const std::string cut = group_text(svg, "cut");
        EXPECT_NE(cut.find("stroke=\"#e00000\""), std::string::npos) << hem;
        EXPECT_EQ(count(cut, "<path"), 1u) << hem;
        EXPECT_EQ(count(cut, "<circle"), 1u) << hem; // the port's cut
        // Styled by the group alone, as a machine's profile styles it.
        EXPECT_EQ(count(cut, "stroke"), count(cut.substr(0, cut.find('>')), "stroke")) << hem;
        EXPECT_EQ(count(group_text(svg, "finished-edge"), "<path"), hemmed ? 1u : 0u) << hem;
        EXPECT_EQ(count(group_text(svg, "patches-edge"), "<path") > 0, hemmed) << hem;
    }
}

// The page's cover shows what to buy as the PDF's page of it does: every buying line and
// the sticks drawn with their cuts; and each kit page's SVG holds the page's text.
TEST(PlanSvg, TheCoverAndTheKitPagesShowWhatToBuy) {
    const PlanDocument plan = tiled_plan({"200", "cm", "--stock", "82.5cm", "-o", "p.pdf"});
    const std::string html = cover_html(plan);
    ASSERT_FALSE(plan.figures.buying.empty());
    for (const std::string& line : plan.figures.buying) {
        const std::string shown = line.substr(line.find_first_not_of(' '));
        EXPECT_EQ(count(html, ">" + shown + "</li>"), 1u) << line;
    }
    KiteSheet sticks;
    sticks_drawing(sticks, plan, 0, 0, 180);
    for (const SheetText& t : sticks.texts) EXPECT_NE(html.find(">" + t.text + "</tspan>"), std::string::npos) << t.text;
    const std::vector<KitPage> pages = kit_pages(plan);
    for (int kit = 0; kit < PLAN_KIT_PAGES; ++kit) {
        const std::string svg = kit_page_svg(plan, pages[size_t(kit)]);
        for (const PageText& t : pages[size_t(kit)].text.texts) {
            const std::string first = t.text.text.substr(0, t.text.text.find('\n'));
            EXPECT_NE(svg.find(">" + escaped(first) + "</tspan>"), std::string::npos) << first;
        }
    }
}

} // namespace
