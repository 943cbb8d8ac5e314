/*
 * Checks how text reaches the screen: glyph painting, tabs, wrapping, number layout, scrolling,
 * and the cursor's ranges and control codes. Output moves the shared text_cursor, which counts
 * rows and columns from 1, and paints 8 by 14 pixel cells into the same pixels as the graphics.
 * Rows 1 to 24 form the scrolling window and row 25 stands apart. Column 81 means that a row is
 * full and the wrap is still pending, so the next output decides where the cursor goes.
 */
#include <string>

#include "fixture.h"
#include "host/host.h"

using TextOutput = ScreenTest;

static void expect_cursor(int row, int column) {
    EXPECT_EQ(text_cursor.row, row);
    EXPECT_EQ(text_cursor.column, column);
}

// Row 2, column 3 starts at x = (3 - 1) * 8 = 16 and y = (2 - 1) * 14 = 14. Clear glyph bits must
// write 0 rather than leave the graphics showing, and the highest bit of each byte is the leftmost
// pixel.
TEST_F(TextOutput, GlyphRepaintsWholeCellInForegroundOnZero) {
    display.pixels.fill(4); // graphics under the text
    draw_glyph('A', 2, 3);
    const uint8_t* glyph = host_glyph('A');
    for (int gy = 0; gy < 14; ++gy)
        for (int gx = 0; gx < 8; ++gx)
            EXPECT_EQ(get_pixel(16 + gx, 14 + gy), (glyph[gy] & (0x80 >> gx)) ? 8 : 0);
    EXPECT_EQ(get_pixel(15, 14), 4); // nothing outside the cell changes
    EXPECT_EQ(get_pixel(24, 27), 4);
    EXPECT_EQ(get_pixel(16, 28), 4);
}

TEST_F(TextOutput, TabsStopAtEveryEighthColumn) {
    // From column 1 the tabs go to 9 and then 17, the blank fills 17, and the character lands in
    // 18.
    print_text("\t\t \xC2", PrintEnd::Stay); // the notice box's first line begins so
    EXPECT_EQ(screen_row_text(1).substr(0, 18), std::string(17, ' ') + "\xC2");
    locate(2, 80);
    put_char('\t'); // at least one blank, then the pending-wrap column
    expect_cursor(2, 81);
    // Column 9 is itself a stop, so a tab there moves on to the next one.
    locate(2, 9);
    put_char('\t');
    expect_cursor(2, 17);
}

TEST_F(TextOutput, ItemThatDoesNotFitStartsOnTheNextRow) {
    locate(20, 4);
    // The 76 characters fill columns 4 to 79 and leave one column free. The next item is 62
    // characters long, so it moves whole to row 21, leading blanks included, and ends with the
    // cursor at 63.
    print_text(std::string(76, 'x'), PrintEnd::Stay);
    expect_cursor(20, 80);
    print_text("   by trial and error, moving the ring up and down the bridle.", PrintEnd::Stay);
    expect_cursor(21, 63);
    EXPECT_EQ(screen_row_text(21).substr(0, 5), "   by");
    EXPECT_EQ(screen_row_text(20)[79], ' '); // the last column of row 20 stays empty
}

// An item longer than a row gains nothing from a fresh one, so at column 1 it starts in place: 80
// characters on row 1, five on row 2.
TEST_F(TextOutput, LongTextFromColumnOneWrapsWithoutEmptyRow) {
    print_text(std::string(85, 'y'), PrintEnd::Stay);
    expect_cursor(2, 6);
    EXPECT_EQ(screen_row_text(1), std::string(80, 'y'));
}

TEST_F(TextOutput, PendingWrapColumnThenNewline) {
    locate(5, 71);
    print_text("0123456789", PrintEnd::Stay);
    expect_cursor(5, 81);
    print_text("", PrintEnd::Newline); // moves down one row only
    expect_cursor(6, 1);
    locate(3, 1);
    print_text("", PrintEnd::Newline);
    expect_cursor(4, 1);
    // Row 5 is pixel rows 56 to 69; equal counts mean that no foreground pixel lies outside it.
    EXPECT_EQ(count_attribute(0, 0, 639, 349, 8), count_attribute(0, 56, 639, 69, 8));
}

TEST_F(TextOutput, NumbersCarryTheirSignPlaceAndTrailingBlank) {
    locate(1, 1);
    print_number(2, PrintEnd::Stay);
    print_number(-2.5f, PrintEnd::Stay);
    expect_cursor(1, 9);
    // The 2 takes three columns and -2.5 takes five, so the cursor stands at 9.
    EXPECT_EQ(screen_row_text(1).substr(0, 9), " 2 -2.5  ");
    locate(3, 70);
    print_number(12345678, PrintEnd::Stay); // 14 characters do not fit in 11
    expect_cursor(4, 15);
    // Seven significant digits are kept, so 12345678 is rounded and shown with an exponent.
    EXPECT_EQ(screen_row_text(4).substr(0, 14), " 1.234568E+07 ");
}

