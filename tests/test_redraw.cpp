// What a host draws next: the whole picture or the span of rows that changed, against
// the palette, the first picture, the output's size, an expose and a dropped draw.
#include <gtest/gtest.h>

#include <array>

#include "shared/redraw.h"

constexpr int LAST_ROW = PICTURE_HEIGHT - 1;
constexpr int WIDTH = 800, HEIGHT = 600; // the output's size

struct RedrawTest : ::testing::Test {
    std::array<uint8_t, PICTURE_WIDTH * PICTURE_HEIGHT> attributes{};
    HostPicture picture{attributes.data(), {0x000000, 0x0000AA, 0x00AA00}};

    void SetUp() override { forget_redraws(); }

    void show() { take_picture_to_draw(picture); }
    // The first picture shown and drawn, so that what follows is drawn against it.
    void show_drawn() {
        show();
        take_redraw(WIDTH, HEIGHT);
    }
    void paint_row(int row, uint8_t attribute) {
        attributes[static_cast<size_t>(row) * PICTURE_WIDTH + 123] = attribute;
    }
};

static void expect_rows(const PictureRows& due, int top, int bottom) {
    EXPECT_FALSE(due.whole);
    EXPECT_EQ(due.top, top);
    EXPECT_EQ(due.bottom, bottom);
}

static void expect_nothing(const PictureRows& due) {
    EXPECT_FALSE(due.whole);
    EXPECT_GE(due.top, due.bottom) << "rows " << due.top << " to " << due.bottom;
}

// All black, as the picture is before any: still drawn whole.
TEST_F(RedrawTest, FirstPictureIsWholeThenTheSameOneDrawsNothing) {
    picture.rgb = {};
    EXPECT_FALSE(redraw_due());
    show();
    EXPECT_TRUE(redraw_due());
    EXPECT_TRUE(take_redraw(WIDTH, HEIGHT).whole);
    show();
    EXPECT_FALSE(redraw_due());
    expect_nothing(take_redraw(WIDTH, HEIGHT));
}

TEST_F(RedrawTest, ChangedRowsAreTheSpanDue) {
    struct Case {
        int first_row, second_row; // the rows painted
        int top, bottom;           // the span due
    } cases[] = {
        {0, 0, 0, 1},
        {LAST_ROW, LAST_ROW, LAST_ROW, PICTURE_HEIGHT},
        {0, LAST_ROW, 0, PICTURE_HEIGHT},
        {17, 200, 17, 201},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rows " << c.first_row << " and " << c.second_row);
        forget_redraws();
        attributes.fill(0);
        show_drawn();
        paint_row(c.first_row, 5);
        paint_row(c.second_row, 5);
        show();
        EXPECT_TRUE(redraw_due());
        expect_rows(take_redraw(WIDTH, HEIGHT), c.top, c.bottom);
        expect_nothing(take_redraw(WIDTH, HEIGHT));
    }
}

// Two pictures before one draw: the rows of both are due, the second's above or below.
TEST_F(RedrawTest, PicturesBetweenDrawsJoinTheirRows) {
    for (const int first_row : {300, 40}) {
        SCOPED_TRACE(testing::Message() << "first row " << first_row);
        forget_redraws();
        attributes.fill(0);
        show_drawn();
        paint_row(first_row, 4);
        show();
        paint_row(340 - first_row, 4);
        show();
        expect_rows(take_redraw(WIDTH, HEIGHT), 40, 301);
    }
}

TEST_F(RedrawTest, PaletteChangeIsWhole) {
    show_drawn();
    picture.rgb[15] = 0xFFFFFF; // an attribute no pixel shows
    show();
    EXPECT_TRUE(redraw_due());
    EXPECT_TRUE(take_redraw(WIDTH, HEIGHT).whole);
    show();
    expect_nothing(take_redraw(WIDTH, HEIGHT));
}

TEST_F(RedrawTest, ChangeAtAnotherOutputSizeIsWhole) {
    show_drawn();
    paint_row(100, 3);
    show();
    EXPECT_TRUE(take_redraw(WIDTH, HEIGHT + 1).whole);
    paint_row(101, 3);
    show();
    expect_rows(take_redraw(WIDTH, HEIGHT + 1), 101, 102);
    paint_row(102, 3);
    show();
    EXPECT_TRUE(take_redraw(WIDTH + 1, HEIGHT + 1).whole);
}

// An expose asks for the whole with no change; a draw that could not be made leaves the
// next one whole.
TEST_F(RedrawTest, ExposeAndDroppedDrawAreWhole) {
    show_drawn();
    redraw_whole();
    EXPECT_TRUE(redraw_due());
    EXPECT_TRUE(take_redraw(WIDTH, HEIGHT).whole);
    paint_row(60, 2);
    show();
    drop_redraw();
    EXPECT_FALSE(redraw_due());
    paint_row(61, 2);
    show();
    EXPECT_TRUE(take_redraw(WIDTH, HEIGHT).whole);
}
