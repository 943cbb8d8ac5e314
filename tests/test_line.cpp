/*
 * Checks line drawing and box filling pixel by pixel: a line or box is drawn, and the screen is
 * compared with a picture built from an independent list of points. Those lists come from a
 * hand-written table, from a formula that replays the stepping, or from the ordered and clamped
 * corners of a box. Clipping and the rounding of float coordinates are also tested on their own,
 * without drawing. The drawing tests share one display, and drawing adds to what is there, so
 * loops that compare pictures clear the screen before each draw. Errors are checked by status
 * number.
 */
#include <cmath>
#include <limits>

#include "display/draw.h"
#include "display/line_clip.h"
#include "pixel_check.h"

using Lines = ScreenTest;

// One row of a line's pixels: columns first..last of row y.
struct RowRun {
    int y, first, last;
};

// Expands the runs into single pixels, both end columns included: {199, 497, 500} gives four
// points. A run whose first column exceeds its last adds nothing.
static std::vector<ScreenPoint> row_runs(std::initializer_list<RowRun> runs) {
    std::vector<ScreenPoint> pixels;
    for (RowRun run : runs)
        for (int x = run.first; x <= run.last; ++x)
            pixels.push_back({static_cast<int16_t>(x), static_cast<int16_t>(run.y)});
    return pixels;
}

struct LineCase {
    const char* name;
    int x1, y1, x2, y2;
    // Every pixel the line sets, both end points included, whichever end it is drawn from.
    std::vector<ScreenPoint> pixels;
};

// The table is built once, on the first call, and handed out by reference. In shallow_4_1 the
// minor step comes right after the first pixel, because a quarter of a pixel is enough to move: y
// is 1 from column 1 on, although the true line is only at 0.25 there.
static const std::vector<LineCase>& line_cases() {
    static const std::vector<LineCase> cases = {
        {"shallow_4_1", 0, 0, 4, 1, {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}},
        {"shallow_8_3", 0, 0, 8, 3,
         {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 3}, {7, 3}, {8, 3}}},
        {"steep_3_8", 0, 0, 3, 8,
         {{0, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}, {3, 6}, {3, 7}, {3, 8}}},
        {"tail_row_9", 490, 293, 494, 305,
         {{490, 293}, {491, 294}, {491, 295}, {491, 296}, {492, 297}, {492, 298}, {492, 299},
          {493, 300}, {493, 301}, {493, 302}, {494, 303}, {494, 304}, {494, 305}}},
        {"kite_row_1", 500, 199, 460, 209,
         row_runs({{209, 460, 460}, {208, 461, 464}, {207, 465, 468}, {206, 469, 472},
                   {205, 473, 476}, {204, 477, 480}, {203, 481, 484}, {202, 485, 488},
                   {201, 489, 492}, {200, 493, 496}, {199, 497, 500}})},
        {"diagonal", 5, 9, 9, 5, {{5, 9}, {6, 8}, {7, 7}, {8, 6}, {9, 5}}},
        {"one_point", 7, 7, 7, 7, {{7, 7}}},
        {"column", 10, 10, 10, 2, row_runs({{2, 10, 10}, {3, 10, 10}, {4, 10, 10}, {5, 10, 10},
                                            {6, 10, 10}, {7, 10, 10}, {8, 10, 10}, {9, 10, 10},
                                            {10, 10, 10}})},
        {"row", 2, 7, 9, 7, row_runs({{7, 2, 9}})},
        {"right_edge_column", 639, 349, 639, 340, row_runs({{340, 639, 639}, {341, 639, 639},
            {342, 639, 639}, {343, 639, 639}, {344, 639, 639}, {345, 639, 639},
            {346, 639, 639}, {347, 639, 639}, {348, 639, 639}, {349, 639, 639}})},
    };
    return cases;
}

