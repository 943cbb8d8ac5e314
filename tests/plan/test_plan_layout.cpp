// The plan's geometry in millimetres against worked values: the kite's points, its cut
// line, and the tiles it is laid out on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kite/geometry.h"
#include "plan/plan_layout.h"
#include "text/parse_number.h"

namespace {

constexpr double CLOSE = 0.01; // mm

PlanShape shape_of(const char* width, const char* unit, double hem_mm) {
    const DimensionResult result = compute_dimensions(parse_number(width).value);
    return plan_shape(kite_geometry(result.dimensions), plan_unit_named(unit)->millimetres, hem_mm);
}

void expect_point(PlanPoint actual, PlanPoint expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, CLOSE) << what;
    EXPECT_NEAR(actual.y, expected.y, CLOSE) << what;
}

// The tiles as text, row by row: X kept, . left out.
std::vector<std::string> kept_tiles(const PlanTiling& t) {
    std::vector<std::string> rows;
    for (long long row = 0; row < t.rows; ++row) {
        std::string line;
        for (long long column = 0; column < t.columns; ++column) {
            line += tile_page(t, row, column) != 0 ? 'X' : '.';
        }
        rows.push_back(line);
    }
    return rows;
}

struct ShapeCase {
    const char *width, *unit;
    double hem;
    PlanPoint a, b, c, d, e, port;
    double port_radius;
    PlanPoint upper_bridle, lower_bridle;
    PlanPoint cut_a, cut_d, cut_c, cut_e;
};

// The cut corners are the edge's corners moved out along the outer bisector by
// hem / sin(half the corner's angle), worked out apart from the code's line crossings.
const ShapeCase SHAPES[] = {
    {"30", "cm", 10, {0, 0}, {0, 60}, {0, 210}, {-150, 60}, {150, 60}, {0, 150}, 30,
     {0, 30}, {0, 180}, {0, -10.770}, {-167.795, 56.348}, {0, 224.142}, {167.795, 56.348}},
    {"12", "in", 12.7, {0, 0}, {0, 50.8}, {0, 177.8}, {-152.4, 50.8}, {152.4, 50.8},
     {0, 127}, 25.4, {0, 25.4}, {0, 152.4},
     {0, -13.387}, {-178.045, 45.961}, {0, 194.332}, {178.045, 45.961}},
    {"1000", "mm", 10, {0, 0}, {0, 222}, {0, 777}, {-500, 222}, {500, 222}, {0, 555}, 111,
     {0, 111}, {0, 666}, {0, -10.941}, {-516.655, 218.453}, {0, 791.940}, {516.655, 218.453}},
};

} // namespace

TEST(PlanShape, CornersPortBridleAndCutLineInMillimetres) {
    for (const ShapeCase& k : SHAPES) {
        const std::string name = std::string(k.width) + " " + k.unit;
        const PlanShape s = shape_of(k.width, k.unit, k.hem);
        expect_point(s.a, k.a, name + " A");
        expect_point(s.b, k.b, name + " B");
        expect_point(s.c, k.c, name + " C");
        expect_point(s.d, k.d, name + " D");
        expect_point(s.e, k.e, name + " E");
        expect_point(s.port_centre, k.port, name + " port");
        EXPECT_NEAR(s.port_radius, k.port_radius, CLOSE) << name;
        expect_point(s.upper_bridle, k.upper_bridle, name + " upper bridle");
        expect_point(s.lower_bridle, k.lower_bridle, name + " lower bridle");
        expect_point(s.cut[0], k.cut_a, name + " cut at A");
        expect_point(s.cut[1], k.cut_d, name + " cut at D");
        expect_point(s.cut[2], k.cut_c, name + " cut at C");
        expect_point(s.cut[3], k.cut_e, name + " cut at E");
    }
}

TEST(PlanShape, NoHemPutsTheCutLineOnTheEdge) {
    const PlanShape s = shape_of("30", "cm", 0);
    for (size_t i = 0; i < 4; ++i) expect_point(s.cut[i], s.edge[i], "corner " + std::to_string(i));
}

// Tiles kept are those the cut sail overlaps, found here by a separating-axis test of
// each tile against the cut line, apart from the code's row-by-row count.
TEST(PlanTiling, PagesLeftOutAndTheOrientationWithFewerPages) {
    const PlanShape small = shape_of("30", "cm", 10);
    const PlanTiling t30 = best_tiling(small, *plan_paper_named("a4"), 10);
    EXPECT_FALSE(t30.landscape) << "4 pages either way: portrait";
    EXPECT_EQ(kept_tiles(t30), (std::vector<std::string>{"XX", "XX"}));
    expect_point(t30.origin, {-181.0, -139.314}, "30 cm grid origin");
    expect_point(tile_origin(t30, 1, 1), {-5.0, 101.686}, "30 cm last tile");
    EXPECT_EQ(t30.frame.width, 186);
    EXPECT_EQ(t30.frame.height, 251);

    const PlanShape large = shape_of("1000", "mm", 10);
    const PlanTiling portrait = tile_plan(large, *plan_paper_named("a4"), false, 10);
    EXPECT_EQ(kept_tiles(portrait),
              (std::vector<std::string>{"XXXXXX", "XXXXXX", "XXXXXX", "..XX.."}));
    const PlanTiling best = best_tiling(large, *plan_paper_named("a4"), 10);
    EXPECT_TRUE(best.landscape) << "18 pages against 20";
    EXPECT_EQ(best.pages, 18);
    EXPECT_EQ(kept_tiles(best),
              (std::vector<std::string>{".XX.", "XXXX", "XXXX", "XXXX", ".XX.", ".XX."}));
    expect_point(best.origin, {-531.0, -76.5}, "1000 mm grid origin");
    // Reading order from page 2, the cover being page 1.
    EXPECT_EQ(tile_page(best, 0, 1), 2);
    EXPECT_EQ(tile_page(best, 0, 2), 3);
    EXPECT_EQ(tile_page(best, 1, 0), 4);
    EXPECT_EQ(tile_page(best, 5, 2), 19);
    EXPECT_EQ(tile_page(best, 0, 0), 0);
    EXPECT_EQ(tile_page(best, -1, 0), 0) << "outside the grid";
}

TEST(PlanTiling, TooManyPagesAreCountedNotNumbered) {
    const PlanShape huge = shape_of("20000", "mm", 10);
    const PlanTiling t = best_tiling(huge, *plan_paper_named("a4"), 10);
    EXPECT_GT(t.pages, PLAN_MOST_PAGES);
    EXPECT_TRUE(t.page_of.empty());
    const PlanTiling beyond = best_tiling(shape_of("1E30", "mm", 10), *plan_paper_named("a0"), 10);
    EXPECT_EQ(beyond.pages, -1) << "more tiles on a side than are counted";
}

TEST(PlanUnits, LengthsInTheOtherSystem) {
    const PlanUnit& cm = *plan_unit_named("cm");
    const PlanUnit& in = *plan_unit_named("in");
    struct Case {
        double millimetres;
        const PlanUnit& unit;
        const char* expected;
    };
    const Case cases[] = {
        {300, cm, "11 13/16 in"}, {25.4, cm, "1 in"},  {12.7, cm, "1/2 in"},
        {1.5875, cm, "1/16 in"},  {0.4, cm, "0 in"},   {25.4 * 2.97, cm, "3 in"},
        {304.8, in, "305 mm"},    {0.4, in, "0 mm"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(other_system_length(c.millimetres, c.unit), c.expected) << c.millimetres;
    }
}
