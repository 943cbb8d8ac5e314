#include <string>
#include <vector>

#include "frame_text.h"
#include "host/host.h"
#include "screen_check.h"
#include "screens/screens.h"
#include "shared/code_page.h"

// The small kite's outline (rows 1-4) and its tail's (rows 5-16).
static const std::vector<Vertex> SmallKite = {{500, 199}, {460, 209}, {500, 229}, {531, 211},
                                              {501, 199}};
static const std::vector<Vertex> Tail = {{500, 229}, {492, 238}, {504, 252}, {503, 272},
                                         {490, 293}, {494, 305}, {499, 305}, {495, 294},
                                         {506, 275}, {507, 264}, {509, 253}, {498, 239}};

// The inside of a banner stem: between the strokes of its outer columns (x offsets 3-4
// of the glyphs) and between the horizontal strokes of rows 7 and 11 (y offset 7).
static Area stem_inside(int first_column) {
    int x_min = (first_column - 1) * CELL_WIDTH + 5, x_max = (first_column + 1) * CELL_WIDTH + 2;
    return [=](int x, int y) { return x >= x_min && x <= x_max && y >= 92 && y <= 146; };
}

struct TitleScreen : ScreenTest {
    std::vector<FillRecord> fills;
    void SetUp() override {
        ScreenTest::SetUp();
        fills = record_fills([] { draw_title_screen(); });
        ASSERT_EQ(fills.size(), 4u);
    }
};

TEST_F(TitleScreen, EachFillPaintsExactlyTheRegionOfItsSeed) {
    for (size_t n = 0; n < fills.size(); ++n) {
        const FillRecord& fill = fills[n];
        EXPECT_EQ(fill.border, 8);
        EXPECT_TRUE(paints_its_region("title_fill_" + std::to_string(n), fill));
        // Each fill colours fresh background: its region held nothing but attribute 0.
        for (int i : seed_region(fill.before, fill.x, fill.y, 8))
            ASSERT_EQ(fill.before[i], 0) << "fill " << n << " at pixel " << i;
    }
}

TEST_F(TitleScreen, FillsColourTheSailTheTailAndTheTwoStems) {
    struct Case {
        int x, y, paint;
        Area within, covers;
    };
    Area port = ellipse_area(500, 218, 4, 3.6, 1.0);
    Area sail_core = polygon_core(SmallKite, 1.5);
    const Case cases[] = {
        {496, 209, 12, polygon_area(SmallKite),
         [&](int x, int y) { return sail_core(x, y) && !port(x, y); }},
        {496, 237, 14, polygon_area(Tail), polygon_core(Tail, 1.5)},
        {22, 121, 14, stem_inside(2), stem_inside(2)},
        {410, 121, 14, stem_inside(51), stem_inside(51)},
    };
    for (size_t n = 0; n < fills.size(); ++n) {
        const FillRecord& fill = fills[n];
        const Case& expected = cases[n];
        EXPECT_EQ(fill.x, expected.x);
        EXPECT_EQ(fill.y, expected.y);
        EXPECT_EQ(fill.paint, expected.paint);
        std::vector<int> region = seed_region(fill.before, fill.x, fill.y, 8);
        EXPECT_TRUE(region_within(region, expected.within)) << "fill " << n;
        EXPECT_TRUE(region_covers(region, fill.before, expected.covers)) << "fill " << n;
    }
    // A stem's inside is 14 x 55 pixels: x 13-26 and 405-418, y 92-146.
    EXPECT_EQ(seed_region(fills[2].before, 22, 121, 8).size(), 770u);
    EXPECT_EQ(seed_region(fills[3].before, 410, 121, 8).size(), 770u);
}

TEST_F(TitleScreen, PortOfTheSmallKiteStaysBackground) {
    // The port's inside, 37 pixels, reached from its centre through background only.
    Picture screen = screen_copy();
    for (Attribute& a : screen)
        a = a == 0 ? 0 : 8;
    std::vector<int> hole = seed_region(screen, 500, 218, 8);
    EXPECT_EQ(hole.size(), 37u);
    EXPECT_TRUE(region_within(hole, [](int x, int y) {
        int half = y == 215 || y == 221 ? 1 : y == 216 || y == 220 ? 2 : 3;
        return y >= 215 && y <= 221 && x >= 500 - half && x <= 500 + half;
    }));
}

