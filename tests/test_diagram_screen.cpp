#include <string>
#include <vector>

#include "display/draw.h"
#include "screen_check.h"
#include "screens/screen_style.h"
#include "screens/screens.h"
#include "numbers/number_format.h"

struct DiagramScreen : ScreenTest {
    std::vector<FillRecord> fills;
    void draw(float width) { fills = draw_result_screen(draw_diagram_screen, width, 20); }
};

TEST_F(DiagramScreen, LettersAndResultsForWidth30) {
    draw(30);
    EXPECT_TRUE(shows_text(3, 36, " A "));
    EXPECT_TRUE(shows_text(18, 36, " C "));
    EXPECT_TRUE(shows_text(8, 13, " D "));
    EXPECT_TRUE(shows_text(8, 60, "E "));
    EXPECT_TRUE(shows_text(15, 53, " A - B =  6  "));
    EXPECT_TRUE(shows_text(16, 53, " B - C =  15  "));
    // Below the diamond the rows hold nothing but their texts.
    EXPECT_EQ(screen_row_text(17), row_with(54, "D - E =  30"));
    EXPECT_EQ(screen_row_text(18), row_with(37, "C"));
    EXPECT_EQ(screen_row_text(19), row_with(49, "Spine  A - C =  21"));
    EXPECT_EQ(screen_row_text(20), row_with(49, "Spare  D - E =  30"));
    EXPECT_EQ(screen_row_text(21), row_with(9, "Port centre is  15  from  'A'"));
    EXPECT_EQ(screen_row_text(22), row_with(9, "Diameter of Port is :  6"));
    EXPECT_EQ(screen_row_text(23), row_with(9, "Tail length is  96"));
    EXPECT_EQ(screen_row_text(24), row_with(25, "++++++++++++ Any key to continue ++++++++++++"));
    EXPECT_EQ(text_cursor.row, 24);
    EXPECT_EQ(text_cursor.column, 70);
    EXPECT_EQ(outline_cursor, 26);
}

TEST_F(DiagramScreen, EveryNumberFormLandsAfterItsLabel) {
    // Fractions, signs, tiny and huge widths: each number starts right after its label,
    // with its trailing blank, and the longest forms still fit on their rows.
    for (float width : {30.5f, -30.0f, 0.0001f, 1e30f, -1.234567e30f}) {
        fresh_screen();
        draw(width);
        KiteDimensions d = compute_dimensions(width).dimensions;
        auto number = [](float value) { return format_single(value) + " "; };
        SCOPED_TRACE(format_single(width));
        EXPECT_TRUE(shows_text(15, 54, "A - B = " + number(d.ab)));
        EXPECT_TRUE(shows_text(16, 54, "B - C = " + number(d.bc)));
        EXPECT_TRUE(shows_text(17, 54, "D - E = " + number(d.width)));
        EXPECT_TRUE(shows_text(19, 49, "Spine  A - C = " + number(d.ac)));
        EXPECT_TRUE(shows_text(20, 49, "Spare  D - E = " + number(d.width)));
        EXPECT_TRUE(shows_text(21, 9, "Port centre is " + number(d.bc) + " from  'A'"));
        EXPECT_TRUE(shows_text(22, 9, "Diameter of Port is : " + number(d.ab)));
        EXPECT_TRUE(shows_text(23, 9, "Tail length is " + number(d.tail)));
        EXPECT_TRUE(shows_text(24, 24, " ++++++++++++ Any key to continue ++++++++++++"));
    }
}

TEST_F(DiagramScreen, LetterBCutsTheSparAndTheSpine) {
    draw(30);
    // The cell x 288-295, y 98-111 reads as B, so none of the lines is left in it ...
    EXPECT_TRUE(shows_text(8, 37, "B"));
    // ... while both lines run on right up to it.
    EXPECT_EQ(get_pixel(287, 101), 8);
    EXPECT_EQ(get_pixel(296, 101), 8);
    EXPECT_EQ(get_pixel(290, 97), 8);
    EXPECT_EQ(get_pixel(290, 112), 8);
}

TEST_F(DiagramScreen, NoFillsAndThePortStaysBackground) {
    draw(30);
    EXPECT_TRUE(fills.empty());
    for (int i = 0; i < SCREEN_WIDTH * SCREEN_HEIGHT; ++i)
        ASSERT_TRUE(display.pixels[i] == 0 || display.pixels[i] == 8) << i;
    // The port's inside, found on a picture of the port alone, is background on the
    // diagram but for the spine that crosses it.
    Picture diagram = screen_copy();
    std::vector<int> inside = ellipse_inside(290, 164, 30, ASPECT_0_7);
    EXPECT_GT(inside.size(), 1800u);
    int spine = 0;
    for (int i : inside) {
        bool on_spine = i % SCREEN_WIDTH == 290;
        spine += on_spine;
        ASSERT_EQ(diagram[i], on_spine ? 8 : 0) << i % SCREEN_WIDTH << ", " << i / SCREEN_WIDTH;
    }
    EXPECT_EQ(spine, 41); // y 144-184
}
