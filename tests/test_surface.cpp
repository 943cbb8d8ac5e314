/*
 * Checks the screen's shared `display` state: six-bit colours turned into RGB, palette and
 * foreground, mode setting, clearing, the key labels on row 25, and drawing at the edges. Pixels
 * hold attributes, which index the palette, so drawing is checked by attribute and the palette by
 * the RGB of shown_picture(). The fixture's screen starts with palette[0] at 2 and foreground 8;
 * the mode test starts from fresh_program() instead, to see the defaults that a first mode set
 * loads.
 */
#include "display/draw.h"
#include "pixel_check.h"

using Surface = ScreenTest;

TEST(EgaColours, SixBitRule) {
    // Bits 0 to 2 add 0xAA to blue, green and red, bits 3 to 5 add 0x55 to the same three. So 20 =
    // 16 + 4 is red 0xAA with green 0x55, and 59 = 32 + 16 + 8 + 2 + 1 is 0x55FFFF.
    const std::pair<int, uint32_t> cases[] = {
        {0, 0x000000},  {1, 0x0000AA},  {2, 0x00AA00},  {4, 0xAA0000},  {20, 0xAA5500},
        {7, 0xAAAAAA},  {56, 0x555555}, {59, 0x55FFFF}, {60, 0xFF5555}, {61, 0xFF55FF},
        {62, 0xFFFF55}, {63, 0xFFFFFF}, {8, 0x000055},  {16, 0x005500}, {32, 0x550000},
    };
    for (auto [colour, rgb] : cases)
        EXPECT_EQ(ega_rgb(colour), rgb) << colour;
}

TEST_F(Surface, ProgramColoursShowGreenAndDarkGrey) {
    HostPicture shown = shown_picture();
    EXPECT_EQ(shown.rgb[0], 0x00AA00u);
    EXPECT_EQ(shown.rgb[8], 0x555555u);
    EXPECT_EQ(shown.rgb[13], 0xFF55FFu);
    EXPECT_EQ(display.foreground, 8);
    // The green is not painted: every pixel holds attribute 0, and palette[0] makes it green.
    EXPECT_EQ(count_attribute(0, 0, 639, 349, 0), 640 * 350);
}

// Setting the mode that is already active must not load the defaults again: that would put
// palette[0] back to 0 and the foreground to 15, as in FirstModeSetLoadsDefaults.
TEST_F(Surface, SecondModeSetChangesNothing) {
    put_pixel(10, 10, 4);
    display.palette[5] = 33;
    locate(7, 9);
    set_graphics_mode(9);
    EXPECT_EQ(get_pixel(10, 10), 4);
    EXPECT_EQ(display.palette[5], 33);
    EXPECT_EQ(display.palette[0], 2);
    EXPECT_EQ(display.foreground, 8);
    EXPECT_EQ(text_cursor.row, 7);
}

TEST_F(Surface, ClearKeepsColoursAndResetsState) {
    put_pixel(10, 10, 4);
    EXPECT_EQ(get_pixel(10, 10), 4);
    display.last_point = {1, 2};
    locate(9, 9);
    clear_screen();
    EXPECT_EQ(get_pixel(10, 10), 0);
    EXPECT_EQ(shown_picture().rgb[0], 0x00AA00u);
    // The last point goes back to the middle of the screen, 640 / 2 and 350 / 2.
    EXPECT_EQ(display.last_point.x, 320);
    EXPECT_EQ(display.last_point.y, 175);
    EXPECT_EQ(text_cursor.row, 1);
    EXPECT_EQ(text_cursor.column, 1);
}

TEST_F(Surface, SetColoursRangeFailsWithoutChange) {
    // The foreground may be 0 to 15 and the background 0 to 63; each pair puts one value just
    // outside its range beside a valid one.
    const int bad[][2] = {{16, 2}, {-1, 2}, {8, 64}, {8, -1}};
    for (const auto& b : bad) {
        fresh_screen();
        script_type("x");
        EXPECT_EQ(exit_status_of([&] { set_colours(b[0], b[1]); }), 5);
        EXPECT_EQ(display.palette[0], 2);
        EXPECT_EQ(display.foreground, 8);
    }
}

