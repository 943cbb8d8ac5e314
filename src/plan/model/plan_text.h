// The size of a plan's text as its sheets set it in DejaVu Sans, from the font's own
// advance widths, kerning and line metrics: no font library, so that every writer of a sheet (the
// PDF's tiles, the SVGs, the page's plan) places its labels alike.
#pragma once

#include <string>

// A text's width and height in millimetres, and its first baseline under its top.
struct TextSize {
    double width, height, baseline;
};

// Text `size` mm high (the font's size), its lines split at '\n': the widest line's
// advance, kerned as Pango kerns it, one line height per line. A character the table
// lacks is as wide as '?'.
TextSize text_size(const std::string& text, double size, bool bold);

// The text wrapped to lines at most `width` mm wide, as text_size measures them: each
// line as many of the words as fit, the lines
// joined by '\n'; a word wider than the width stands on a line of its own.
std::string wrapped_text(const std::string& text, double size, bool bold, double width);

// Where a text is placed from: its left end, its middle or its right end.
enum class TextAlign { Left, Centre, Right };

// How far left of its place a text `width` wide starts, as aligned.
inline double aligned_shift(double width, TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Centre ? width / 2 : width;
}