// Both directions are held to the same picture, so the pixels may not depend on which end is given
// first. The last point is the second end as passed.
TEST_F(Lines, PixelListsFromEitherEnd) {
    for (const LineCase& line : line_cases()) {
        Picture expected = picture_with(line.pixels, 8);
        clear_screen();
        draw_line(line.x1, line.y1, line.x2, line.y2, 8);
        EXPECT_TRUE(screen_matches(std::string("line_") + line.name, expected));
        EXPECT_EQ(display.last_point.x, line.x2) << line.name;
        EXPECT_EQ(display.last_point.y, line.y2) << line.name;
        clear_screen();
        draw_line(line.x2, line.y2, line.x1, line.y1, 8);
        EXPECT_TRUE(screen_matches(std::string("line_reversed_") + line.name, expected));
    }
}

// Every line from (100, 100) to the rim of a 41 x 41 square, against the quarter-pixel
// condition in closed form: after pixel k (from 0) with s minor steps taken so far, the
// minor coordinate moves when 4 minor (k + 1) - major - 4 major s >= 0.
TEST_F(Lines, QuarterPixelConditionForAllSlopes) {
    // Takes all 41 * 41 = 1681 end points, including (100, 100) itself, where major is 0 and one
    // pixel is expected.
    for (int dx = -20; dx <= 20; ++dx)
        for (int dy = -20; dy <= 20; ++dy) {
            // The stepping starts from the left end and runs right.
            ScreenPoint start = dx < 0 ? point(100 + dx, 100 + dy) : point(100, 100);
            // Starting from the left end of a line given right to left reverses its vertical
            // direction as well. For dx = -3, dy = 2 the walk begins at (97, 102) and y falls.
            int y_step = (dx < 0 ? -dy : dy) < 0 ? -1 : 1;
            // Exact diagonals count as steep, which makes no difference: with minor equal to major
            // the condition holds after every pixel, so s keeps pace with k.
            bool shallow = std::abs(dy) < std::abs(dx);
            int major = std::max(std::abs(dx), std::abs(dy));
            int minor = std::min(std::abs(dx), std::abs(dy));
            std::vector<ScreenPoint> expected;
            for (int k = 0, s = 0; k <= major; ++k) {
                expected.push_back(shallow ? point(start.x + k, start.y + y_step * s)
                                           : point(start.x + s, start.y + y_step * k));
                // Tested after pixel k is stored, so it decides the place of pixel k + 1. Divided
                // by 4 * major it reads (k + 1) * minor / major >= s + 1/4. For major 8 and minor
                // 3, k = 0 gives 12 - 8 = 4 and moves, while k = 1 with s = 1 gives 24 - 8 - 32 =
                // -16 and stays.
                if (4 * minor * (k + 1) - major - 4 * major * s >= 0)
                    ++s;
            }
            clear_screen();
            draw_line(100, 100, 100 + dx, 100 + dy, 8);
            ASSERT_TRUE(screen_matches("line_slope", picture_with(expected, 8)))
                << dx << "," << dy;
        }
}

TEST_F(Lines, ClippedLineKeepsThePixelsBetweenItsClippedEnds) {
    // Both ends lie outside and are changed in place. At x = 0 the line has risen 20 * 20 / 720 =
    // 0.56, so y is 11; at x = 639 it is about 28.3, so y is 28.
    ScreenPoint p = point(-20, 10), q = point(700, 30);
    ASSERT_TRUE(clip_line(p, q));
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 11);
    EXPECT_EQ(q.x, 639);
    EXPECT_EQ(q.y, 28);
    // The expected picture is the line drawn directly between the clipped ends. The long line must
    // therefore step from those rounded ends, not along its original slope.
    draw_line(0, 11, 639, 28, 8);
    Picture expected = screen_copy();
    clear_screen();
    draw_line(-20, 10, 700, 30, 8);
    EXPECT_TRUE(screen_matches("line_clipped", expected));
    // The line is shallow, so it has one pixel in each of the 640 columns.
    EXPECT_EQ(pixels_holding(8).size(), 640u);
    // The last point keeps the end as given, not the clipped one.
    EXPECT_EQ(display.last_point.x, 700);
    EXPECT_EQ(display.last_point.y, 30);
    clear_screen();
    draw_line(700, 30, -20, 10, 8);
    EXPECT_TRUE(screen_matches("line_clipped_reversed", expected));
}

