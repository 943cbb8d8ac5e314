#include "text/text_output.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "display/surface.h"
#include "host/host.h"
#include "failure/run_error.h"
#include "numbers/number_format.h"
#include "text/screen_mode.h"
#include "text/text_cells.h"

// Written only here; the rest of the program reads it through text_cursor.
static TextCursor cursor{1, 1};
const TextCursor& text_cursor = cursor;

void draw_glyph(uint8_t code, int row, int column) {
    const uint8_t* glyph = host_glyph(code);
    Attribute ink = display.foreground;
    int x0 = (column - 1) * CELL_WIDTH;
    int y0 = (row - 1) * CELL_HEIGHT;
    for (int gy = 0; gy < CELL_HEIGHT; ++gy) {
        Attribute* cell_row = &display.pixels[(y0 + gy) * SCREEN_WIDTH + x0];
        for (int gx = 0; gx < CELL_WIDTH; ++gx)
            cell_row[gx] = (glyph[gy] & (0x80 >> gx)) ? ink : Attribute{0};
    }
    keep_text_cell(code, row, column);
}

void home_cursor() { cursor = {1, 1}; }

void place_cursor(TextCursor cell) { cursor = cell; }

void locate(int row, int column) {
    int last_row = key_labels_on ? WINDOW_BOTTOM_ROW : TEXT_ROWS;
    if (row < 1 || row > last_row || column < 1 || column > TEXT_COLUMNS)
        fail(ILLEGAL_FUNCTION_CALL, FailSite::Locate);
    cursor = {row, column};
}

// Text rows 2-24 move up one row with the graphics in them; row 24 becomes background.
static void scroll_window() {
    constexpr int row_bytes = CELL_HEIGHT * SCREEN_WIDTH;
    Attribute* window = display.pixels.data();
    std::memmove(window, window + row_bytes, (WINDOW_BOTTOM_ROW - 1) * row_bytes);
    std::memset(window + (WINDOW_BOTTOM_ROW - 1) * row_bytes, 0, row_bytes);
    scroll_text_cells(WINDOW_BOTTOM_ROW);
}

void new_line() {
    cursor.column = 1;
    if (cursor.row == TEXT_ROWS)
        cursor.row = WINDOW_BOTTOM_ROW;
    if (cursor.row == WINDOW_BOTTOM_ROW)
        scroll_window();
    else
        ++cursor.row;
}

// Clears the text window rows 1-24, redraws row 25 and homes the cursor (code 12).
static void clear_text_window() {
    std::fill(display.pixels.begin(),
              display.pixels.begin() + WINDOW_BOTTOM_ROW * CELL_HEIGHT * SCREEN_WIDTH,
              Attribute{0});
    clear_text_cells(1, WINDOW_BOTTOM_ROW);
    redraw_key_label_row();
    home_cursor();
}

// Draws a character that has no control meaning, wrapping first if a wrap is pending.
static void write_glyph(uint8_t code) {
    if (cursor.column == PENDING_WRAP_COLUMN)
        new_line();
    draw_glyph(code, cursor.row, cursor.column);
    ++cursor.column;
}

void put_char(uint8_t code) {
    TextCursor& c = cursor;
    switch (code) {
    case 7: beep(); break;
    case 9:
        do
            write_glyph(' ');
        while ((c.column - 1) % 8 != 0);
        break;
    case 10:
    case 13: new_line(); break;
    case 11: home_cursor(); break;
    case 12: clear_text_window(); break;
    case 28: // right; never scrolls
        if (c.column < TEXT_COLUMNS)
            ++c.column;
        else if (c.row < WINDOW_BOTTOM_ROW)
            c = {c.row + 1, 1};
        else
            c.column = TEXT_COLUMNS;
        break;
    case 29: // left
        if (c.column > 1)
            --c.column;
        else if (c.row > 1)
            c = {c.row - 1, TEXT_COLUMNS};
        break;
    case 30:
        if (c.row > 1)
            --c.row;
        break;
    case 31:
        if (c.row < WINDOW_BOTTOM_ROW)
            ++c.row;
        break;
    default: write_glyph(code); break;
    }
}

// An item that does not fit in what is left of the row starts on a new row, unless the
// cursor is already in column 1; there it wraps character by character.
static void fit_item(size_t length) {
    size_t room = static_cast<size_t>(TEXT_COLUMNS - (cursor.column - 1));
    if (length > room && cursor.column != 1)
        new_line();
}

void put_text(std::string_view text) {
    for (char ch : text)
        put_char(static_cast<uint8_t>(ch));
}

void print_text(std::string_view text, PrintEnd end) {
    fit_item(text.size());
    put_text(text);
    if (end == PrintEnd::Newline)
        new_line();
}

void print_number(float value, PrintEnd end) { print_text(format_single(value) + " ", end); }

void tab_to(int column) {
    int target = std::max(column - 1, 0) % TEXT_COLUMNS + 1;
    if (cursor.column > target)
        new_line();
    while (cursor.column < target)
        put_char(' ');
}

void beep() { host_beep(); }
