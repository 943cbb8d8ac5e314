/*
 * Checks that the characters kept for each text cell agree with the glyphs on the screen, after
 * whole result screens, scrolling and clearing. The kept side is read through text_cell() and the
 * shown side is read back from the pixels by screen_row_text(), so the two can disagree if an
 * operation updates only one of them.
 */
#include <string>

#include "screen_check.h"
#include "screens/screens.h"
#include "text/text_cells.h"

using TextCells = ScreenTest;

// Row `row` of the kept characters, 0 read as a blank, as screen_row_text reads pixels.
static std::string cell_row_text(int row) {
    // Rows and columns count from 1, so column c lands at index c - 1 of the string.
    std::string text;
    for (int column = 1; column <= TEXT_COLUMNS; ++column)
        text += static_cast<char>(text_cell(row, column) == 0 ? ' ' : text_cell(row, column));
    return text;
}

// Every kept character is the one the screen shows in its cell.
static ::testing::AssertionResult cells_match_screen(int first_row, int last_row) {
    // Cells that keep 0 are skipped, since graphics may cover them and their pixels need not read
    // as a blank.
    for (int row = first_row; row <= last_row; ++row) {
        const std::string kept = cell_row_text(row), shown = screen_row_text(row);
        for (int column = 1; column <= TEXT_COLUMNS; ++column)
            if (text_cell(row, column) != 0 && kept[column - 1] != shown[column - 1])
                return ::testing::AssertionFailure()
                       << "row " << row << " keeps \"" << kept << "\", shows \"" << shown << "\"";
    }
    return ::testing::AssertionSuccess();
}

TEST_F(TextCells, TheResultScreensKeepTheirTexts) {
    draw_result_screen(draw_diagram_screen, 30, 20);
    EXPECT_TRUE(cells_match_screen(1, TEXT_ROWS));
    EXPECT_EQ(cell_row_text(15), row_with(54, "A - B =  6 "));
    EXPECT_EQ(cell_row_text(24), row_with(24, " ++++++++++++ Any key to continue ++++++++++++"));
    // Clearing must empty the kept cells as well as the pixels, or texts of the first screen would
    // remain under the second.
    clear_screen();
    for (int row = 1; row <= TEXT_ROWS; ++row)
        EXPECT_EQ(cell_row_text(row), std::string(TEXT_COLUMNS, ' ')) << "row " << row;
    draw_result_screen(draw_bridle_screen, 30, 26);
    EXPECT_TRUE(cells_match_screen(1, TEXT_ROWS));
}

TEST_F(TextCells, TheWindowScrollsItsCellsAndRow25StaysApart) {
    toggle_key_labels();
    for (int line = 1; line <= 30; ++line)
        print_text("line " + std::to_string(line), PrintEnd::Newline);
    EXPECT_EQ(cell_row_text(1), row_with(1, "line 8"));
    EXPECT_EQ(cell_row_text(23), row_with(1, "line 30"));
    EXPECT_EQ(cell_row_text(24), std::string(TEXT_COLUMNS, ' '));
    // Nothing but text was drawn here, so the rows can be compared whole, empty cells included.
    for (int row = 1; row <= TEXT_ROWS; ++row)
        EXPECT_EQ(cell_row_text(row), screen_row_text(row)) << "row " << row;
    put_char(12); // clears the window, keeps the key labels
    EXPECT_EQ(cell_row_text(1), std::string(TEXT_COLUMNS, ' '));
    EXPECT_EQ(cell_row_text(25).substr(0, 10), "1       2 ");
    hide_key_labels();
    EXPECT_EQ(cell_row_text(25), std::string(TEXT_COLUMNS, ' '));
}
