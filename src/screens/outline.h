// The outline segment table: every straight line of the three screens' pictures, read
// in order by one cursor across a pass.
#pragma once

#include <array>
#include <cstdint>

struct OutlineSegment {
    int16_t x1, y1, x2, y2;
};

constexpr int OUTLINE_ROWS = 45;

extern const std::array<OutlineSegment, OUTLINE_ROWS> OutlineTable;

// The number of the next row to read, 1-46; 46 once every row has been read.
extern int outline_cursor;

// The row under the cursor; the cursor moves on by one.
OutlineSegment next_segment();

// The cursor goes back to row 1.
void reset_cursor();

// Draws the next `count` rows as solid lines in attribute 8.
void draw_outline_run(int count);
