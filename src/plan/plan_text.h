// The size of a plan's text as its sheets set it in DejaVu Sans, from the font's own
// advance widths and line metrics: no font library, so that every writer of a sheet (the
// PDF's tiles, the SVGs, the page's plan) places its labels alike.
#pragma once

#include <string>

// A text's width and height in millimetres, and its first baseline under its top.
struct TextSize {
    double width, height, baseline;
};

// Text `size` mm high (the font's size), its lines split at '\n': the widest line's
// advance without kerning, one line height per line. A character the table lacks is as
// wide as '?'.
TextSize text_size(const std::string& text, double size, bool bold);
