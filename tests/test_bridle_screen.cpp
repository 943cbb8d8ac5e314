#include <cmath>
#include <string>
#include <vector>

#include "display/draw.h"
#include "screen_check.h"
#include "screens/screen_style.h"
#include "screens/screens.h"
#include "numbers/number_format.h"

// The kite's four panels, by their corners A (290, 61), B (290, 101), C (290, 211),
// D (150, 101) and E (430, 101).
static const std::vector<Vertex> PanelADB = {{290, 61}, {150, 101}, {290, 101}};
static const std::vector<Vertex> PanelABE = {{290, 61}, {290, 101}, {430, 101}};
static const std::vector<Vertex> PanelBEC = {{290, 101}, {430, 101}, {290, 211}};
static const std::vector<Vertex> PanelDBC = {{150, 101}, {290, 101}, {290, 211}};
static const std::vector<Vertex> Kite = {{290, 61}, {150, 101}, {290, 211}, {430, 101}};

// The bridle legs and the pointers, by the end points of their outline rows.
static const std::vector<Vertex> UpperLeg = {{290, 80}, {330, 93}, {329, 95}, {288, 82}};
static const std::vector<Vertex> LowerLeg = {{325, 94}, {291, 179}, {295, 179}, {328, 95},
                                             {329, 95}};
static const std::vector<Vertex> TopPointer = {{375, 49}, {294, 76}, {296, 77}, {377, 54}};
static const std::vector<Vertex> LowerPointer = {{219, 204}, {285, 180}, {225, 207}};
static const std::vector<Vertex> ApexPointer = {{412, 125}, {332, 95}, {408, 130}};

// The balloons and the port: centre and radii.
struct Oval {
    double cx, cy, rx, ry;
};
constexpr Oval TopBalloon = {399, 49, 28, 14};
constexpr Oval LowerBalloon = {200, 216, 28, 16.8};
constexpr Oval RightBalloon = {428, 133, 20, 14};
constexpr Oval Port = {290, 164, 30, 21};

static Area oval_area(Oval o, double slack = 1.0) {
    return ellipse_area(o.cx, o.cy, o.rx, o.ry, slack);
}

// A pointer's inside outside its balloon.
static Area pointer_area(const std::vector<Vertex>& wedge, Oval balloon) {
    Area in_wedge = polygon_area(wedge), in_balloon = oval_area(balloon, -1.0);
    return [=](int x, int y) { return in_wedge(x, y) && !in_balloon(x, y); };
}

// A balloon's inside less a margin, and less the pointer lines that reach into it.
static Area balloon_core(Oval balloon, const std::vector<Vertex>& wedge) {
    Area core = oval_area(balloon, -1.5), near_wedge = polygon_area(wedge, 2.0);
    return [=](int x, int y) { return core(x, y) && !near_wedge(x, y); };
}

struct BridleScreen : ScreenTest {
    std::vector<FillRecord> fills;
    void draw(float width) { fills = draw_result_screen(draw_bridle_screen, width, 26); }
};

TEST_F(BridleScreen, EachFillPaintsExactlyTheRegionOfItsSeed) {
    draw(30);
    ASSERT_EQ(fills.size(), 17u);
    for (size_t n = 0; n < fills.size(); ++n) {
        const FillRecord& fill = fills[n];
        EXPECT_EQ(fill.border, 8);
        EXPECT_TRUE(paints_its_region("bridle_fill_" + std::to_string(n), fill));
        std::vector<int> region = seed_region(fill.before, fill.x, fill.y, 8);
        EXPECT_FALSE(region.empty()) << "fill " << n << " seeded on a line";
        // Every fill colours fresh background only: the legs, the pointers and the
        // balloons are closed by their own outlines and keep their colours.
        for (int i : region)
            ASSERT_EQ(fill.before[i], 0) << "fill " << n << " reaches a coloured pixel at "
                                         << i % SCREEN_WIDTH << ", " << i / SCREEN_WIDTH;
    }
}