// Each boundary crossing rounds half away from zero: 2.5 and -2.5 become 3 and -3.
TEST(LineClip, RoundsHalvesAwayFromZero) {
    // The first point is outside and the second inside, so cx, cy is where the first one lands.
    // The offset is rounded before it is added: in the second case 10 + (-3) = 7, whereas rounding
    // the sum 7.5 would give 8.
    struct Case { int x1, y1, x2, y2, cx, cy; } cases[] = {
        {-1, 0, 3, 10, 0, 3},    // 10 * 1 / 4 = 2.5
        {-1, 10, 3, 0, 0, 7},    // -2.5
        {-3, 5, 5, 6, 0, 5},     // 3 / 8 = 0.375
        {-5, 5, 3, 6, 0, 6},     // 5 / 8 = 0.625
        {10, -1, 20, 3, 13, 0},  // top boundary: 10 * 1 / 4 = 2.5 along x
        {20, -1, 10, 3, 17, 0},  // -2.5 along x
        {20, 351, 10, 347, 15, 349},
    };
    for (Case c : cases) {
        ScreenPoint p = point(c.x1, c.y1), q = point(c.x2, c.y2);
        ASSERT_TRUE(clip_line(p, q));
        EXPECT_EQ(p.x, c.cx) << c.x1 << "," << c.y1;
        EXPECT_EQ(p.y, c.cy) << c.x1 << "," << c.y1;
    }
}

TEST_F(Lines, LinesThatMissTheScreenDrawNothing) {
    const int cases[][4] = {
        {-10, 5, -1, 300},   // wholly left
        {700, 5, 650, 300},  // wholly right
        {-10, 5, 5, -10},    // passes the top left corner outside
        {630, 360, 650, 340}, // passes the bottom right corner outside
    };
    // The screen is not cleared between cases, since a correct run leaves nothing on it; a stray
    // pixel would make the later cases fail too.
    for (auto c : cases) {
        draw_line(c[0], c[1], c[2], c[3], 8);
        EXPECT_EQ(pixels_holding(8).size(), 0u) << c[0] << "," << c[1];
    }
}

// Rounding comes first, then the cut to a signed 16-bit value: 40000 - 65536 = -25536, and
// 2147483520 is 0x7FFFFF80, whose low half 0xFF80 is -128. The extremes here still fit a 32-bit
// integer.
TEST(LinePoints, SinglesRoundHalfToEvenAndKeepTheLow16Bits) {
    const std::pair<float, int> cases[] = {
        {2.5f, 2},         {3.5f, 4},        {-2.5f, -2},      {0.49f, 0},     {-0.5f, 0},
        {639.5f, 640},     {40000.f, -25536}, {70000.f, 4464}, {-32769.f, 32767},
        {2147483520.f, -128}, {-2147483648.f, 0},
    };
    for (auto [value, coordinate] : cases) {
        EXPECT_EQ(resolve_point(value, 0.f).x, coordinate) << value;
        EXPECT_EQ(resolve_point(0.f, value).y, coordinate) << value;
    }
}