TEST_F(TextOutput, TabToTargets) {
    struct Case {
        int row, column, target, end_row, end_column;
    };
    // A target left of the cursor is reached on the next row, as from 30 to 5; a target equal to
    // the column moves nothing. Target 0 counts as 1, and 85 wraps past the 80 columns to 5.
    const Case cases[] = {
        {24, 1, 24, 24, 24}, {3, 30, 5, 4, 5}, {3, 1, 0, 3, 1},  {3, 1, 1, 3, 1},
        {3, 1, 85, 3, 5},    {3, 7, 7, 3, 7},  {3, 80, 80, 3, 80},
    };
    for (const Case& c : cases) {
        locate(c.row, c.column);
        tab_to(c.target);
        EXPECT_EQ(text_cursor.row, c.end_row) << "tab_to(" << c.target << ")";
        EXPECT_EQ(text_cursor.column, c.end_column) << "tab_to(" << c.target << ")";
    }
    locate(9, 75);
    print_text("123456", PrintEnd::Stay); // pending wrap
    // The pending column 81 lies past the target, so the move goes down one row, not two.
    tab_to(3);
    expect_cursor(10, 3);
}

TEST_F(TextOutput, TabToErasesTheCellsItCrosses) {
    locate(24, 1);
    print_text(std::string(30, '#'), PrintEnd::Stay);
    locate(24, 1);
    tab_to(24);
    // Columns 1 to 23 are blanked and the target column keeps its character, which leaves seven of
    // the 30 marks.
    EXPECT_EQ(screen_row_text(24).substr(0, 30), std::string(23, ' ') + std::string(7, '#'));
}

TEST_F(TextOutput, NewLineAtTheBottomScrollsGraphicsWithText) {
    put_pixel(100, 20, 12);  // row 2
    put_pixel(100, 5, 13);   // row 1: scrolled away
    put_pixel(100, 340, 14); // row 25: never moves
    locate(24, 10);
    print_text("bottom", PrintEnd::Newline);
    expect_cursor(24, 1);
    // One text row is 14 pixel rows, so the point at y = 20 moves to 6.
    EXPECT_EQ(get_pixel(100, 6), 12);
    EXPECT_EQ(count_attribute(0, 0, 639, 349, 13), 0);
    EXPECT_EQ(get_pixel(100, 340), 14);
    EXPECT_EQ(screen_row_text(23).substr(9, 6), "bottom");
    // Row 24, pixel rows 322 to 335, comes in blank after the scroll.
    EXPECT_EQ(count_attribute(0, 322, 639, 335, 0), 640 * 14);
    locate(25, 1);
    new_line(); // row 25 scrolls the window too and lands on row 24
    expect_cursor(24, 1);
    EXPECT_EQ(screen_row_text(22).substr(9, 6), "bottom");
    EXPECT_EQ(get_pixel(100, 340), 14);
}

TEST_F(TextOutput, LocateRangeFailures) {
    // Rows 1 to 25 and columns 1 to 80 are valid. Column 81 is refused here although printing can
    // leave the cursor there.
    const int bad[][2] = {{0, 5}, {26, 5}, {5, 0}, {5, 81}, {-1, 1}, {256, 1}};
    for (const auto& b : bad) {
        fresh_screen();
        script_type("x");
        locate(3, 4);
        EXPECT_EQ(exit_status_of([&] { locate(b[0], b[1]); }), 5) << b[0] << "," << b[1];
    }
    fresh_screen();
    locate(25, 1); // allowed while the key labels are hidden
    expect_cursor(25, 1);
    toggle_key_labels();
    script_type("x");
    // Once the labels are shown, row 25 belongs to them and the same call fails.
    EXPECT_EQ(exit_status_of([] { locate(25, 1); }), 5);
}

TEST_F(TextOutput, CursorControlCodes) {
    struct Case {
        int row, column;
        uint8_t code;
        int end_row, end_column;
    };
    // Codes 28 and 29 step right and left and cross row ends, so (5, 80) goes to (6, 1), but they
    // stop at the window's last and first cells. Codes 30 and 31 step up and down and stop at rows
    // 1 and 24. Code 11 goes to the top left, 10 and 13 both start the next row, and 7 beeps
    // without moving.
    const Case cases[] = {
        {5, 80, 28, 6, 1},  {24, 80, 28, 24, 80}, {5, 1, 29, 4, 80}, {1, 1, 29, 1, 1},
        {1, 9, 30, 1, 9},   {5, 9, 30, 4, 9},     {24, 9, 31, 24, 9}, {5, 9, 31, 6, 9},
        {7, 33, 11, 1, 1},  {7, 33, 10, 8, 1},    {7, 33, 13, 8, 1},  {7, 33, 7, 7, 33},
    };
    for (const Case& c : cases) {
        locate(c.row, c.column);
        put_char(c.code);
        EXPECT_EQ(text_cursor.row, c.end_row) << "code " << int(c.code);
        EXPECT_EQ(text_cursor.column, c.end_column) << "code " << int(c.code);
    }
    EXPECT_EQ(script_beep_count(), 1);
    EXPECT_EQ(count_attribute(0, 0, 639, 349, 8), 0); // none of them draws
}

TEST_F(TextOutput, CodesWithoutControlMeaningAreGlyphs) {
    put_char(8);
    put_char(0);
    put_char(27);
    // Each of the three codes took one cell, moving the cursor from column 1 to 4.
    expect_cursor(1, 4);
    EXPECT_GT(count_attribute(0, 0, 7, 13, 8), 0); // the backspace glyph
}

TEST_F(TextOutput, FormFeedClearsTheWindowOnly) {
    display.pixels.fill(4);
    locate(9, 9);
    put_char(12);
    expect_cursor(1, 1);
    // The window's 24 rows of 14 pixels make 336 pixel rows.
    EXPECT_EQ(count_attribute(0, 0, 639, 335, 0), 640 * 336);
    EXPECT_EQ(count_attribute(0, 336, 639, 349, 0), 640 * 14); // row 25 redrawn blank
}
