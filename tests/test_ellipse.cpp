/*
 * Draws outlines with draw_ellipse on the shared screen and compares the pixels with hand-drawn
 * patterns, counts, bounding boxes or other outlines. ellipse_picture clears the screen first and
 * leaves its drawing displayed, so a test can keep one returned Picture as the expected one and
 * let screen_matches compare it with the next drawing. transposed_about turns one picture into the
 * expected form of another. The last test checks failure numbers through failing_status, where -1
 * stands for a call that did not fail.
 */
#include <cmath>
#include <limits>

#include "display/draw.h"
#include "pixel_check.h"

using Ellipses = ScreenTest;

// The picture mirrored along its main diagonal about (c, c).
static Picture transposed_about(const Picture& picture, int c) {
    // c cancels out of both sums, so (x, y) lands on (y, x) whatever c is: (125, 150) goes to
    // (150, 125). Columns from 350 on have no row to land in and are dropped, so outlines compared
    // this way must lie left of them.
    Picture out(picture.size(), 0);
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x) {
            int tx = c + (y - c), ty = c + (x - c);
            if (picture[y * SCREEN_WIDTH + x] != 0 && tx >= 0 && tx < SCREEN_WIDTH && ty >= 0 &&
                ty < SCREEN_HEIGHT)
                out[ty * SCREEN_WIDTH + tx] = picture[y * SCREEN_WIDTH + x];
        }
    return out;
}

static Picture ellipse_picture(int cx, int cy, float radius, float aspect) {
    clear_screen();
    draw_ellipse(cx, cy, radius, 8, aspect);
    return screen_copy();
}

TEST_F(Ellipses, RadiusFourPort) {
    draw_ellipse(500, 218, 4, 8, 0.9f);
    // The region starts one pixel outside the outline, so the dotted frame also catches stray
    // pixels around it. 4 * 0.9 = 3.6 rounds to 4 rows above and below the centre.
    EXPECT_TRUE(region_matches("ellipse_r4", 495, 213,
                               {
                                   "...........",
                                   "....888....", // 214
                                   "..88...88..", // 215
                                   "..8.....8..",
                                   ".8.......8.", // 217
                                   ".8.......8.",
                                   ".8.......8.",
                                   "..8.....8..", // 220
                                   "..88...88..",
                                   "....888....", // 222
                                   "...........",
                               }));
    EXPECT_EQ(pixels_holding(8).size(), 24u);
    EXPECT_EQ(display.last_point.x, 500);
    EXPECT_EQ(display.last_point.y, 218);
}

struct EllipseCase {
    int cx, cy;
    float radius, aspect;
    ClipRect range;
    size_t pixels;
};

TEST_F(Ellipses, TheProgramsEllipses) {
    // Below aspect 1 the radius is the half width, and radius times aspect, rounded, is the half
    // height: 30 * 0.7 = 21 gives rows 143 to 185 about 164, and 28 * 0.6 = 16.8 gives 17 rows
    // each way about 216.
    const EllipseCase cases[] = {
        {500, 218, 4, 0.9f, {496, 214, 504, 222}, 24},
        {290, 164, 30, 0.7f, {260, 143, 320, 185}, 156},
        {399, 49, 28, 0.5f, {371, 35, 427, 63}, 148},
        {200, 216, 28, 0.6f, {172, 199, 228, 233}, 140},
        {428, 133, 20, 0.7f, {408, 119, 448, 147}, 104},
    };
    for (const EllipseCase& e : cases) {
        clear_screen();
        draw_ellipse(e.cx, e.cy, e.radius, 8, e.aspect);
        std::vector<ScreenPoint> pixels = pixels_holding(8);
        ClipRect box = bounding_box(pixels);
        EXPECT_EQ(pixels.size(), e.pixels) << e.cx << "," << e.cy;
        EXPECT_TRUE(box.x_min == e.range.x_min && box.y_min == e.range.y_min &&
                    box.x_max == e.range.x_max && box.y_max == e.range.y_max)
            << e.cx << "," << e.cy << ": " << box.x_min << "-" << box.x_max << ", "
            << box.y_min << "-" << box.y_max;
        // The aspect a few units in the last place up, as the program's singles hold
        // 0.9 and 0.7, rounds to the same fraction and so to the same pixels.
        Picture drawn = screen_copy();
        float above = std::nextafter(std::nextafter(e.aspect, 1.f), 1.f);
        clear_screen();
        draw_ellipse(e.cx, e.cy, e.radius, 8, above);
        EXPECT_TRUE(screen_matches("ellipse_aspect_above", drawn));
    }
}

TEST_F(Ellipses, PortTopRowAndWidestRows) {
    draw_ellipse(290, 164, 30, 8, 0.7f);
    for (int x = 250; x <= 330; ++x)
        EXPECT_EQ(get_pixel(x, 143), x >= 285 && x <= 295 ? 8 : 0) << x;
    for (int y = 161; y <= 167; ++y)
        for (int x = 250; x <= 330; ++x)
            EXPECT_EQ(get_pixel(x, y), x == 260 || x == 320 ? 8 : 0) << x << "," << y;
}

TEST_F(Ellipses, SmallRadii) {
    const std::pair<float, size_t> cases[] = {{0, 1}, {1, 4}, {2, 12}, {3, 16}};
    for (auto [radius, pixels] : cases) {
        clear_screen();
        draw_ellipse(100, 100, radius, 8, 0.9f);
        EXPECT_EQ(pixels_holding(8).size(), pixels) << radius;
    }
    clear_screen();
    draw_ellipse(100, 100, 1, 8, 0.9f);
    EXPECT_TRUE(region_matches("ellipse_r1", 99, 99, {".8.", "8.8", ".8."}));
    clear_screen();
    draw_ellipse(100, 100, 0, 8, 0.9f);
    EXPECT_TRUE(region_matches("ellipse_r0", 99, 99, {"...", ".8.", "..."}));
}

