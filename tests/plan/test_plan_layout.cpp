// The plan's geometry in millimetres against worked values: the kite's points, its cut
// line, and the tiles it is laid out on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "kite/geometry.h"
#include "plan/model/plan_layout.h"
#include "numbers/parse_number.h"
#include "plan/model/plan_sheet.h"
#include "plan_test_plans.h"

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

namespace {

// Whether the tile's frame and the convex cut line overlap by more than a touch: by
// separating axes (the frame's two and the outline's four normals), apart from the
// code's row-by-row count.
bool sail_reaches(const PlanTiling& t, long long row, long long column, const PlanShape& s) {
    const PlanPoint at = tile_origin(t, row, column);
    const PlanPoint frame[] = {at, {at.x + t.frame.width, at.y},
                               {at.x + t.frame.width, at.y + t.frame.height},
                               {at.x, at.y + t.frame.height}};
    std::vector<PlanPoint> axes = {{1, 0}, {0, 1}};
    for (size_t i = 0; i < 4; ++i) {
        const PlanPoint p = s.cut[i], q = s.cut[(i + 1) % 4];
        axes.push_back({q.y - p.y, p.x - q.x});
    }
    for (PlanPoint axis : axes) {
        double sail_min = INFINITY, sail_max = -INFINITY, frame_min = INFINITY, frame_max = -INFINITY;
        for (PlanPoint p : s.cut) {
            sail_min = std::min(sail_min, axis.x * p.x + axis.y * p.y);
            sail_max = std::max(sail_max, axis.x * p.x + axis.y * p.y);
        }
        for (PlanPoint p : frame) {
            frame_min = std::min(frame_min, axis.x * p.x + axis.y * p.y);
            frame_max = std::max(frame_max, axis.x * p.x + axis.y * p.y);
        }
        if (sail_max <= frame_min + 1e-6 || frame_max <= sail_min + 1e-6) return false;
    }
    return true;
}

// Whether the tile's frame and the box overlap by more than a touch.
bool box_reaches(const PlanTiling& t, long long row, long long column, const PlanBox& b) {
    const PlanPoint at = tile_origin(t, row, column);
    return b.x < at.x + t.frame.width - 1e-6 && at.x < b.x + b.width - 1e-6 &&
           b.y < at.y + t.frame.height - 1e-6 && at.y < b.y + b.height - 1e-6;
}

void expect_pages_where_the_sail_reaches(const PlanTiling& t, const PlanShape& s,
                                         const std::vector<PlanBox>& pieces = {}) {
    int page = 2;
    for (long long row = 0; row < t.rows; ++row) {
        for (long long column = 0; column < t.columns; ++column) {
            const bool kept = sail_reaches(t, row, column, s) ||
                              std::any_of(pieces.begin(), pieces.end(), [&](const PlanBox& b) {
                                  return box_reaches(t, row, column, b);
                              });
            EXPECT_EQ(tile_page(t, row, column), kept ? page : 0) << row << ", " << column;
            page += kept;
        }
    }
    EXPECT_EQ(t.tiles, page - 2);
}

// The grid covers the cloth and the room for its letters, and the pieces.
void expect_grid_covers(const PlanTiling& t, const PlanShape& s, const std::vector<PlanBox>& pieces) {
    const PlanBox cloth = cloth_box(s);
    std::vector<PlanBox> boxes = pieces;
    boxes.push_back({cloth.x - PLAN_LETTER_ROOM, cloth.y - PLAN_LETTER_ROOM,
                     cloth.width + 2 * PLAN_LETTER_ROOM, cloth.height + 2 * PLAN_LETTER_ROOM});
    const PlanPoint end = tile_origin(t, t.rows - 1, t.columns - 1);
    for (const PlanBox& b : boxes) {
        EXPECT_LE(t.origin.x, b.x);
        EXPECT_LE(t.origin.y, b.y);
        EXPECT_GE(end.x + t.frame.width, b.x + b.width);
        EXPECT_GE(end.y + t.frame.height, b.y + b.height);
    }
}

} // namespace

