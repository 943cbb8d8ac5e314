/*
 * Checks flood_fill against a second fill that works through get_pixel and put_pixel, then against
 * fixed cases. The reference queues each span, a stretch of a finished row, with a direction;
 * taking it from the queue searches the next row that way for runs free of border. The random test
 * requires the same picture and the same peak of queued spans, so the order and conditions of the
 * appends matter as much as the pixels. Some tests lower the shared fill_queue_capacity.
 */
#include <algorithm>
#include <deque>
#include <random>

#include "display/draw.h"
#include "pixel_check.h"

struct FloodFill : ScreenTest {
    // The capacity is a global that outlives the test, so a lowered value would make later fills
    // fail.
    void TearDown() override { fill_queue_capacity = FILL_QUEUE_CAPACITY; }
};

// ---- The same span fill, pixel by pixel, with an unbounded queue --------------------

struct ReferenceSpan {
    int x, y, width;
    bool up;
};

struct ReferenceRun {
    bool found;
    int first, last;
    bool changed;
};

struct ReferenceFill {
    Attribute paint, border;
    std::deque<ReferenceSpan> queue;
    size_t peak = 0;
};

static bool reference_paint(ReferenceFill& fill, int first, int last, int y) {
    // The whole run is read before the first write, to tell whether it held another attribute. A
    // run already wholly in the paint is not followed onwards, which is what brings the fill to an
    // end.
    bool changed = false;
    for (int x = first; x <= last; ++x)
        changed |= get_pixel(x, y) != fill.paint;
    for (int x = first; changed && x <= last; ++x)
        put_pixel(x, y, fill.paint);
    return changed;
}

static ReferenceRun reference_scan_right(ReferenceFill& fill, int x, int y, int count) {
    // Only the first count columns may start a run, but a started run goes on to the next border
    // or the screen edge. With x = 10 and count = 3, columns 10, 11 and 12 are tried, and a run
    // starting at 12 may still end at 20.
    while (get_pixel(x, y) == fill.border) {
        if (x == SCREEN_WIDTH - 1 || count == 1)
            return {false, 0, 0, false};
        ++x;
        --count;
    }
    int last = x;
    while (last < SCREEN_WIDTH - 1 && get_pixel(last + 1, y) != fill.border)
        ++last;
    return {true, x, last, reference_paint(fill, x, last, y)};
}

static ReferenceRun reference_scan_left(ReferenceFill& fill, int s, int y) {
    // The empty run from s to s - 1 has width 0, so the caller can add the left and right parts
    // without a special case.
    if (s == 0 || get_pixel(s - 1, y) == fill.border)
        return {false, s, s - 1, false};
    int first = s - 1;
    while (first > 0 && get_pixel(first - 1, y) != fill.border)
        --first;
    return {true, first, s - 1, reference_paint(fill, first, s - 1, y)};
}

static void reference_append(ReferenceFill& fill, int x, int y, int width, bool up) {
    fill.queue.push_back({x, y, width, up});
    fill.peak = std::max(fill.peak, fill.queue.size());
}

// Say the span covers 10 to 14, so q = 14, and the next row is free and unpainted from 8 to 20.
// The scans give 10 to 20 and 8 to 9. Queued are 8 to 9 turned back, 8 to 20 onwards, and 16 to 20
// turned back: the ends sticking out past the span may lead around a border into its own row.
static void reference_process(ReferenceFill& fill, ReferenceSpan span) {
    int ny = span.up ? span.y - 1 : span.y + 1;
    if (ny < 0 || ny >= SCREEN_HEIGHT)
        return;
    int q = span.x + span.width - 1;
    ReferenceRun run = reference_scan_right(fill, span.x, ny, span.width);
    if (!run.found)
        return;
    ReferenceRun left = reference_scan_left(fill, run.first, ny);
    int left_width = run.first - left.first, width = run.last - run.first + 1;
    // A single pixel sticking out faces the border pixel that ended the span, so turning back
    // there would find nothing.
    if (left.changed && left_width >= 2)
        reference_append(fill, left.first, ny, left_width, !span.up);
    if (left.changed || run.changed)
        reference_append(fill, left.first, ny, left_width + width, span.up);
    // The run met a border before q, so the remaining columns up to q are searched. Further runs
    // start right after a border and need no scan to the left. If none is found, column q is
    // border itself and nothing sticks out on the right.
    while (run.last < q) {
        run = reference_scan_right(fill, run.last + 1, ny, q - run.last);
        if (!run.found)
            return;
        if (run.changed)
            reference_append(fill, run.first, ny, run.last - run.first + 1, span.up);
    }
    // Column q + 1 is skipped, as it faces the border at the span's right end. This append does
    // not depend on run.changed.
    if (run.last >= q + 2)
        reference_append(fill, q + 2, ny, run.last - q - 1, !span.up);
}

