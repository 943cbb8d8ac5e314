// The row searches of the flood fill. Each works on one row of the surface (one byte
// per pixel, SCREEN_WIDTH pixels from column 0) and compares a block of 64 neighbouring
// pixels at a time, in vectors of 16 or 32.
#pragma once

#include "display/surface.h"

// A run found by a row search: its far column, and whether any of its pixels held
// another attribute than the paint before it was painted.
struct RunExtent {
    int column;
    bool differs;
};

// The first column in first..last that does not hold `border`; -1 when there is none.
int find_open_column(const Attribute* row, int first, int last, Attribute border);

// The run from `first` (not a border pixel) rightwards: it ends before the next
// `border` pixel, or at `last` when none comes first. Every pixel of the run is left
// holding `paint`; no other pixel changes.
RunExtent paint_run_right(Attribute* row, int first, int last, Attribute border,
                          Attribute paint);

// The run from `from` (not a border pixel) leftwards: it starts after the next
// `border` pixel, or at `first` when none comes first. Painted as paint_run_right.
RunExtent paint_run_left(Attribute* row, int from, int first, Attribute border,
                         Attribute paint);
