#include "display/draw.h"
#include "screens/outline.h"
#include "pixel_check.h"

using Outline = ScreenTest;

static bool same_point(int x1, int y1, int x2, int y2) { return x1 == x2 && y1 == y2; }

TEST(OutlineTable, RowsLieOnTheScreenAndRunFiveRepeatsRunTwo) {
    for (const OutlineSegment& row : OutlineTable) {
        EXPECT_TRUE(row.x1 >= 0 && row.x1 < SCREEN_WIDTH && row.x2 >= 0 && row.x2 < SCREEN_WIDTH);
        EXPECT_TRUE(row.y1 >= 0 && row.y1 < SCREEN_HEIGHT && row.y2 >= 0 &&
                    row.y2 < SCREEN_HEIGHT);
    }
    for (int i = 0; i < 6; ++i) {
        const OutlineSegment &a = OutlineTable[19 + i], &b = OutlineTable[39 + i];
        EXPECT_TRUE(a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2) << i;
    }
}

// Rows drawn as one path: each starts where the one before it ended. A wrong value in
// the table breaks the chain.
TEST(OutlineTable, PathsJoinUp) {
    const std::pair<int, int> chains[] = {{1, 4}, {5, 16}, {17, 18}, {26, 29}, {30, 32},
                                          {33, 35}, {36, 37}, {38, 39}};
    for (auto [first, last] : chains)
        for (int row = first + 1; row <= last; ++row) {
            const OutlineSegment &before = OutlineTable[row - 2], &here = OutlineTable[row - 1];
            EXPECT_TRUE(same_point(before.x2, before.y2, here.x1, here.y1)) << "row " << row;
        }
    const auto& t = OutlineTable;
    // The kite ends one pixel right of its start; the tail and the upper leg close.
    EXPECT_TRUE(same_point(t[3].x2, t[3].y2, t[0].x1 + 1, t[0].y1));
    EXPECT_TRUE(same_point(t[15].x2, t[15].y2, t[4].x1, t[4].y1));
    EXPECT_TRUE(same_point(t[28].x2, t[28].y2, t[25].x1, t[25].y1));
    EXPECT_TRUE(same_point(t[18].x1, t[18].y1, t[16].x2, t[16].y2)); // flying line
    EXPECT_TRUE(same_point(t[18].x2, t[18].y2, 596, 301));
}

TEST_F(Outline, CursorRunsThroughTheFiveRuns) {
    EXPECT_EQ(outline_cursor, 1);
    const std::pair<int, int> runs[] = {{19, 20}, {6, 26}, {10, 36}, {4, 40}, {6, 46}};
    for (auto [count, cursor_after] : runs) {
        draw_outline_run(count);
        EXPECT_EQ(outline_cursor, cursor_after);
    }
    reset_cursor();
    EXPECT_EQ(outline_cursor, 1);
    OutlineSegment first = next_segment();
    EXPECT_TRUE(same_point(first.x1, first.y1, 500, 199) && same_point(first.x2, first.y2, 460, 209));
    EXPECT_EQ(outline_cursor, 2);
}

TEST_F(Outline, RunsDrawTheirRowsInAttributeEight) {
    set_colours(3, 2);
    for (int row = 0; row < 19; ++row) {
        const OutlineSegment& s = OutlineTable[row];
        draw_line(s.x1, s.y1, s.x2, s.y2, 8);
    }
    Picture expected = screen_copy();
    clear_screen();
    draw_outline_run(19);
    EXPECT_TRUE(screen_matches("outline_run_1", expected));
    EXPECT_EQ(display.last_point.x, 596);
    EXPECT_EQ(display.last_point.y, 301);
    EXPECT_EQ(get_pixel(500, 199), 8);
    EXPECT_EQ(get_pixel(501, 199), 8);
    // A second pass draws the same picture from row 1 again.
    clear_screen();
    reset_cursor();
    draw_outline_run(19);
    EXPECT_TRUE(screen_matches("outline_run_1_again", expected));
}

// The small kite's outline holds a fill: the area left of the bridle stays inside.
TEST_F(Outline, SmallKiteOutlineIsClosed) {
    draw_outline_run(19);
    flood_fill(480, 212, 14, 8);
    EXPECT_GT(pixels_holding(14).size(), 100u);
    for (ScreenPoint p : pixels_holding(14))
        ASSERT_TRUE(p.x > 460 && p.x < 531 && p.y > 199 && p.y < 229) << p.x << "," << p.y;
}

TEST(OutlineFailures, ReadingPastTheLastRowFails) {
    EXPECT_EQ(failing_status([] {
                  draw_outline_run(45);
                  next_segment();
              }),
              5);
    reset_cursor();
}