TEST_F(TitleScreen, DrawsInTheOrderThatDecidesTheFills) {
    // The kite's fills come before any text; the stems' fills after the whole banner
    // and before the notice box.
    for (int row = 1; row <= 14; ++row)
        EXPECT_EQ(picture_row_text(fills[0].before, row), std::string(80, ' ')) << row;
    for (int n : {2, 3}) {
        for (int row = 7; row <= 11; ++row)
            EXPECT_NE(picture_row_text(fills[n].before, row), std::string(80, ' ')) << row;
        for (int row = 12; row <= 21; ++row)
            EXPECT_EQ(picture_row_text(fills[n].before, row).substr(0, 56), std::string(56, ' '));
    }
    // Nothing printed afterwards touches the small kite.
    Picture screen = screen_copy();
    for (int y = 195; y <= 306; ++y)
        for (int x = 456; x <= 600; ++x)
            ASSERT_EQ(screen[y * SCREEN_WIDTH + x], fills[1].after[y * SCREEN_WIDTH + x])
                << x << ", " << y;
    EXPECT_EQ(text_cursor.row, 22);
    EXPECT_EQ(text_cursor.column, 1);
    EXPECT_EQ(outline_cursor, 20);
}

TEST_F(TitleScreen, CreditsAndAuthorLine) {
    EXPECT_EQ(screen_row_text(1),
              "               The 'Tessary' kite design featured here is the work of           ");
    const size_t lengths[] = {69, 70, 68, 46};
    for (int row = 1; row <= 4; ++row) {
        std::string text = screen_row_text(row);
        EXPECT_EQ(text.substr(0, 15), std::string(15, ' ')) << row;
        EXPECT_NE(text[15], ' ') << row;
        EXPECT_EQ(text.find_last_not_of(' ') + 1, lengths[row - 1]) << row;
        EXPECT_EQ(text.find('?'), std::string::npos) << row;
    }
    std::string author = screen_row_text(6);
    EXPECT_EQ(author.substr(0, 38), std::string(27, ' ') + "Program By ");
    EXPECT_EQ(screen_row_text(5), std::string(80, ' '));
    EXPECT_EQ(screen_row_text(12), std::string(80, ' '));
}

TEST_F(TitleScreen, NoticeBoxInColumns18To55) {
    const char* rows[] = {
        "┬────────────────────────────────────┐", "│     Tessary KITE DESIGN SPEC       │",
        "│   TAIL AND BRIDLE LENGTHS GIVEN    │", "│   ARE ONLY STARTING POINTS.        │",
        "│   TRY THEM FIRST THEN ADJUST AS    │", "│   NEEDED. DON'T BE AFRAID TO       │",
        "│   EXPERIMENT. OUTPUT WILL BE IN    │", "│   SAME UNIT OF MEASURE AS INPUT.   │",
        "└────────────────────────────────────┘",
    };
    for (int n = 0; n < 9; ++n) {
        std::string expected = std::string(17, ' ') + cp437_from_utf8(rows[n]);
        EXPECT_EQ(screen_row_text(13 + n).substr(0, 56), expected + ' ') << "row " << 13 + n;
    }
}

// Banner rows 7-11 as printed (code page 437), read from the picture that the stems'
// fills start from.
static std::vector<std::string> banner_rows(const FillRecord& fill) {
    std::vector<std::string> rows;
    for (int row = 7; row <= 11; ++row)
        rows.push_back(picture_row_text(fill.before, row));
    return rows;
}

// The characters of columns first..first+2 of a banner row (UTF-8).
static std::string cells(const std::string& row_cp437, int first) {
    return utf8_from_cp437(row_cp437.substr(first - 1, 3));
}

