// The plan's text measured without a font library, against the font library that sets
// the PDF's glyphs.
#include <gtest/gtest.h>

#include <cairo.h>

#include <string_view>

#include "base/utf8.h"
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

// Each character whole, and each malformed form refused byte by byte: a stray
// continuation byte, a form cut short, an overlong form, a broken form.
TEST(Utf8, DecodesWholeCharactersAndRefusesMalformedOnes) {
    const struct {
        std::string_view text;
        long first;
        size_t after;
    } cases[] = {{"A", 'A', 1},          {"\xC3\xA9", 0xE9, 2},   {"\xE2\x86\x92", 0x2192, 3},
                 {"\xF0\x9F\xAA\x81", 0x1FA81, 4}, {"\x80", -1, 1},  {"\xC3", -1, 1},
                 {"\xC0\xAF", -1, 1}, {"\xE0\x80\xA9", -1, 1}, {"\xE2\x28\xA1", -1, 1},
                 {"\xF8\x88\x80\x80\x80", -1, 1}};
    for (const auto& c : cases) {
        size_t at = 0;
        EXPECT_EQ(utf8_next(c.text, at), c.first) << c.text;
        EXPECT_EQ(at, c.after) << c.text;
    }
}

} // namespace
