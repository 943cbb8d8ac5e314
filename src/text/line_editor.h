// The line editor of the width prompt: a line typed and edited at the text cursor, and
// the state it keeps while the line is edited.
#pragma once

#include <string>

// The longest line the editor takes.
constexpr int LINE_LIMIT = 255;

// The line being edited and where it stands; it occupies consecutive cells from its
// start, wrapping at column 80 like any text (text/line_screen.h shows it).
struct LineEditor {
    std::string line; // bytes 1-255
    int position;     // 0 to the length; the character under the cursor
    bool insert;      // typed characters insert instead of overwriting
    int start;        // cell of the first character, counted from row 1, column 1;
                      // 80 less after each scroll of the window under the line
};

// Lets the user type and edit one line at the text cursor; returns it when Enter is
// pressed. Ctrl+C or Ctrl+Break fail with "*Break*".
std::string edit_line();
