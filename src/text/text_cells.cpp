/*
 * Keeps the screen's codes in one row-by-row array; callers must pass rows and columns in range,
 * as nothing here checks them.
 */
#include "text/text_cells.h"

#include <algorithm>
#include <array>

#include "text/text_output.h"

static std::array<uint8_t, TEXT_ROWS * TEXT_COLUMNS> text_cells{};

// Rows count from 1: row 25 starts at index 24 * 80 = 1920.
static uint8_t* cell_row(int row) { return &text_cells[(row - 1) * TEXT_COLUMNS]; }

uint8_t text_cell(int row, int column) { return cell_row(row)[column - 1]; }

const uint8_t* text_cell_codes() { return text_cells.data(); }

void keep_text_cell(uint8_t code, int row, int column) { cell_row(row)[column - 1] = code; }

void clear_text_cells(int first_row, int last_row) {
    std::fill(cell_row(first_row), cell_row(last_row) + TEXT_COLUMNS, uint8_t{0});
}

void scroll_text_cells(int last_row) {
    // The ranges overlap, which std::copy allows here because the destination starts before the
    // source.
    std::copy(cell_row(2), cell_row(last_row) + TEXT_COLUMNS, cell_row(1));
    clear_text_cells(last_row, last_row);
}
