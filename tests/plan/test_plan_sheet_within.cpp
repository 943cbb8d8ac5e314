// A tile's lines cut to it: which runs of each line a box shows, where their dashes
// start, and that every tile of a plan holds only what lies on it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plan/model/plan_one_sheet.h"
#include "plan/model/plan_sheet.h"
#include "plan_test_plans.h"

namespace {

// x and y from 10 to 30.
constexpr PlanBox BOX{10, 10, 20, 20};

struct WantedRun {
    std::vector<PlanPoint> points;
    bool closed;
    double dash_offset;
};

// Each path of a case cut to BOX: the runs it leaves, in order. The cut line's dashes
// repeat every 6 mm (4 on, 2 off), the centre line's every 12 mm.
TEST(PlanSheetWithin, CutsEachPathToItsRunsWithinTheBox) {
    struct Case {
        const char* what;
        SheetPath path;
        std::vector<WantedRun> runs;
    };
    const Case cases[] = {
        {"a closed path wholly inside is kept whole",
         {SheetLine::Edge, {{12, 12}, {28, 12}, {28, 28}, {12, 28}}, true},
         {{{{12, 12}, {28, 12}, {28, 28}, {12, 28}}, true, 0}}},
        {"a line across: its dashes start 10 mm in",
         {SheetLine::Cut, {{0, 20}, {40, 20}}, false},
         {{{{10, 20}, {30, 20}}, false, 4}}},
        {"a line that leaves and comes back: two runs, the second 61 mm along",
         {SheetLine::Cut, {{0, 15}, {20, 15}, {20, 40}, {26, 40}, {26, 0}}, false},
         {{{{10, 15}, {20, 15}, {20, 30}}, false, 4}, {{{26, 30}, {26, 10}}, false, 1}}},
        {"a solid closed path: one run round its first point, which keeps its join",
         {SheetLine::Edge, {{20, 20}, {40, 20}, {40, 40}, {20, 40}}, true},
         {{{{20, 30}, {20, 20}, {30, 20}}, false, 0}}},
        {"a dashed closed path: its dashes start again at its first point",
         {SheetLine::Cut, {{20, 20}, {40, 20}, {40, 40}, {20, 40}}, true},
         {{{{20, 20}, {30, 20}}, false, 0}, {{{20, 30}, {20, 20}}, false, 4}}},
        {"a run of a run: the offsets add up",
         {SheetLine::Centre, {{0, 20}, {40, 20}}, false, 5},
         {{{{10, 20}, {30, 20}}, false, 3}}},
        {"a line that misses the box",
         {SheetLine::Mark, {{0, 0}, {40, 5}}, false},
         {}},
    };
    for (const Case& c : cases) {
        const KiteSheet within = sheet_within({{c.path}, {}, {}}, BOX);
        ASSERT_EQ(within.paths.size(), c.runs.size()) << c.what;
        for (size_t i = 0; i < c.runs.size(); ++i) {
            const SheetPath& got = within.paths[i];
            const WantedRun& want = c.runs[i];
            EXPECT_EQ(got.kind, c.path.kind) << c.what;
            EXPECT_EQ(got.closed, want.closed) << c.what << ", run " << i;
            EXPECT_NEAR(got.dash_offset, want.dash_offset, 1e-9) << c.what << ", run " << i;
            ASSERT_EQ(got.points.size(), want.points.size()) << c.what << ", run " << i;
            for (size_t k = 0; k < want.points.size(); ++k) {
                EXPECT_NEAR(got.points[k].x, want.points[k].x, 1e-9) << c.what << ", run " << i;
                EXPECT_NEAR(got.points[k].y, want.points[k].y, 1e-9) << c.what << ", run " << i;
            }
        }
    }
}

// A circle is kept whole when its line passes through the box, and left out when it lies
// apart from the box or all round it; the text stays.
TEST(PlanSheetWithin, KeepsTheCirclesWhoseLineMeetsTheBoxWhole) {
    const KiteSheet sheet{{},
                          {{SheetLine::Mark, {20, 20}, 5},    // inside
                           {SheetLine::Cut, {35, 20}, 6},     // across the right side
                           {SheetLine::Mark, {20, 20}, 50},   // all round the box
                           {SheetLine::Mark, {100, 100}, 5}}, // apart
                          {sheet_text({12, 12}, "B", 6, true)}};
    const KiteSheet within = sheet_within(sheet, BOX);
    ASSERT_EQ(within.circles.size(), 2u);
    EXPECT_EQ(within.circles[0].radius, 5);
    EXPECT_EQ(within.circles[1].radius, 6);
    ASSERT_EQ(within.texts.size(), 1u);
}

// The stretches a line's dashes cover, from where its offset puts it in its pattern: the
// cut line 4 on and 2 off, the centre line 8 on, 1.5 off, 1 on, 1.5 off.
TEST(PlanSheetWithin, DashesCoverTheirStretchesFromTheOffset) {
    struct Case {
        SheetLine kind;
        double length, offset;
        std::vector<Stretch> stretches;
    };
    const Case cases[] = {
        {SheetLine::Cut, 13, 0, {{0, 4}, {6, 10}, {12, 13}}},  // the last dash cut short
        {SheetLine::Cut, 10, 5, {{1, 5}, {7, 10}}},             // starting in a gap
        {SheetLine::Cut, 10, -1, {{1, 5}, {7, 10}}},            // an offset before the start
        {SheetLine::Cut, 10, 62, {{0, 2}, {4, 8}}},              // many periods in
        {SheetLine::Centre, 20, 0, {{0, 8}, {9.5, 10.5}, {12, 20}}},
        {SheetLine::Edge, 7, 3, {{0, 7}}},                      // solid: the whole line
    };
    for (const Case& c : cases) {
        const std::vector<Stretch> got = dash_stretches(c.kind, c.length, c.offset);
        ASSERT_EQ(got.size(), c.stretches.size()) << c.length << " from " << c.offset;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].from, c.stretches[i].from, 1e-9) << c.length << " from " << c.offset;
            EXPECT_NEAR(got[i].to, c.stretches[i].to, 1e-9) << c.length << " from " << c.offset;
        }
    }
}