// Returns the largest number of spans queued at one time.
static size_t reference_flood_fill(int x, int y, Attribute paint, Attribute border) {
    ReferenceFill fill{paint, border, {}};
    ReferenceRun run = reference_scan_right(fill, x, y, 1);
    if (!run.found)
        return 0;
    ReferenceRun left = reference_scan_left(fill, run.first, y);
    int width = run.last - left.first + 1;
    // The downward span waits in the queue while the upward one is processed at once without
    // entering it. On an empty screen the row above is then queued second, which gives the peak of
    // 2.
    reference_append(fill, left.first, y, width, false);
    reference_process(fill, {left.first, y, width, true});
    while (!fill.queue.empty()) {
        ReferenceSpan span = fill.queue.front();
        fill.queue.pop_front();
        reference_process(fill, span);
    }
    return fill.peak;
}

// ---- Random pictures -----------------------------------------------------------------

// Border noise of a random density over random attributes, then border lines and
// ellipses and boxes that already hold the paint.
static void draw_random_picture(std::mt19937& rng, Attribute paint) {
    std::uniform_int_distribution<int> x(-40, 680), y(-40, 390);
    std::uniform_int_distribution<int> percent(0, 99);
    // The product favours thin noise and is at most 99 * 99 / 150 = 65. With at most 33 for the
    // paint, at least 2 rolls in 100 are left for attributes 0 to 3.
    int border_density = percent(rng) * percent(rng) / 150;
    int paint_density = percent(rng) / 3;
    for (int i = 0; i < SCREEN_WIDTH * SCREEN_HEIGHT; ++i) {
        uint32_t bits = static_cast<uint32_t>(rng());
        int roll = static_cast<int>(bits % 100);
        display.pixels[i] = roll < border_density                   ? Attribute{8}
                            : roll < border_density + paint_density ? paint
                                                                    : (bits >> 16) % 4;
    }
    for (int n = percent(rng) % 6; n > 0; --n)
        fill_box(x(rng), y(rng), x(rng), y(rng), paint);
    for (int n = percent(rng) % 40; n > 0; --n)
        draw_line(x(rng), y(rng), x(rng), y(rng), 8);
    for (int n = percent(rng) % 8; n > 0; --n)
        draw_ellipse(x(rng), y(rng), static_cast<float>(percent(rng)), 8,
                     0.2f + static_cast<float>(percent(rng)) / 40.f);
}

TEST_F(FloodFill, PaintsWhatThePixelByPixelFillPaints) {
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> x(0, SCREEN_WIDTH - 1), y(0, SCREEN_HEIGHT - 1);
    std::uniform_int_distribution<int> attribute(0, 15);
    for (int picture = 0; picture < 200; ++picture) {
        Attribute paint = static_cast<Attribute>(attribute(rng));
        draw_random_picture(rng, paint);
        int sx = x(rng), sy = y(rng);
        Picture before = screen_copy();
        // The reference paints the screen itself, so its result is copied and the picture put back
        // before flood_fill starts from the same pixels.
        size_t reference_peak = reference_flood_fill(sx, sy, paint, 8);
        Picture expected = screen_copy();
        show_picture(before);
        flood_fill(sx, sy, paint, 8);
        ASSERT_TRUE(screen_matches("fill_random", expected))
            << "picture " << picture << " seed " << sx << "," << sy << " paint " << int(paint);
        ASSERT_EQ(static_cast<size_t>(fill_queue_peak), reference_peak) << "picture " << picture;
    }
}

// ---- Contract cases ------------------------------------------------------------------

