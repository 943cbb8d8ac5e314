// The three screens and the width prompt: each a straight sequence of calls with fixed
// arguments, in the order that decides what the fills colour.
#pragma once

#include "kite/dimensions.h"

// Credits, banner, notice box and the small kite in flight; reads outline rows 1-19.
// Leaves the text cursor at row 22, column 1.
void draw_title_screen();

// The title line, the red bar and the width prompt under the title screen, again
// until the number typed is not zero. Returns that number.
float ask_width();

// The lettered kite diagram with every result and the any-key line; rows 20-25.
void draw_diagram_screen(const KiteDimensions& dimensions);

// The coloured kite with its bridle, balloons, flying text and the R/E prompt;
// rows 26-45.
void draw_bridle_screen(const KiteDimensions& dimensions);
