#include <string>
#include <vector>

#include "fixture.h"
#include "frame_text.h"
#include "screens/screens.h"

static const std::string TitleLine = "TESSARY  KITE  (diamond shape)";
static const std::string PromptText = "                    Width of Kite? ";

// Stands in for the title screen: rows 1-21 in a pattern of every attribute.
static std::vector<Attribute> title_pattern() {
    std::vector<Attribute> pattern(21 * CELL_HEIGHT * SCREEN_WIDTH);
    for (size_t i = 0; i < pattern.size(); ++i)
        pattern[i] = static_cast<Attribute>((i * 7 + i / SCREEN_WIDTH * 3) % 16);
    return pattern;
}

// The frame's pixel rows starting at text row `row` equal the pattern's rows from
// text row `from`, as many as fit above `until`.
static bool frame_holds_pattern(const ScriptFrame& frame, int row, int from, int until) {
    std::vector<Attribute> pattern = title_pattern();
    size_t first = (row - 1) * CELL_HEIGHT * SCREEN_WIDTH;
    size_t source = (from - 1) * CELL_HEIGHT * SCREEN_WIDTH;
    size_t length = (until - row) * CELL_HEIGHT * SCREEN_WIDTH;
    return std::equal(frame.attributes.begin() + first, frame.attributes.begin() + first + length,
                      pattern.begin() + source);
}

// The red bar: x 150-400 on the 2nd and 3rd pixel lines of text row `row`.
static int bar_pixels(const ScriptFrame& frame, int row) {
    int n = 0;
    for (int y = (row - 1) * CELL_HEIGHT; y < row * CELL_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x) {
            bool in_bar = x >= 150 && x <= 400 && y % CELL_HEIGHT >= 1 && y % CELL_HEIGHT <= 2;
            n += in_bar && frame.attributes[y * SCREEN_WIDTH + x] == 4;
        }
    return n;
}

struct WidthEntry : ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        std::vector<Attribute> pattern = title_pattern();
        std::copy(pattern.begin(), pattern.end(), display.pixels.begin());
        locate(22, 1);
    }
};

TEST_F(WidthEntry, ZeroIsAskedForAgainOnTheSameRows) {
    ASSERT_TRUE(script_type("0000{Enter}0{Enter}{Enter}30{Enter}"));
    EXPECT_EQ(ask_width(), 30.0f);
    ASSERT_EQ(script_frames().size(), 4u);
    for (const ScriptFrame& frame : script_frames()) {
        EXPECT_EQ(frame.kind, WaitKind::Input);
        EXPECT_TRUE(frame_holds_pattern(frame, 1, 1, 22));
        EXPECT_EQ(frame_row_text(frame, 22).substr(19, 30), TitleLine);
        EXPECT_EQ(frame_row_text(frame, 23).substr(0, 35), PromptText);
        EXPECT_EQ(bar_pixels(frame, 24), 251 * 2);
        EXPECT_EQ(count_attribute(0, 322, 639, 335, 4), 251 * 2); // nothing else in row 24
    }
    // The earlier entry stays right of the prompt until the new typing covers it.
    EXPECT_EQ(frame_row_text(frame_at(1), 23).substr(36, 3), "000");
    EXPECT_EQ(screen_row_text(23).substr(0, 40), PromptText + "3000 ");
    EXPECT_EQ(text_cursor.row, 24);
    EXPECT_EQ(text_cursor.column, 1);
}

TEST_F(WidthEntry, FirstTypedCharacterInColumn36) {
    ASSERT_TRUE(script_type("7{Enter}"));
    EXPECT_EQ(ask_width(), 7.0f);
    EXPECT_EQ(screen_row_text(23).substr(0, 37), PromptText + "7 ");
    // The cursor of the first wait covers row 23, column 36 (pixels 280-287, 308-321).
    const ScriptFrame& first = frame_at(0);
    int cursor = 0;
    for (int y = 308; y <= 321; ++y)
        for (int x = 280; x <= 287; ++x)
            cursor += first.attributes[y * SCREEN_WIDTH + x] == 8;
    EXPECT_EQ(cursor, 112);
}

// A refused entry scrolls everything, title screen and bar included; a zero after it
// draws the title line, bar and prompt again at their places over what scrolled there.
TEST_F(WidthEntry, RefusedEntryScrollsTheTitleScreen) {
    ASSERT_TRUE(script_type("x{Enter}0{Enter}-30{Enter}"));
    EXPECT_EQ(ask_width(), -30.0f);
    ASSERT_EQ(script_frames().size(), 3u);

    const ScriptFrame& redo = script_frames()[1]; // two rows up
    EXPECT_TRUE(frame_holds_pattern(redo, 1, 3, 20));
    EXPECT_EQ(frame_row_text(redo, 20).substr(19, 30), TitleLine);
    EXPECT_EQ(frame_row_text(redo, 21).substr(0, 36), PromptText + "x");
    EXPECT_EQ(bar_pixels(redo, 22), 251 * 2);
    EXPECT_EQ(frame_row_text(redo, 23).substr(0, 16), "Redo from start ");
    EXPECT_EQ(frame_row_text(redo, 24).substr(0, 35), PromptText);

    const ScriptFrame& zero = script_frames()[2]; // the 0 scrolled once more
    EXPECT_TRUE(frame_holds_pattern(zero, 1, 4, 19));
    EXPECT_EQ(frame_row_text(zero, 19).substr(19, 30), TitleLine);
    EXPECT_EQ(frame_row_text(zero, 22).substr(0, 16), "Redo from start ");
    EXPECT_EQ(frame_row_text(zero, 22).substr(19, 30), TitleLine);
    EXPECT_EQ(frame_row_text(zero, 23).substr(0, 35), PromptText);
    EXPECT_EQ(bar_pixels(zero, 24), 251 * 2);
}
