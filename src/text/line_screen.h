// The line being edited at the width prompt and how it stands on the screen. Used by
// the key handling of edit_line (text/line_editor.h); the line occupies consecutive cells from its start,
// wrapping at column 80 like any text.
#pragma once

#include <cstdint>
#include <string>

// The longest line the editor takes.
constexpr int LINE_LIMIT = 255;

struct LineEditor {
    std::string line; // bytes 1-255
    int position;     // 0 to the length; the character under the cursor
    bool insert;      // typed characters insert instead of overwriting
    int start;        // cell of the first character, counted from row 1, column 1;
                      // 80 less after each scroll of the window under the line
};

// An empty line starting at the text cursor, overwrite mode. A pending wrap at the
// cursor is resolved first, so the line starts in column 1 of the next row.
LineEditor start_line();

// Puts the text cursor on the cell of the edit position. When that cell lies behind a
// pending wrap (or below the window), the character under it, or a blank at the end of
// the line, is written through the wrap first, so the window scrolls as it must.
void show_position(LineEditor& editor);

// Writes the characters [from, to) of the line from the cell of `from`, then `blanks`
// blanks over cells the line no longer uses, then shows the edit position.
void redraw_line(LineEditor& editor, int from, int to, int blanks);

// Exclusive-or of the text foreground into the cell at the text cursor: the whole cell
// in overwrite mode, the pixels of the lower-half block (code 220) in insert mode.
// Called twice with the same mode, it leaves the cell as it was.
void toggle_edit_cursor(bool insert);