TEST_F(BridleScreen, EachFillStaysInsideItsOutline) {
    draw(30);
    struct Case {
        int x, y, paint;
        Area within;
    };
    const Case cases[] = {
        {296, 83, 14, polygon_area(UpperLeg)},
        {319, 113, 14, polygon_area(LowerLeg)},
        {383, 49, 11, oval_area(TopBalloon)},
        {367, 54, 11, pointer_area(TopPointer, TopBalloon)},
        {190, 216, 11, oval_area(LowerBalloon)},
        {225, 205, 11, pointer_area(LowerPointer, LowerBalloon)},
        {412, 133, 12, oval_area(RightBalloon)},
        {407, 126, 12, pointer_area(ApexPointer, RightBalloon)},
        {356, 105, 12, pointer_area(ApexPointer, RightBalloon)},
        {214, 94, 13, polygon_area(PanelADB)},
        {334, 94, 13, polygon_area(PanelABE)},
        {338, 120, 13, polygon_area(PanelBEC)},
        {219, 120, 13, polygon_area(PanelDBC)},
        {304, 117, 13, polygon_area(PanelBEC)},
        {305, 93, 13, polygon_area(PanelABE)},
        {395, 108, 13, polygon_area(PanelBEC)},
        {281, 191, 13, polygon_area(PanelDBC)},
    };
    ASSERT_EQ(fills.size(), std::size(cases));
    for (size_t n = 0; n < fills.size(); ++n) {
        const FillRecord& fill = fills[n];
        EXPECT_EQ(fill.x, cases[n].x) << n;
        EXPECT_EQ(fill.y, cases[n].y) << n;
        EXPECT_EQ(fill.paint, cases[n].paint) << n;
        std::vector<int> region = seed_region(fill.before, fill.x, fill.y, 8);
        EXPECT_TRUE(region_within(region, cases[n].within)) << "fill " << n;
    }
    // The balloons are coloured all through, up to the pointer lines reaching in.
    EXPECT_TRUE(region_covers(seed_region(fills[2].before, 383, 49, 8), fills[2].before,
                              balloon_core(TopBalloon, TopPointer)));
    EXPECT_TRUE(region_covers(seed_region(fills[4].before, 190, 216, 8), fills[4].before,
                              balloon_core(LowerBalloon, LowerPointer)));
    EXPECT_TRUE(region_covers(seed_region(fills[6].before, 412, 133, 8), fills[6].before,
                              balloon_core(RightBalloon, ApexPointer)));
}

// The inside of the port, found on a picture of the port alone.
static std::vector<int> port_inside() { return ellipse_inside(290, 164, 30, ASPECT_0_7); }

// The pixels of the given outline rows drawn alone.
static std::vector<bool> outline_pixels(std::initializer_list<int> rows) {
    Picture screen = screen_copy();
    std::fill(display.pixels.begin(), display.pixels.end(), 0);
    for (int row : rows) {
        OutlineSegment s = OutlineTable[row - 1];
        draw_line(s.x1, s.y1, s.x2, s.y2, 8);
    }
    std::vector<bool> drawn(display.pixels.size());
    for (size_t i = 0; i < drawn.size(); ++i)
        drawn[i] = display.pixels[i] == 8;
    show_picture(screen);
    return drawn;
}

TEST_F(BridleScreen, PortKeepsItsBackground) {
    draw(30);
    std::vector<int> inside = port_inside();
    // The lines that cross the port: the spine, the lower leg and the lower pointer's tip.
    std::vector<bool> lines = outline_pixels({41, 30, 31, 32, 36, 37});
    std::vector<int> leg = seed_region(fills[1].before, 319, 113, 8);
    std::vector<bool> in_leg(display.pixels.size());
    for (int i : leg)
        in_leg[i] = true;
    int background = 0;
    for (int i : inside) {
        Attribute expected = lines[i] ? 8 : in_leg[i] ? 14 : 0;
        ASSERT_EQ(display.pixels[i], expected) << i % SCREEN_WIDTH << ", " << i / SCREEN_WIDTH;
        background += expected == 0;
    }
    // 1891 pixels inside, less 120 of lines and the 92 of the leg's yellow end.
    EXPECT_EQ(inside.size(), 1891u);
    EXPECT_EQ(background, 1679);
}

