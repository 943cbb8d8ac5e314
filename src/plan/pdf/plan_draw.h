// Drawing a plan with cairo, in millimetres: the kite at full size, text, and the
// calibration bars, from the sheets' descriptions. The PDF's pages draw through here.
#pragma once

#include <cairo.h>

#include <array>
#include <string>

#include "plan/model/plan_layout.h"
#include "plan/model/plan_sheet.h"
#include "plan/model/plan_text.h"

// Ends the drawing and its surface: cairo's status, an error if any write failed.
cairo_status_t finish_plan(cairo_t* cr);

// The text run set by Pango in DejaVu Sans with its top left corner where the
// description places it, its lines split at '\n'.
void draw_text(cairo_t* cr, const SheetText& text);

// The text's size as Pango sets it, drawing nothing: what text_size's table stands for.
TextSize measure_text(cairo_t* cr, const std::string& text, double size, bool bold = false);

// Whether Pango sets the plan's text in DejaVu Sans and DejaVu Sans Bold themselves, the
// faces whose widths place every label (text_size). False, with the refusal naming the
// font it would use instead, when fontconfig has not got one of them.
bool plan_fonts_found(cairo_t* cr, std::string& error);

// Sets the context to draw lines of this kind in black: the cut line dashed, the finished
// edge (and a line cut on it) bold and solid with round corners, the spine and spar as
// centre lines, the marks solid and finer than the edge; the dashes starting
// `dash_offset` mm into their pattern.
void set_line_style(cairo_t* cr, SheetLine kind, double dash_offset = 0);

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