TEST_F(Ellipses, AspectOneIsACircleAndAspectTwoScalesTheWidth) {
    Picture circle = ellipse_picture(150, 150, 25, 1.f);
    EXPECT_EQ(bounding_box(pixels_holding(8)).x_min, 125);
    EXPECT_EQ(bounding_box(pixels_holding(8)).y_min, 125);
    EXPECT_TRUE(screen_matches("ellipse_circle_transposed", transposed_about(circle, 150)));

    // Above aspect 1 the radius is the half height and the width shrinks instead: 28 / 2 = 14
    // gives x 136 to 164, while y keeps the full 28.
    Picture tall = ellipse_picture(150, 150, 28, 2.f);
    ClipRect box = bounding_box(pixels_holding(8));
    EXPECT_TRUE(box.x_min == 136 && box.x_max == 164 && box.y_min == 122 && box.y_max == 178);
    // Aspect 2 scales x by 128/256 exactly as aspect 0.5 scales y.
    Picture wide = ellipse_picture(150, 150, 28, 0.5f);
    show_picture(tall);
    EXPECT_TRUE(screen_matches("ellipse_aspect_2", transposed_about(wide, 150)));
}

TEST_F(Ellipses, RadiusTiesRoundToEven) {
    // 4.5 must give radius 4, where rounding halves up would give 5, and 5.5 must give 6, where
    // cutting off the fraction would give 5. 5.4 is no tie and goes to the nearer 5.
    Picture four = ellipse_picture(200, 200, 4, 0.7f);
    ellipse_picture(200, 200, 4.5f, 0.7f);
    EXPECT_TRUE(screen_matches("ellipse_r4_5", four));
    Picture six = ellipse_picture(200, 200, 6, 0.7f);
    ellipse_picture(200, 200, 5.5f, 0.7f);
    EXPECT_TRUE(screen_matches("ellipse_r5_5", six));
    Picture five = ellipse_picture(200, 200, 5, 0.7f);
    ellipse_picture(200, 200, 5.4f, 0.7f);
    EXPECT_TRUE(screen_matches("ellipse_r5_4", five));
}

// Near a corner only the on-screen part is drawn: the same outline as one drawn in the
// open, moved, with nothing wrapped to the opposite edges.
TEST_F(Ellipses, CornerEllipseDrawsOnlyItsOnScreenPixels) {
    draw_ellipse(100, 100, 20, 8, 0.7f);
    std::vector<ScreenPoint> moved;
    // Shifting by 95 takes the centre to (5, 5). Pixels that would get a negative coordinate are
    // left out: column 80 would become -15.
    for (ScreenPoint p : pixels_holding(8))
        if (p.x - 95 >= 0 && p.y - 95 >= 0)
            moved.push_back(point(p.x - 95, p.y - 95));
    ellipse_picture(5, 5, 20, 0.7f);
    EXPECT_TRUE(screen_matches("ellipse_corner", picture_with(moved, 8)));
    // 20 / 1.5 = 13.3 gives a half width of 13, so the left edge is 635 - 13 = 622 and the top 345
    // - 20 = 325. A pixel wrapped from the right or bottom would lower these minima.
    ellipse_picture(635, 345, 20, 1.5f);
    ClipRect box = bounding_box(pixels_holding(8));
    EXPECT_TRUE(box.x_min == 622 && box.y_min == 325) << box.x_min << "," << box.y_min;
}

TEST_F(Ellipses, AttributeRules) {
    const std::pair<int, Attribute> cases[] = {{-1, 8}, {0, 0}, {12, 12}, {16, 15}, {255, 15}};
    for (auto [given, drawn] : cases) {
        // The background of 1 differs from each expected attribute, so an outline drawn in 0 is
        // seen too. (310, 100) is its right end.
        fill_box(0, 0, 639, 349, 1);
        draw_ellipse(300, 100, 10, given, 0.8f);
        EXPECT_EQ(get_pixel(310, 100), drawn) << given;
    }
}

TEST(EllipseFailures, ArgumentsOutOfRange) {
    // Status 5 is for a bad attribute or a negative radius, 6 for a radius that is too large or
    // not a number. The sign decides before the size: minus infinity gives 5, and so does -0.f,
    // which a plain comparison with 0 would let through. 32767.5 is a tie that rounds to 32768 and
    // fails, while 32767 is accepted.
    struct Case {
        float radius;
        int attribute, status;
    } cases[] = {
        {10, -2, 5},        {-1, 8, 5},      {-0.f, 8, 5},
        {-std::numeric_limits<float>::infinity(), 8, 5},
        {40000, 8, 6},      {32767.5f, 8, 6}, {std::numeric_limits<float>::infinity(), 8, 6},
        {std::numeric_limits<float>::quiet_NaN(), 8, 6},
        {32767.f, 8, -1},   {0.f, 8, -1},
    };
    for (Case c : cases)
        EXPECT_EQ(failing_status([&] { draw_ellipse(320, 175, c.radius, c.attribute, 0.7f); }),
                  c.status)
            << c.radius << " " << c.attribute;
    EXPECT_EQ(failing_status([] {
                  display.mode_active = false;
                  draw_ellipse(320, 175, 10, 8, 0.7f);
              }),
              5);
}
