// The plan's SVGs for the page: each tile and the map of the pages show what the PDF's do.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "plan/svg/plan_html.h"
#include "plan/svg/plan_svg.h"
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
                EXPECT_EQ(count(crosses.substr(0, crosses.find("</g>")), "<circle"), 2u * kept) << where;
                for (const char* text : {"made 2026-12-25 by tessary-kite-plan 9.9", "cut line",
                                         "finished edge", "spine and spar", "marks: B, bridle"}) {
                    EXPECT_NE(svg.find(text), std::string::npos) << where << ": " << text;
                }
                empty += svg.find("no lines on this page: it keeps") != std::string::npos;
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

} // namespace
