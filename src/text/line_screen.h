// How the line being edited at the width prompt stands on the screen: its cells, its
// redrawing and the edit cursor. Used by the key handling of edit_line
// (text/line_editor.h, which holds the LineEditor state).
#pragma once

#include "text/line_editor.h"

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
