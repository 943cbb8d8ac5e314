// The row searches of the flood fill. Each works on one row of the surface (one byte
// per pixel) and compares eight neighbouring pixels at a time as one 64-bit word.
#pragma once

#include "display/surface.h"

// The first column in first..last that does not hold `border`; -1 when there is none.
int find_open_column(const Attribute* row, int first, int last, Attribute border);

// The last column from `first` on before the next `border` pixel, or `last` when none
// comes first. The pixel at `first` is not a border pixel.
int find_run_end(const Attribute* row, int first, int last, Attribute border);

// The first column from `from` leftwards before the next `border` pixel, or `first`
// when none comes first. The pixel at `from` is not a border pixel.
int find_run_start(const Attribute* row, int from, int first, Attribute border);

// Whether any pixel of the columns first..last holds another attribute than `paint`.
bool run_differs(const Attribute* row, int first, int last, Attribute paint);
