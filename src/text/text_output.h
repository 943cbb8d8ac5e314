// The text layer over the graphics: an 80 x 25 grid of 8 x 14 cells and one cursor.
// Every character repaints its whole cell, so text erases the graphics under it.
#pragma once

#include <cstdint>
#include <string_view>

#include "host/host.h"

// The grid is the one the host is handed at each wait.
constexpr int TEXT_COLUMNS = HOST_TEXT_COLUMNS;
constexpr int TEXT_ROWS = HOST_TEXT_ROWS;
constexpr int WINDOW_BOTTOM_ROW = 24; // rows 1-24 scroll; row 25 is the key label row
constexpr int CELL_WIDTH = 8;
constexpr int CELL_HEIGHT = 14;

// Row 1-25 and column 1-81; column 81 is the pending wrap after a character in column 80.
constexpr int PENDING_WRAP_COLUMN = TEXT_COLUMNS + 1;
struct TextCursor {
    int row;
    int column;
};

// Where the next character goes; moved only by the calls below.
extern const TextCursor& text_cursor;

// Stay leaves the cursor right behind the item; Newline goes to the start of the next row.
enum class PrintEnd { Stay, Newline };

// Writes glyph `code` into the cell at row, column: glyph bits in `foreground`, the rest
// of the cell's 112 pixels in attribute 0. Does not move the cursor.
void draw_glyph(uint8_t code, int row, int column);

// Puts the cursor on `cell` without writing and without the checks of locate: row 1-24,
// column 1-80 or the pending wrap, 81. The line editor keeps the cursor on its line so.
void place_cursor(TextCursor cell);

// Moves the cursor without writing. Row 1-24 (25 while the key labels are hidden),
// column 1-80; anything else fails with "Illegal function call", cursor unchanged.
void locate(int row, int column);

// Writes one character code at the cursor, wrapping and scrolling; codes 7, 9-13 and
// 28-31 are controls (beep, tab, new line, home, clear, cursor moves).
void put_char(uint8_t code);

// Column 1 of the next row; on row 24 or 25 the window (rows 1-24) scrolls up one row.
void new_line();

// Writes code page 437 text character by character with put_char, from the cursor on,
// without moving to a new row first to make it fit.
void put_text(std::string_view text);

// Writes code page 437 text; goes to a new row first when the text does not fit in
// what is left of this row and the cursor is not in column 1.
void print_text(std::string_view text, PrintEnd end);

// Writes the number's seven-digit format followed by one blank, as print_text does.
void print_number(float value, PrintEnd end);

// Writes blanks up to column ((column - 1) mod 80) + 1, on the next row when the cursor
// already stands right of it.
void tab_to(int column);

// The short tone; the cursor does not move.
void beep();

// Moves the cursor to row 1, column 1.
void home_cursor();