TEST(PlanTiling, PagesWhereTheSailReachesInTheOrientationWithFewest) {
    // 30 cm: 2 x 2 tiles wherever the grid stands, so it stands centred.
    const PlanShape small = shape_of("30", "cm", 10);
    const PlanTiling t30 = best_tiling(small, {}, *plan_paper_named("a4"), 10);
    EXPECT_FALSE(t30.landscape) << "4 pages either way: portrait";
    EXPECT_EQ(kept_tiles(t30), (std::vector<std::string>{"XX", "XX"}));
    expect_point(t30.origin, {-181.0, -139.314}, "30 cm grid origin");
    expect_point(tile_origin(t30, 1, 1), {-5.0, 101.686}, "30 cm last tile");
    EXPECT_EQ(t30.frame.width, 186);
    EXPECT_EQ(t30.frame.height, 251);

    // Worked by trying the grid's nine places each way for each orientation: 1000 mm
    // needs 18 tiles at best either way (centred, portrait needs 20), so portrait;
    // 2000 mm needs 54 in portrait and 57 in landscape.
    struct Case {
        const char* width;
        long long tiles;
        bool landscape;
    };
    for (const Case& c : {Case{"1000", 18, false}, Case{"2000", 54, false}}) {
        const PlanShape shape = shape_of(c.width, "mm", 10);
        const PlanTiling t = best_tiling(shape, {}, *plan_paper_named("a4"), 10);
        EXPECT_EQ(t.tiles, c.tiles) << c.width;
        EXPECT_EQ(t.landscape, c.landscape) << c.width;
        expect_pages_where_the_sail_reaches(t, shape);
        expect_grid_covers(t, shape, {});
    }
    const PlanTiling landscape = tile_plan(shape_of("2000", "mm", 10), {}, *plan_paper_named("a4"), true, 10);
    EXPECT_EQ(landscape.tiles, 57);
    EXPECT_EQ(tile_page(t30, -1, 0), 0) << "outside the grid";
}

// The pattern pieces beside the sail take tiles of their own: a plan's tiles are those
// the sail or a piece's box reaches, and its grid covers both.
TEST(PlanTiling, PagesWhereTheSailOrAPieceReaches) {
    struct Case {
        std::vector<std::string> words;
        long long tiles;
    };
    const Case cases[] = {{{"30", "cm"}, 5},
                          {{"12", "in", "--paper", "letter"}, 3},
                          {{"120", "cm"}, 28},
                          {{"2000", "mm"}, 73}};
    for (const Case& c : cases) {
        std::vector<std::string> words = c.words;
        words.insert(words.end(), {"-o", "p.pdf"});
        const PlanDocument plan = tiled_plan(words);
        const std::vector<PlanBox> pieces = piece_rooms(plan);
        EXPECT_EQ(plan.tiling.tiles, c.tiles) << c.words[0];
        expect_pages_where_the_sail_reaches(plan.tiling, plan.shape, pieces);
        expect_grid_covers(plan.tiling, plan.shape, pieces);
    }
}

// A sail only touching a tile, at a corner of its cut line or along a side, puts nothing
// of the kite on it: the tile is left out. One just across the tile's edge keeps it.
// On A4 portrait with no overlap (frames 186 x 251) the grid is 2 x 2 with 176 mm of
// slack across and 241 mm down; at the grid's first place, its columns meet at x = 88
// and its rows at y = 241, where these sails end.
TEST(PlanTiling, ASailTouchingATileLeavesItOut) {
    struct Case {
        const char* name;
        std::array<PlanPoint, 4> cut;
        std::vector<std::string> kept;
    };
    const Case cases[] = {
        {"corners on the edges", {{{0, 0}, {-88, 60}, {0, 241}, {88, 60}}}, {"X.", ".."}},
        {"sides along the edges", {{{-88, 0}, {-88, 241}, {88, 241}, {88, 0}}}, {"X.", ".."}},
        {"E across by 0.01 mm", {{{0, 0}, {-88, 60}, {0, 241}, {88.01, 60}}}, {"XX", ".."}},
        {"C across by 0.01 mm", {{{0, 0}, {-88, 60}, {0, 241.01}, {88, 60}}}, {"X.", "X."}},
    };
    for (const Case& c : cases) {
        PlanShape shape{};
        shape.cut = c.cut;
        const PlanTiling t = tile_plan(shape, {}, *plan_paper_named("a4"), false, 0);
        ASSERT_EQ(t.rows * 10 + t.columns, 22) << c.name;
        EXPECT_EQ(kept_tiles(t), c.kept) << c.name;
        expect_pages_where_the_sail_reaches(t, shape);
    }
}

