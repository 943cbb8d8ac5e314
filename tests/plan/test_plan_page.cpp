// The plan's pieces that the page's plan module is made of: its text measured without
// a font library, and its answer to the page.
#include <gtest/gtest.h>

#include <cairo.h>

#include <string>

#include "plan/plan_draw.h"
#include "plan/plan_page.h"
#include "plan/plan_text.h"

namespace {

// The table's sizes are Pango's for DejaVu Sans, short of kerning.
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
                          {"33.6 × 23.5 cm", 3.5, true}, {"Tessary Kite, spar 30 cm", 4, true}};
    for (const Case& c : cases) {
        const TextSize pango = measure_text(cr, c.text, c.size, c.bold);
        const TextSize table = text_size(c.text, c.size, c.bold);
        EXPECT_NEAR(table.width, pango.width, pango.width * 0.02 + 0.05) << c.text;
        EXPECT_NEAR(table.height, pango.height, 0.01) << c.text;
        EXPECT_NEAR(table.baseline, pango.baseline, 0.01) << c.text;
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

TEST(PlanPage, GivesTheCommandsRefusalOrThePages) {
    EXPECT_EQ(std::string(plan_for_page("30", "furlong", "a4", "", "")).rfind("{\"refusal\":", 0), 0u);
    const std::string plan = plan_for_page("30", "cm", "a4", "", "");
    EXPECT_EQ(plan.rfind("{\"pages\":", 0), 0u) << plan.substr(0, 80);
    EXPECT_NE(plan.find("\"paper\":\"A4\""), std::string::npos);
    EXPECT_NE(plan.find("\"svg\":\"<?xml"), std::string::npos);
}

} // namespace
