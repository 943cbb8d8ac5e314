// Drawing on the display surface: lines, filled boxes, ellipse outlines and flood fill.
// Every pixel is stored with put_pixel (replace); pixels off the screen are skipped.
// Each operation fails with "Illegal function call" unless the graphics mode is active.
#pragma once

#include "display/surface.h"

// The attribute argument that stands for `foreground`.
constexpr int FOREGROUND_ATTRIBUTE = -1;

// The attribute an operation stores for an attribute argument: a negative one stands
// for `when_negative` (the foreground, or for a fill's border its paint); 16 and above
// are stored as 15.
constexpr Attribute drawn_attribute(int attribute, Attribute when_negative) {
    if (attribute < 0)
        return when_negative;
    return attribute > 15 ? Attribute{15} : static_cast<Attribute>(attribute);
}

// A point given as two single-precision numbers: each rounded half to even; a value
// beyond 32 signed bits fails with "Overflow"; the low 16 bits are the coordinate.
ScreenPoint resolve_point(float x, float y);

// A point given as whole numbers: the low 16 bits of each are the coordinate.
ScreenPoint resolve_point(int x, int y);

// The one-pixel line from (x1, y1) to (x2, y2), both ends drawn, stepped by the
// quarter-pixel rule and clipped to the screen; "Overflow" when the clipping arithmetic
// is out of range. last_point becomes (x2, y2) as passed. A negative attribute means
// `foreground`, 16-255 are drawn as 15. Only the solid line style is drawn.
void draw_line(int x1, int y1, int x2, int y2, int attribute = FOREGROUND_ATTRIBUTE);

// The same line with single-precision end points, each resolved by resolve_point.
void draw_line(float x1, float y1, float x2, float y2, int attribute = FOREGROUND_ATTRIBUTE);

// The solid rectangle between two corners, both included, clamped to the screen;
// nothing when it lies wholly off the screen. last_point becomes (x2, y2). The
// attribute as for draw_line.
void fill_box(int x1, int y1, int x2, int y2, int attribute = FOREGROUND_ATTRIBUTE);

// The outline of an ellipse: radius rounded half to even on the unscaled axis, the
// other axis scaled by the aspect in 256ths (vertical for aspect <= 1, else horizontal).
// Attribute -1 means the foreground. last_point becomes the centre. Fails with
// "Illegal function call" for a negative radius (even -0.0) or an attribute below -1,
// with "Overflow" for a radius that rounds to 32768 or more.
void draw_ellipse(int cx, int cy, float radius, int attribute, float aspect);

// Paints the 4-connected area of the seed up to pixels of exactly the border
// attribute, row by row; a run that already held only the paint is not followed.
// last_point becomes the seed. A seed off the screen or on the border paints nothing.
// Paint -1 means `foreground`, border -1 means the paint; 16-255 are taken as 15.
// Fails with "Out of memory" when its span queue is full; pixels painted stay.
void flood_fill(int x, int y, int paint, int border);

// The number of pending spans one flood fill can hold (about 58,000 bytes of work list).
constexpr int FILL_QUEUE_CAPACITY = 6450;

// The capacity the next flood fills use; FILL_QUEUE_CAPACITY unless a test lowers it
// to reach "Out of memory". Below 2 the fill fails before painting anything.
extern int fill_queue_capacity;

// The largest number of spans the last flood fill held in its queue at one time.
extern int fill_queue_peak;

// Test aid: when set, each flood fill calls it with its arguments before it changes
// anything and again when it has finished (`done`). Never set by the program itself.
extern void (*flood_fill_watch)(int x, int y, int paint, int border, bool done);