TEST_F(Surface, KeyLabelLine) {
    locate(3, 4);
    hide_key_labels(); // already off: nothing happens
    EXPECT_EQ(count_attribute(0, 0, 639, 349, 8), 0);
    toggle_key_labels();
    // Ten labels of eight columns each fill the 80 columns, and drawing them leaves the cursor
    // where it was.
    EXPECT_EQ(screen_row_text(25), "1       2       3       4       5       6       7       "
                                   "8       9       10      ");
    EXPECT_EQ(text_cursor.row, 3);
    EXPECT_EQ(text_cursor.column, 4);
    clear_screen(); // redrawn after a clear
    EXPECT_EQ(screen_row_text(25).substr(0, 9), "1       2");
    hide_key_labels();
    // Row 25 covers pixel rows 336 to 349, starting at (25 - 1) * 14.
    EXPECT_EQ(count_attribute(0, 336, 639, 349, 0), 640 * 14);
    EXPECT_EQ(text_cursor.row, 1);
}

TEST(SurfaceMode, FirstModeSetLoadsDefaults) {
    fresh_program();
    // A non-zero fill, so that the count of zeros below proves the mode set clears the pixels.
    display.pixels.fill(9);
    set_graphics_mode(9);
    EXPECT_TRUE(display.mode_active);
    EXPECT_EQ(count_attribute(0, 0, 639, 349, 0), 640 * 350);
    EXPECT_EQ(display.foreground, 15);
    EXPECT_EQ(display.palette[0], 0);
    EXPECT_EQ(display.palette[6], 20);
    EXPECT_EQ(display.palette[15], 63);
    // With no colour given the line takes the foreground, and equal end points still draw one
    // pixel.
    draw_line(3, 3, 3, 3);
    EXPECT_EQ(get_pixel(3, 3), 15);
}

// Where the screen ends, through each operation that draws: a point on the first or
// last column or row is drawn, one past them is not. The point's neighbours on the
// screen hold the fill's border, so the fill paints that one pixel too, and a run that
// went on past the edge would wrap into the opposite column.
TEST_F(Surface, EachOperationDrawsUpToTheEdgeAndNotPastIt) {
    using Draw = void (*)(int x, int y);
    const std::pair<const char*, Draw> operations[] = {
        {"line", [](int x, int y) { draw_line(x, y, x, y, 12); }},
        {"box", [](int x, int y) { fill_box(x, y, x, y, 12); }},
        {"ellipse", [](int x, int y) { draw_ellipse(x, y, 0.f, 12, 1.f); }},
        {"fill", [](int x, int y) { flood_fill(x, y, 12, 8); }},
    };
    const std::pair<ScreenPoint, bool> points[] = {
        {{0, 0}, true},    {{639, 0}, true},   {{0, 349}, true},  {{639, 349}, true},
        {{-1, 0}, false},  {{0, -1}, false},   {{640, 0}, false}, {{639, 350}, false},
        {{640, 349}, false}, {{-1, 349}, false},
    };
    for (auto [name, draw] : operations)
        for (auto [p, on] : points) {
            clear_screen();
            const ScreenPoint neighbours[] = {point(p.x - 1, p.y), point(p.x + 1, p.y),
                                              point(p.x, p.y - 1), point(p.x, p.y + 1)};
            // At (0, 0) only (1, 0) and (0, 1) are set, and the screen's edge must close the other
            // two sides. A point off the screen gets no border, so a fill that wrongly began on
            // the screen would spread and break the count of 0.
            for (ScreenPoint n : neighbours)
                if (on && n.x >= 0 && n.x < 640 && n.y >= 0 && n.y < 350)
                    put_pixel(n.x, n.y, 8);
            draw(p.x, p.y);
            // Counting over the whole screen also catches a stray pixel far from the point, such
            // as one wrapped to the opposite column.
            EXPECT_EQ(count_attribute(0, 0, 639, 349, 12), on ? 1 : 0)
                << name << " " << p.x << "," << p.y;
            if (on) {
                EXPECT_EQ(get_pixel(p.x, p.y), 12) << name << " " << p.x << "," << p.y;
            }
        }
}