TEST(LineFailures, OverflowAndMode) {
    // The first two are the floats nearest to the 32-bit integer range on the outside: 2^31
    // itself, and -2^31 - 256, as floats are 256 apart there.
    const float too_large[] = {2147483648.f, -2147483904.f, 3e9f,
                               std::numeric_limits<float>::infinity(),
                               std::numeric_limits<float>::quiet_NaN()};
    for (float value : too_large) {
        EXPECT_EQ(failing_status([&] { draw_line(0.f, 0.f, value, 5.f, 8); }), 6) << value;
        EXPECT_EQ(failing_status([&] { draw_line(value, 0.f, 0.f, 5.f, 8); }), 6) << value;
    }
    // The clipping quotient may have 14 bits more than its divisor, not 15.
    EXPECT_EQ(failing_status([] { draw_line(-1, -16383, 0, 16384, 8); }), -1);
    // One more row than the case above tips it over: the height 32767 has 15 bits against the
    // 1-bit width, but 32768 has 16.
    EXPECT_EQ(failing_status([] { draw_line(-1, -16384, 0, 16384, 8); }), 6);
    EXPECT_EQ(failing_status([] { draw_line(-32000, -32000, 1, 32000, 8); }), 6);
    EXPECT_EQ(failing_status([] {
                  // Switched off inside each call, so neither case relies on the state left by the
                  // other.
                  display.mode_active = false;
                  draw_line(0, 0, 5, 5, 8);
              }),
              5);
    EXPECT_EQ(failing_status([] {
                  display.mode_active = false;
                  fill_box(0, 0, 5, 5, 4);
              }),
              5);
}

TEST_F(Lines, AttributeAndLastPoint) {
    // Values above 15 are drawn as 15, and -1 as 8. Columns 3 to 30 are 28 pixels, so the two-row
    // box holds 56.
    const std::pair<int, Attribute> cases[] = {{4, 4}, {15, 15}, {16, 15}, {255, 15}, {-1, 8}};
    for (auto [given, drawn] : cases) {
        draw_line(3, 4, 30, 4, given);
        EXPECT_EQ(count_attribute(3, 4, 30, 4, drawn), 28) << given;
        fill_box(3, 6, 30, 7, given);
        EXPECT_EQ(count_attribute(3, 6, 30, 7, drawn), 56) << given;
    }
    // Float ends are resolved before they are remembered: 460.4 becomes 460, and 208.5 goes to the
    // even 208.
    draw_line(500.f, 199.f, 460.4f, 208.5f, 8);
    EXPECT_EQ(display.last_point.x, 460);
    EXPECT_EQ(display.last_point.y, 208);
    // The box is clamped for filling only; the last point stays at the corner outside the screen.
    fill_box(-5, -6, 800, 900, 4);
    EXPECT_EQ(display.last_point.x, 800);
    EXPECT_EQ(display.last_point.y, 900);
}

struct BoxCase {
    int x1, y1, x2, y2;
    // Edges are inclusive, so equal corners mean one pixel. The rows without pixels use 1, 0, 0,
    // 0, where left 1 exceeds right 0.
    int left, top, right, bottom; // the pixels set; left > right when none
};

TEST_F(Lines, BoxesOrderedAndClamped) {
    const BoxCase cases[] = {
        {150, 323, 400, 324, 150, 323, 400, 324}, {400, 324, 150, 323, 150, 323, 400, 324},
        {132, 45, 298, 47, 132, 45, 298, 47},     {298, 45, 132, 47, 132, 45, 298, 47},
        {9, 9, 9, 9, 9, 9, 9, 9},                 {-5, -5, 3, 2, 0, 0, 3, 2},
        {630, 340, 700, 400, 630, 340, 639, 349}, {-10, 10, -5, 20, 1, 0, 0, 0},
        {700, 10, 710, 20, 1, 0, 0, 0},           {10, -20, 20, -1, 1, 0, 0, 0},
        {10, 350, 20, 400, 1, 0, 0, 0},           {-100, -100, 1000, 1000, 0, 0, 639, 349},
    };
    for (const BoxCase& box : cases) {
        // Stays empty for a box wholly off the screen, which is then compared with a picture
        // without any set pixels.
        std::vector<ScreenPoint> pixels;
        for (int y = box.top; y <= box.bottom && box.left <= box.right; ++y)
            for (int x = box.left; x <= box.right; ++x)
                pixels.push_back(point(x, y));
        clear_screen();
        fill_box(box.x1, box.y1, box.x2, box.y2, 4);
        EXPECT_TRUE(screen_matches("box", picture_with(pixels, 4)))
            << box.x1 << "," << box.y1 << " " << box.x2 << "," << box.y2;
    }
}