TEST_F(FloodFill, RadiusFourPortHolds37Pixels) {
    draw_ellipse(500, 218, 4, 8, 0.9f);
    flood_fill(500, 218, 12, 8);
    EXPECT_TRUE(region_matches("fill_port", 495, 213,
                               {
                                   "...........",
                                   "....888....",
                                   "..88CCC88..", // 215
                                   "..8CCCCC8..",
                                   ".8CCCCCCC8.", // 217
                                   ".8CCCCCCC8.",
                                   ".8CCCCCCC8.",
                                   "..8CCCCC8..", // 220
                                   "..88CCC88..",
                                   "....888....",
                                   "...........",
                               }));
    EXPECT_EQ(pixels_holding(12).size(), 37u);
    EXPECT_EQ(display.last_point.x, 500);
    EXPECT_EQ(display.last_point.y, 218);
    // A second fill with the same paint changes nothing.
    Picture filled = screen_copy();
    flood_fill(500, 218, 12, 8);
    EXPECT_TRUE(screen_matches("fill_port_again", filled));
}

TEST_F(FloodFill, WholeScreenWithTwoSpansQueued) {
    flood_fill(320, 175, 12, 8);
    EXPECT_EQ(pixels_holding(12).size(), 224000u);
    EXPECT_EQ(fill_queue_peak, 2);
}

static void draw_box_outline(int left, int top, int right, int bottom) {
    draw_line(left, top, right, top, 8);
    draw_line(right, top, right, bottom, 8);
    draw_line(right, bottom, left, bottom, 8);
    draw_line(left, bottom, left, top, 8);
}

// Rows 101-199 inside the box, x 101-199, in `paint`; the rest as before.
static Picture box_inside(int first_row, Attribute paint) {
    Picture picture = screen_copy();
    for (int y = first_row; y <= 199; ++y)
        for (int x = 101; x <= 199; ++x)
            picture[y * SCREEN_WIDTH + x] = paint;
    return picture;
}

TEST_F(FloodFill, RowAlreadyInThePaintIsNotFollowed) {
    draw_box_outline(100, 100, 200, 200);
    // Row 150 is wholly in the paint, so the fill coming up from 175 stops at 151 and rows 101 to
    // 149 keep their background.
    fill_box(101, 150, 199, 150, 12);
    Picture expected = box_inside(151, 12);
    flood_fill(150, 175, 12, 8);
    EXPECT_TRUE(screen_matches("fill_row_150", expected));

    clear_screen();
    draw_box_outline(100, 100, 200, 200);
    fill_box(101, 150, 199, 150, 12);
    put_pixel(199, 150, 3);
    expected = box_inside(101, 12);
    flood_fill(150, 175, 12, 8);
    EXPECT_TRUE(screen_matches("fill_row_150_one_other", expected));
}

TEST_F(FloodFill, ScatteredPaintPixelsAreInsideTheArea) {
    draw_box_outline(100, 100, 200, 200);
    for (int y = 101; y <= 199; ++y)
        for (int x = 101 + y % 2; x <= 199; x += 2)
            put_pixel(x, y, 12);
    Picture expected = box_inside(101, 12);
    flood_fill(101, 102, 12, 8);
    EXPECT_TRUE(screen_matches("fill_scattered", expected));
}

TEST_F(FloodFill, DiagonalBorderHoldsAndAOnePixelGapLeaks) {
    // A diamond of 45-degree lines: its pixels touch only at corners.
    draw_line(100, 50, 150, 100, 8);
    draw_line(150, 100, 100, 150, 8);
    draw_line(100, 150, 50, 100, 8);
    draw_line(50, 100, 100, 50, 8);
    flood_fill(100, 100, 14, 8);
    EXPECT_EQ(get_pixel(100, 100), 14);
    EXPECT_EQ(get_pixel(100, 149), 14);
    EXPECT_EQ(get_pixel(0, 0), 0);
    EXPECT_EQ(get_pixel(101, 50), 0);

    // The gaps are in the top side, the right side and the left side just above its lower corner.
    // Through the top one the fill leaves upwards and has to turn back to reach row 349.
    const ScreenPoint gaps[] = {{150, 100}, {200, 150}, {100, 199}};
    for (ScreenPoint gap : gaps) {
        clear_screen();
        draw_box_outline(100, 100, 200, 200);
        put_pixel(gap.x, gap.y, 0);
        flood_fill(150, 150, 14, 8);
        EXPECT_EQ(get_pixel(0, 0), 14) << gap.x << "," << gap.y;
        EXPECT_EQ(get_pixel(639, 349), 14) << gap.x << "," << gap.y;
    }
}

