// The row searches of the flood fill. Each works on one row of the surface (one byte
// per pixel) and compares eight neighbouring pixels at a time as one 64-bit word.
#pragma once

#include "display/surface.h"

// A run found by a row search: its far column, and whether any of its pixels holds
// another attribute than the paint.
struct RunExtent {
    int column;
    bool differs;
};

// The first column in first..last that does not hold `border`; -1 when there is none.
int find_open_column(const Attribute* row, int first, int last, Attribute border);

// The run from `first` (not a border pixel) rightwards: it ends before the next
// `border` pixel, or at `last` when none comes first.
RunExtent measure_run_right(const Attribute* row, int first, int last, Attribute border,
                            Attribute paint);

// The run from `from` (not a border pixel) leftwards: it starts after the next
// `border` pixel, or at `first` when none comes first.
RunExtent measure_run_left(const Attribute* row, int from, int first, Attribute border,
                           Attribute paint);