TEST_F(TitleScreen, BannerRowsAreBoxDrawingInTheirColumns) {
    const size_t lengths[] = {59, 57, 75, 73, 75};
    const std::u32string allowed = U" ─│┌┐└┘├┬┴╓╙";
    std::vector<std::string> rows = banner_rows(fills[2]);
    for (int row = 7; row <= 11; ++row) {
        const std::string& text = rows[row - 7];
        EXPECT_EQ(text.find_last_not_of(' ') + 1, lengths[row - 7]) << row;
        EXPECT_EQ(text[0], ' ') << row;
        EXPECT_EQ(text.substr(46, 4), "    ") << row; // the gap between the two words
        for (unsigned char code : text)
            EXPECT_NE(allowed.find(unicode_of_cp437(code)), std::u32string::npos)
                << "row " << row << ": code " << int(code);
    }
    // "Tessary" reaches column 46 and "Kite" starts in 51 and ends in 75.
    EXPECT_NE(rows[2][45], ' ');
    EXPECT_NE(rows[2][50], ' ');
    EXPECT_NE(rows[2][74], ' ');
    // The two stems: closed boxes three columns wide, the K's right side branching.
    for (int first : {2, 51}) {
        EXPECT_EQ(cells(rows[0], first), "┬─┬") << first;
        EXPECT_EQ(cells(rows[4], first), "┴─┴") << first;
        for (int row = 8; row <= 10; ++row) {
            std::string side = cells(rows[row - 7], first);
            std::string right = first == 51 && row == 9 ? "├" : "│";
            EXPECT_EQ(side, "│ " + right) << "row " << row << ", column " << first;
        }
    }
}

// Strokes join across cell borders: where two neighbouring cells of the banner both
// hold a character, the edge pixels of their glyphs that face each other match.
TEST_F(TitleScreen, BannerStrokesJoinAcrossCellBorders) {
    std::vector<std::string> rows = banner_rows(fills[2]);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < TEXT_COLUMNS; ++c) {
            uint8_t code = rows[r][c];
            if (code == ' ')
                continue;
            const uint8_t* glyph = host_glyph(code);
            if (c + 1 < TEXT_COLUMNS && rows[r][c + 1] != ' ') {
                const uint8_t* right = host_glyph(rows[r][c + 1]);
                for (int gy = 0; gy < CELL_HEIGHT; ++gy)
                    EXPECT_EQ(glyph[gy] & 1, right[gy] >> 7)
                        << "row " << r + 7 << ", columns " << c + 1 << "-" << c + 2;
            }
            if (r + 1 < 5 && rows[r + 1][c] != ' ') {
                EXPECT_EQ(glyph[CELL_HEIGHT - 1], host_glyph(rows[r + 1][c])[0])
                    << "rows " << r + 7 << "-" << r + 8 << ", column " << c + 1;
            }
        }
}

TEST_F(TitleScreen, StemFillsChangeOnlyTheStemCells) {
    // After the fills the stems' cells hold yellow and no longer read as characters;
    // every other cell of the banner still reads as printed.
    std::vector<std::string> rows = banner_rows(fills[2]);
    for (int row = 7; row <= 11; ++row) {
        const std::string& before = rows[row - 7];
        std::string now = screen_row_text(row);
        for (int column = 1; column <= TEXT_COLUMNS; ++column) {
            bool stem = (column >= 2 && column <= 4) || (column >= 51 && column <= 53);
            EXPECT_EQ(now[column - 1], stem ? '?' : before[column - 1])
                << "row " << row << ", column " << column;
        }
    }
}

TEST(TitleScreenRestart, SecondPassDrawsTheSameTitleAndDiagram) {
    fresh_program();
    ASSERT_TRUE(script_type("30{Enter}xr30{Enter}xe"));
    EXPECT_EQ(exit_status_of([] { run_kite_program(); }), 0);
    ASSERT_EQ(script_frames().size(), 6u);
    EXPECT_EQ(script_frames()[0].kind, WaitKind::Input);
    EXPECT_EQ(script_frames()[3].kind, WaitKind::Input);
    EXPECT_TRUE(frame_at(0).attributes == frame_at(3).attributes); // the title and prompt
    EXPECT_TRUE(frame_at(1).attributes == frame_at(4).attributes); // the diagram
    EXPECT_TRUE(frame_at(2).attributes == frame_at(5).attributes); // the bridle screen
}