// At most 500 pages, the cover and the kit's pages among them: a plan within them has its
// tiles numbered up to the page before the kit's; one beyond them is counted, not
// numbered.
TEST(PlanTiling, AtMostFiveHundredPagesTheCoverCounted) {
    struct Case {
        const char *width, *paper, *overlap;
        long long pages;
    };
    const Case cases[] = {
        {"5905", "letter", "0", 500}, {"5906", "letter", "0", 501}, {"20000", "a4", "10mm", 5396},
    };
    for (const Case& c : cases) {
        const PlanRequest request = test_request({c.width, "mm", "--paper", c.paper, "--overlap", c.overlap,
                                                  "--cloth-width", "100m", "-o", "p.pdf"});
        const PlanDocument plan = plan_document(request, "9.9", "2026-12-25");
        const PlanTiling t = best_tiling(plan.shape, piece_rooms(plan), *plan.paper, request.overlap_mm);
        EXPECT_EQ(plan_pages(t), c.pages) << c.width;
        const bool within = c.pages <= PLAN_MOST_PAGES;
        EXPECT_EQ(plan_within_pages(t), within) << c.width;
        const int last =
            t.page_of.empty() ? 0 : *std::max_element(t.page_of.begin(), t.page_of.end());
        EXPECT_EQ(last, within ? c.pages - PLAN_KIT_PAGES : 0) << c.width;
    }
    // More tiles on a side than are counted: not counted, not numbered.
    const PlanTiling huge = best_tiling(shape_of("1E30", "mm", 10), {}, *plan_paper_named("a0"), 10);
    EXPECT_EQ(plan_pages(huge), -1);
    EXPECT_FALSE(plan_within_pages(huge));
    EXPECT_TRUE(huge.page_of.empty());
}

// Half the shortest side of a frame, in either orientation, on every paper: the frames
// as tile_plan lays them out.
TEST(PlanTiling, LargestOverlapIsHalfTheShortestFrameSide) {
    const PlanShape shape = shape_of("30", "cm", 10);
    for (const char* name : {"a4", "a3", "a2", "a1", "a0", "letter", "legal", "tabloid"}) {
        const PlanPaper& paper = *plan_paper_named(name);
        double shortest = INFINITY;
        for (bool landscape : {false, true}) {
            const PlanBox frame = tile_plan(shape, {}, paper, landscape, 0).frame;
            shortest = std::min({shortest, frame.width, frame.height});
        }
        EXPECT_EQ(largest_overlap(paper), shortest / 2) << name;
    }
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
        // From ten million on, the screens' seven digits in E form, not 37 digits.
        {9999999, in, "9999999 mm"}, {1e38, in, "1E+38 mm"},
        {25.4 * 9999999, cm, "9999999 in"}, {1e38, cm, "3.937008E+36 in"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(other_system_length(c.millimetres, c.unit), c.expected) << c.millimetres;
    }
}

// The plan's own numbers: a leading zero and no sign place, as a page prints them.
TEST(PlanUnits, NumbersWithALeadingZero) {
    EXPECT_EQ(plan_number(0.5), "0.5");
    EXPECT_EQ(plan_number(-0.5), "-0.5");
    EXPECT_EQ(plan_number(30), "30");
    EXPECT_EQ(plan_number(1e38), "1E+38");
    EXPECT_EQ(inch_text(0.1, true), "1/16 in");
    EXPECT_EQ(inch_text(0.1, false), "0 in");
}
