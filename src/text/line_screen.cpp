#include "display/surface.h"
#include "host/host.h"
#include "text/line_screen.h"
#include "text/text_output.h"

constexpr uint8_t LOWER_HALF_BLOCK = 220;

// Column 81 counts as column 1 of the next row, where the next character goes.
static int cell_number(TextCursor cursor) {
    return (cursor.row - 1) * TEXT_COLUMNS + cursor.column - 1;
}

static TextCursor cell_of(const LineEditor& editor, int index) {
    int cell = editor.start + index;
    return {cell / TEXT_COLUMNS + 1, cell % TEXT_COLUMNS + 1};
}

static uint8_t character_under(const LineEditor& editor, int index) {
    return index < static_cast<int>(editor.line.size())
               ? static_cast<uint8_t>(editor.line[index])
               : uint8_t{' '};
}

// put_char, keeping the line's start on the cells that move up when the wrap scrolls.
static void echo(LineEditor& editor, uint8_t code) {
    if (text_cursor.column == PENDING_WRAP_COLUMN && text_cursor.row >= WINDOW_BOTTOM_ROW)
        editor.start -= TEXT_COLUMNS;
    put_char(code);
}

static void go_to(LineEditor& editor, int index) {
    TextCursor cell = cell_of(editor, index);
    bool behind_wrap = text_cursor.column == PENDING_WRAP_COLUMN && cell.column == 1 &&
                       cell.row == text_cursor.row + 1;
    if (cell.row > WINDOW_BOTTOM_ROW) {
        // Below the window: the last row ends in a pending wrap, and writing through it
        // scrolls the cell into place.
        place_cursor({WINDOW_BOTTOM_ROW, PENDING_WRAP_COLUMN});
        behind_wrap = true;
    }
    if (behind_wrap) {
        echo(editor, character_under(editor, index));
        cell = cell_of(editor, index);
    }
    place_cursor(cell);
}

LineEditor start_line() {
    LineEditor editor{{}, 0, false, cell_number(text_cursor)};
    show_position(editor);
    return editor;
}

void show_position(LineEditor& editor) { go_to(editor, editor.position); }

void redraw_line(LineEditor& editor, int from, int to, int blanks) {
    go_to(editor, from);
    for (int i = from; i < to; ++i)
        echo(editor, character_under(editor, i));
    for (int i = 0; i < blanks; ++i)
        echo(editor, ' ');
    show_position(editor);
}

void toggle_edit_cursor(bool insert) {
    const uint8_t* block = host_glyph(LOWER_HALF_BLOCK);
    int x0 = (text_cursor.column - 1) * CELL_WIDTH;
    int y0 = (text_cursor.row - 1) * CELL_HEIGHT;
    for (int gy = 0; gy < CELL_HEIGHT; ++gy)
        for (int gx = 0; gx < CELL_WIDTH; ++gx)
            if (!insert || (block[gy] & (0x80 >> gx)))
                put_pixel(x0 + gx, y0 + gy, get_pixel(x0 + gx, y0 + gy) ^ display.foreground);
}
