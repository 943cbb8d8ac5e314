// The plan's text measured without a font library, against the font library that sets
// the PDF's glyphs.
#include <gtest/gtest.h>

#include <cairo.h>

#include "plan/model/plan_text.h"
#include "plan/pdf/plan_draw.h"

namespace {

// The table's sizes are Pango's for DejaVu Sans, kerning and all: the cover's lines
// break where Pango would break them.
TEST(PlanText, MeasuresAsPangoSetsIt) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(surface);
    struct Case {
        const char* text;
        double size;
        bool bold;
    };
    const Case cases[] = {{"A", 6, true}, {"grain", 3.5, false}, {"port 3.46 cm", 3.5, false},
                          {"upper bridle point\n21 cm from A", 3.5, false},
                          {"33.6 × 23.5 cm", 3.5, true}, {"Tessary Kite, spar 30 cm", 4, true},
                          {"Lay the pages out by their rows and columns. Trim each page", 3.5, false},
                          {"TAIL AND BRIDLE LENGTHS GIVEN ARE ONLY STARTING POINTS.", 3.5, true},
                          {"↓ page 7: row 2, column 3", 3, false}};
    for (const Case& c : cases) {
        const TextSize pango = measure_text(cr, c.text, c.size, c.bold);
        const TextSize table = text_size(c.text, c.size, c.bold);
        EXPECT_NEAR(table.width, pango.width, 0.02) << c.text; // Pango rounds each glyph
        EXPECT_NEAR(table.height, pango.height, 0.01) << c.text;
        EXPECT_NEAR(table.baseline, pango.baseline, 0.01) << c.text;
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

} // namespace