TEST_F(FloodFill, SeedOnABorderOrOffTheScreenPaintsNothing) {
    draw_box_outline(100, 100, 200, 200);
    Picture before = screen_copy();
    // The first seed is on the box's left side, the others lie past each edge of the screen. The
    // last point moves to the seed even so.
    const ScreenPoint seeds[] = {{100, 150}, {700, 10}, {-1, 5}, {5, 350}, {5, -1}};
    for (ScreenPoint seed : seeds) {
        flood_fill(seed.x, seed.y, 12, 8);
        EXPECT_TRUE(screen_matches("fill_seed", before)) << seed.x << "," << seed.y;
        EXPECT_EQ(display.last_point.x, seed.x);
        EXPECT_EQ(display.last_point.y, seed.y);
    }
}

TEST_F(FloodFill, AttributeRules) {
    set_colours(5, 2);
    flood_fill(10, 10, -1, 8);
    EXPECT_EQ(get_pixel(639, 349), 5);
    flood_fill(10, 10, 200, 8);
    EXPECT_EQ(get_pixel(0, 0), 15);
    // Border -1 is the paint itself; 16-255 stand for 15.
    clear_screen();
    fill_box(100, 100, 200, 200, 3);
    fill_box(101, 101, 199, 199, 0);
    // If -1 were not read as the paint, the ring of 3 would not stop the fill and (50, 50) would
    // change.
    flood_fill(150, 150, 3, -1);
    EXPECT_EQ(get_pixel(150, 150), 3);
    EXPECT_EQ(get_pixel(50, 50), 0);
    clear_screen();
    fill_box(100, 100, 200, 200, 15);
    fill_box(101, 101, 199, 199, 0);
    flood_fill(150, 150, 9, 20);
    EXPECT_EQ(get_pixel(150, 150), 9);
    EXPECT_EQ(get_pixel(50, 50), 0);
}

// A row of 320 one-pixel teeth hanging from row 5: filling from the top row queues a
// span for every tooth.
static void draw_comb() {
    // The teeth stand in the even columns and leave 320 gaps in the odd ones, each a run of its
    // own on row 6.
    for (int x = 0; x < SCREEN_WIDTH; x += 2)
        draw_line(x, 6, x, 300, 8);
}

TEST_F(FloodFill, FullQueueIsOutOfMemoryAndKeepsThePaintedPixels) {
    draw_comb();
    flood_fill(1, 5, 12, 8);
    EXPECT_GT(fill_queue_peak, 300);
    EXPECT_EQ(get_pixel(1, 300), 12);

    fill_queue_capacity = 100;
    EXPECT_EQ(failing_status([] {
                  draw_comb();
                  flood_fill(1, 5, 12, 8);
              }),
              7);
    // The seed row was painted in full before the queue filled up among the gaps of row 6. The
    // first fill had painted (1, 100), so the 0 there also relies on failing_status starting from
    // a cleared screen.
    EXPECT_EQ(get_pixel(639, 5), 12);
    EXPECT_EQ(get_pixel(1, 100), 0);
}

TEST_F(FloodFill, TooSmallAQueueFailsBeforeAnyPixel) {
    fill_queue_capacity = 1;
    EXPECT_EQ(failing_status([] { flood_fill(320, 175, 12, 8); }), 7);
    // With a single slot even the seed row stays unpainted, so the room is checked before painting
    // starts. Two slots are exactly the peak of an empty screen.
    EXPECT_EQ(pixels_holding(12).size(), 0u);
    fill_queue_capacity = 2;
    EXPECT_EQ(failing_status([] { flood_fill(320, 175, 12, 8); }), -1);
    EXPECT_EQ(pixels_holding(12).size(), 224000u);
}

TEST(FloodFillFailures, NeedsTheGraphicsMode) {
    EXPECT_EQ(failing_status([] {
                  display.mode_active = false;
                  flood_fill(320, 175, 12, 8);
              }),
              5);
}
