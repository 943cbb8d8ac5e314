// Drawing a plan with cairo, in millimetres: the kite at full size, text, and the
// calibration bars, from the sheets' descriptions. The PDF's pages draw through here.
#pragma once

#include <cairo.h>

#include <array>
#include <string>
#include <vector>

#include "plan/model/plan_figures.h"
#include "plan/model/plan_layout.h"
#include "plan/model/plan_sheet.h"
#include "plan/model/plan_text.h"

// Ends the drawing and its surface: cairo's status, an error if any write failed.
cairo_status_t finish_plan(cairo_t* cr);


// Text of this height (in millimetres, the font's size) with its top at y, placed from
// x as aligned; returns its width and height, and its first baseline under its top. A
// zero wrap width does not wrap.
TextSize draw_text(cairo_t* cr, double x, double y, const std::string& text, double size,
                   bool bold = false, TextAlign align = TextAlign::Left, double wrap = 0);

// The text's size as draw_text would draw it, drawing nothing.
TextSize measure_text(cairo_t* cr, const std::string& text, double size, bool bold = false,
                      double wrap = 0);

// Sets the context to draw lines of this kind: the cut line dashed, the finished edge
// solid with round corners, the spine and spar as centre lines, the marks solid.
void set_line_style(cairo_t* cr, SheetLine kind);

// The sheet at full size with the context's origin at A: each line as its kind is
// drawn, and the labels.
void draw_sheet(cairo_t* cr, const KiteSheet& sheet);

// Adds the box to the path.
void rectangle(cairo_t* cr, const PlanBox& box);

// Adds a circle around `at` to the path, apart from what is on it already.
void circle(cairo_t* cr, PlanPoint at, double radius);

// Adds the closed outline through the four corners, in order, to the path: the sail's
// finished edge or its cut line.
void outline(cairo_t* cr, const std::array<PlanPoint, 4>& corners);

// A page's margins: the lines as their kinds are drawn, the solid boxes in black, the
// text, each turned as it is described.
void draw_margins(cairo_t* cr, const PageMargins& margins);