// A dashed path's dashes as runs of points: a dash round a corner goes through it.
TEST(PlanSheetWithin, ADashRoundACornerGoesThroughIt) {
    const std::vector<std::vector<PlanPoint>> dashes =
        path_dashes({SheetLine::Cut, {{0, 0}, {3, 0}, {3, 10}}, false});
    const std::vector<std::vector<PlanPoint>> wanted{{{0, 0}, {3, 0}, {3, 1}}, {{3, 3}, {3, 7}}, {{3, 9}, {3, 10}}};
    ASSERT_EQ(dashes.size(), wanted.size());
    for (size_t i = 0; i < wanted.size(); ++i) {
        ASSERT_EQ(dashes[i].size(), wanted[i].size()) << i;
        for (size_t k = 0; k < wanted[i].size(); ++k) {
            EXPECT_NEAR(dashes[i][k].x, wanted[i][k].x, 1e-9) << i;
            EXPECT_NEAR(dashes[i][k].y, wanted[i][k].y, 1e-9) << i;
        }
    }
}

// How far along the whole path the point lies, when it lies on it.
bool along_path(const SheetPath& whole, PlanPoint p, double& along) {
    const size_t n = whole.points.size();
    double walked = whole.dash_offset;
    for (size_t i = 0; i + 1 < n + (whole.closed ? 1 : 0); ++i) {
        const PlanPoint a = whole.points[i], b = whole.points[(i + 1) % n];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        const double from_a = std::hypot(p.x - a.x, p.y - a.y), to_b = std::hypot(b.x - p.x, b.y - p.y);
        if (std::abs(from_a + to_b - length) < 1e-6) {
            along = walked + from_a;
            return true;
        }
        walked += length;
    }
    return false;
}

// Every tile of a plan holds only the lines within its frame and a little around it,
// where its writers clip them, and each dashed run starts as far into its dashes as it
// lies along the whole line, so that two tiles draw the dashes they share alike.
TEST(PlanSheetWithin, EachTileHoldsItsOwnPartOfTheLinesWithTheirDashes) {
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"2000", "mm", "-o", "p.pdf"}, {"30", "cm", "-o", "p.pdf", "--overlap", "0"}}) {
        const PlanDocument plan = tiled_plan(words);
        const OneSheet whole = one_sheet(plan, svg_sheet(plan));
        std::vector<SheetPath> lines = whole.kite.paths;
        lines.insert(lines.end(), whole.pieces.paths.begin(), whole.pieces.paths.end());
        size_t dashed_runs = 0;
        each_tile(plan, [&](long long row, long long column, const TileSheet& tile) {
            const PlanBox f = tile_frame_on_kite(plan.tiling, row, column);
            const PlanBox grown{f.x - 2 - 1e-9, f.y - 2 - 1e-9, f.width + 4 + 2e-9, f.height + 4 + 2e-9};
            const std::string where = words[0] + " " + tile_place(row, column);
            for (const KiteSheet* sheet : {&tile.kite, &tile.pieces}) {
                for (const SheetPath& run : sheet->paths) {
                    for (PlanPoint p : run.points) {
                        EXPECT_TRUE(p.x >= grown.x && p.x <= grown.x + grown.width && p.y >= grown.y &&
                                    p.y <= grown.y + grown.height) << where << ": " << p.x << ", " << p.y;
                    }
                    const LineStyle style = line_style(run.kind);
                    if (style.dashes.empty()) continue;
                    double period = 0, along = 0;
                    for (double d : style.dashes) period += d;
                    bool found = false;
                    for (const SheetPath& line : lines) {
                        if (line.kind == run.kind && along_path(line, run.points[0], along)) {
                            found = true;
                            break;
                        }
                    }
                    ASSERT_TRUE(found) << where << ": a dashed run on no whole line";
                    const double off = std::fmod(along - run.dash_offset + 10 * period, period);
                    EXPECT_TRUE(off < 1e-6 || period - off < 1e-6) << where << ": " << off;
                    ++dashed_runs;
                }
            }
        });
        EXPECT_GT(dashed_runs, 0u) << words[0];
    }
}

} // namespace
