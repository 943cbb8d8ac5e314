// The characters of the text layer, kept beside the pixels: the code page 437 code last
// written into each of the 80 x 25 cells, so that a host can read the screen as text
// (the page's rows for screen readers). Graphics drawn over a cell leave its code.
#pragma once

#include <cstdint>

// The code last written into the cell at row 1-25, column 1-80; 0 where nothing has
// been written since the cell was last cleared.
uint8_t text_cell(int row, int column);

// Every cell's code, row by row, 80 to a row (as a HostScreen holds them); valid for good.
const uint8_t* text_cell_codes();

// Records `code` as the cell's character; row 1-25, column 1-80.
void keep_text_cell(uint8_t code, int row, int column);

// Rows first..last (1-25) become empty.
void clear_text_cells(int first_row, int last_row);

// Rows 2..last move up one row; row `last` becomes empty, as the window scrolls.
void scroll_text_cells(int last_row);
