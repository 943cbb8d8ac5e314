// A one-page PDF written as text, with no drawing library: a page of W × H mm drawn in
// millimetres from its top left, its lines, circles, solid boxes and text in the base-14
// Helvetica, and the walkers that draw a sheet's description on it as the tiles' cairo
// drawing does. The one-sheet and projector plans are written through here.
#pragma once

#include <string>
#include <vector>

#include "plan/model/plan_layout.h"
#include "plan/model/plan_sheet.h"

// A colour by its red, green and blue, each from 0 to 1.
struct PdfColour {
    double red, green, blue;
};
constexpr PdfColour PDF_BLACK{0, 0, 0};
constexpr PdfColour PDF_WHITE{1, 1, 1};

// The page being drawn: its size in millimetres and its content so far, each drawing
// call adding to it in order (what comes later lies over what came before).
struct PdfPage {
    double width, height;
    std::string content;
};

// What a viewer shows of the file: its title, subject, the program that made it
// (creator) and wrote it (producer), and the day it was made ("2026-12-25"; empty for
// no date, so that the same plan makes the same bytes on any day).
struct PdfInfo {
    std::string title, subject, creator, producer, day;
};

// An empty page of this size, in millimetres.
PdfPage pdf_page(double width_mm, double height_mm);

// The whole page filled with the colour, over whatever was drawn on it.
void pdf_fill_page(PdfPage& page, PdfColour colour);

// The line through the points (closed back to the first when `closed`) stroked in the
// style: its width, its dashes started `dash_offset` mm into their pattern, round or
// mitred corners. Fewer than two points draw nothing.
void pdf_path(PdfPage& page, const std::vector<PlanPoint>& points, bool closed,
              const LineStyle& style, PdfColour colour, double dash_offset = 0);

// The circle stroked in the style, as four Bézier quarters (within 0.03 % of the radius).
void pdf_circle(PdfPage& page, PlanPoint centre, double radius, const LineStyle& style,
                PdfColour colour, double dash_offset = 0);

// The box filled solid.
void pdf_box(PdfPage& page, const PlanBox& box, PdfColour colour);

// What is drawn until pdf_end_frame stands in a frame whose origin is at `origin` and
// which is turned about it by `turns` quarter turns (1 clockwise, -1 anticlockwise).
// Frames nest.
void pdf_begin_frame(PdfPage& page, PlanPoint origin, int turns);
void pdf_end_frame(PdfPage& page);

// The text with its top left corner at `text.at` in a frame turned about `pivot` by
// `turns` quarter turns (1 clockwise), in Helvetica (bold: Helvetica-Bold) of the
// text's size, each line of it one line height (as text_size measures) under the one
// before. Helvetica is narrower than DejaVu Sans, which measured it, so the text stays
// within its measured box. Characters outside WinAnsiEncoding are written as their
// plain fallback (pdf_text_bytes).
void pdf_text(PdfPage& page, const SheetText& text, PdfColour colour,
              PlanPoint pivot = {0, 0}, int turns = 0);

// The text's characters in WinAnsiEncoding: the minus sign as "-", "⌀" as "Ø", the
// arrows as "->", "<-", "^" and "v", primes as ' and ", any other character the
// encoding lacks as "?".
std::string pdf_text_bytes(const std::string& text);

// The sheet as the tiles draw it: each path and circle stroked as its kind is drawn,
// then its labels.
void pdf_sheet(PdfPage& page, const KiteSheet& sheet, PdfColour colour = PDF_BLACK);

// A page's margins as the tiles draw them: the lines as their kinds are drawn, the
// solid boxes, the text, each turned as it is described.
void pdf_margins(PdfPage& page, const PageMargins& margins, PdfColour colour = PDF_BLACK);

// The whole file: PDF 1.4, its cross-reference table exact to the byte, the page with
// its two fonts, the info dictionary, and viewer preferences that print it at actual
// size on paper of the page's size.
std::string pdf_bytes(const PdfPage& page, const PdfInfo& info);