TEST_F(BridleScreen, SailIsMagentaButForThePortAndThePointerTips) {
    draw(30);
    std::vector<bool> in_port(display.pixels.size());
    for (int i : port_inside())
        in_port[i] = true;
    struct Pointer {
        const std::vector<Vertex>* wedge;
        double tip_x, tip_y;
        int pockets = 0;
    } pointers[] = {{&TopPointer, 295, 76.5}, {&LowerPointer, 285, 180}, {&ApexPointer, 332, 95}};
    Picture background = screen_copy();
    for (Attribute& a : background)
        a = a == 0 ? 0 : 8;
    Area core = polygon_core(Kite, 1.5), kite = polygon_area(Kite);
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x) {
            Attribute a = get_pixel(x, y);
            if (a == 13) {
                ASSERT_TRUE(kite(x, y)) << "magenta outside the kite at " << x << ", " << y;
            }
            if (!core(x, y) || a != 0 || in_port[y * SCREEN_WIDTH + x])
                continue;
            // A background pixel left in the sail: in a pocket of a pointer near its tip,
            // which touches the rest of the pointer only at corners.
            Pointer* owner = nullptr;
            for (Pointer& p : pointers)
                if (polygon_area(*p.wedge)(x, y))
                    owner = &p;
            ASSERT_TRUE(owner != nullptr) << "background in the sail at " << x << ", " << y;
            EXPECT_LE(std::hypot(x - owner->tip_x, y - owner->tip_y), 30.0) << x << ", " << y;
            EXPECT_LE(seed_region(background, x, y, 8).size(), 3u) << x << ", " << y;
            owner->pockets += 1;
        }
    for (const Pointer& p : pointers)
        EXPECT_GT(p.pockets, 0) << "pointer with its tip at " << p.tip_x << ", " << p.tip_y;
}

TEST_F(BridleScreen, TextsForWidth30) {
    draw(30);
    EXPECT_TRUE(shows_text(3, 19, " Bridle Attachment "));
    EXPECT_TRUE(shows_text(4, 49, " 3 ")); // in the top balloon
    EXPECT_TRUE(shows_text(4, 55, "From top of kite "));
    EXPECT_TRUE(shows_text(9, 59, " The high of triangle "));
    EXPECT_TRUE(shows_text(10, 53, " 6 ")); // in the right balloon
    EXPECT_TRUE(shows_text(10, 59, " From kite surface. "));
    EXPECT_TRUE(shows_text(15, 7, " From bottom "));
    EXPECT_TRUE(shows_text(16, 7, " of kite ----->"));
    EXPECT_TRUE(shows_text(16, 24, " 3 ")); // in the lower balloon
    EXPECT_EQ(
        screen_row_text(18),
        row_with(4, "Holding the bridle at the triangle point  attach a small ring from a ring-"));
    EXPECT_EQ(screen_row_text(19),
              row_with(4, "top drink can. The line to fly the kite is tied to this ring."));
    EXPECT_EQ(
        screen_row_text(20),
        row_with(4,
                 "The indicated angle is only a starting point. The best method is to find out"));
    // Row 20 is full to column 79, so the last line starts row 21 in column 1.
    EXPECT_EQ(screen_row_text(21),
              row_with(1, "   by trial and error, moving the ring up and down the bridle."));
    EXPECT_EQ(screen_row_text(22), std::string(80, ' '));
    EXPECT_EQ(screen_row_text(23), row_with(20, " Enter ( R ) for re-run or ( E ) to End"));
    EXPECT_EQ(text_cursor.row, 24);
    EXPECT_EQ(text_cursor.column, 1);
    EXPECT_EQ(outline_cursor, 46);
    // The red bar under the heading: x 132-298, y 45-47, and nothing else in red.
    EXPECT_EQ(count_attribute(132, 45, 298, 47, 4), 167 * 3);
    EXPECT_EQ(count_attribute(0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, 4), 167 * 3);
}

TEST_F(BridleScreen, LongValuesCoverLabelsAndBalloons) {
    struct Case {
        float width;
        const char* top;   // row 4 from column 49
        const char* lower; // row 16 from column 24
        const char* apex;  // row 10 from column 53
    };
    const Case cases[] = {
        {-30, "-3.5 ", "-3.5 ", "-7 "},
        {906, " 100.5 rom top of kite", " 100.5 ", " 201   From"},
        {450451, " 50000 rom top of kite", " 50000 ", " 100000 rom kite surface."},
    };
    for (const Case& c : cases) {
        fresh_screen();
        draw(c.width);
        SCOPED_TRACE(c.width);
        // Each value replaces the cells it is printed in: balloon, outline and label alike.
        EXPECT_TRUE(shows_text(4, 49, c.top));
        EXPECT_TRUE(shows_text(16, 24, c.lower));
        EXPECT_TRUE(shows_text(10, 53, c.apex));
    }
}
