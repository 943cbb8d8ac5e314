/*
 * Draws the kite, its labels and the measuring bars with cairo, taking every size and position as
 * millimetres, so the context must be scaled to that unit first. Path helpers such as `line`,
 * `circle` and `cross` only add to the current path; nothing shows until `stroke` or a fill uses
 * it up. Text goes through one Pango layout builder whether it is measured or drawn, so both give
 * the same size. `finish_plan` comes last, since it releases the context and its surface.
 */
#include "plan/plan_draw.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double LINE = 0.3;        // the lines cut along
constexpr double CENTRE_LINE = 0.2; // the spine and spar
constexpr double LETTER = 6;        // corner letters
constexpr double LABEL = 3.5;       // labels on the drawing

// The caller owns the layout returned and must release it with `g_object_unref`.
PangoLayout* text_layout(cairo_t* cr, const std::string& text, double size, bool bold,
                         double wrap) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    // Glyphs placed exactly as designed: positions and metrics rounded to whole units
    // would be rounded to whole millimetres here.
    PangoContext* context = pango_layout_get_context(layout);
    pango_context_set_round_glyph_positions(context, FALSE);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    // The layout already exists when its context's options change, so it has to be told to drop
    // what it worked out under the old ones.
    pango_layout_context_changed(layout);
    PangoFontDescription* font = pango_font_description_from_string("DejaVu Sans");
    // An absolute size is in the context's own units, not in points scaled by a screen resolution:
    // 3.5 gives letters of 3.5 mm, passed as 3.5 × 1024 = 3584.
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    if (bold) pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    // With `wrap` at 0 or below the width stays unset, and lines break only where the text itself
    // has a newline.
    if (wrap > 0) pango_layout_set_width(layout, static_cast<int>(wrap * PANGO_SCALE));
    pango_layout_set_text(layout, text.c_str(), -1);
    return layout;
}

TextSize layout_size(PangoLayout* layout) {
    int width, height;
    pango_layout_get_size(layout, &width, &height);
    return {double(width) / PANGO_SCALE, double(height) / PANGO_SCALE};
}

void line(cairo_t* cr, PlanPoint from, PlanPoint to) {
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, to.x, to.y);
}

void stroke(cairo_t* cr, double width, std::initializer_list<double> dashes = {}) {
    cairo_set_line_width(cr, width);
    // An empty list passes a count of 0, which cairo takes as a solid line. The pattern is cleared
    // again below, so dashes never carry over into a later stroke.
    cairo_set_dash(cr, dashes.begin(), static_cast<int>(dashes.size()), 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

// A letter beyond the cut line's corner: its middle `dx`, `dy` letter sizes away, so
// that the letters of D and E stand above the spar's line, clear of it.
void corner_letter(cairo_t* cr, const char* letter, PlanPoint cut, double dx, double dy) {
    const TextSize size = measure_text(cr, letter, LETTER, true);
    // With `dx` at -1 the half widths cancel and the letter's right edge lands 1.5 mm left of the
    // corner; at 1 its left edge lands 1.5 mm right of it, and at 0 it is centred. `dy` works the
    // same way with a gap of 0.5 mm.
    const double x = cut.x + dx * (size.width / 2 + 1.5) - size.width / 2;
    const double y = cut.y + dy * (size.height / 2 + 0.5) - size.height / 2;
    draw_text(cr, x, y, letter, LETTER, true);
}

// A point on the spine: a short bar across it and a label to its right.
void spine_mark(cairo_t* cr, PlanPoint at, const std::string& label) {
    line(cr, {at.x - 3, at.y}, {at.x + 3, at.y});
    circle(cr, at, 1);
    stroke(cr, LINE);
    draw_text(cr, at.x + 4, at.y - LABEL * 0.6, label, LABEL);
}

} // namespace

cairo_status_t finish_plan(cairo_t* cr) {
    // Destroying the context drops its hold on the surface, so a reference of our own keeps the
    // surface there to be finished and asked for its status.
    cairo_surface_t* surface = cairo_surface_reference(cairo_get_target(cr));
    cairo_destroy(cr);
    // Finishing pushes out what cairo still holds, so the status is read only afterwards, when it
    // covers those last writes too.
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface); // the reference taken here
    cairo_surface_destroy(surface); // the writer's own
    return status;
}

void cross(cairo_t* cr, PlanPoint at, double arm) {
    line(cr, {at.x - arm, at.y}, {at.x + arm, at.y});
    line(cr, {at.x, at.y - arm}, {at.x, at.y + arm});
}

void rectangle(cairo_t* cr, const PlanBox& box) {
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
}

void circle(cairo_t* cr, PlanPoint at, double radius) {
    // Without a new sub-path cairo would join the current point to the start of the arc, as in
    // `spine_mark`, where a bar comes just before the circle.
    cairo_new_sub_path(cr);
    cairo_arc(cr, at.x, at.y, radius, 0, 2 * M_PI);
}

void outline(cairo_t* cr, const std::array<PlanPoint, 4>& corners) {
    cairo_move_to(cr, corners[0].x, corners[0].y);
    for (size_t i = 1; i < corners.size(); ++i) cairo_line_to(cr, corners[i].x, corners[i].y);
    cairo_close_path(cr);
}

TextSize measure_text(cairo_t* cr, const std::string& text, double size, bool bold, double wrap) {
    PangoLayout* layout = text_layout(cr, text, size, bold, wrap);
    const TextSize measured = layout_size(layout);
    g_object_unref(layout);
    return measured;
}

// `x` is the text's left edge, middle or right edge according to `align`, and `y` is its top:
// centred text 20 mm wide starts at `x` - 10. The source colour is left black.
TextSize draw_text(cairo_t* cr, double x, double y, const std::string& text, double size,
                   bool bold, TextAlign align, double wrap) {
    PangoLayout* layout = text_layout(cr, text, size, bold, wrap);
    const TextSize measured = layout_size(layout);
    const double shift = align == TextAlign::Left     ? 0
                         : align == TextAlign::Centre ? measured.width / 2
                                                      : measured.width;
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_move_to(cr, x - shift, y);
    pango_cairo_show_layout(cr, layout);
    // Drops the current point left by the text, so that it can't become part of the next path.
    cairo_new_path(cr);
    g_object_unref(layout);
    return measured;
}

void draw_kite(cairo_t* cr, const PlanShape& s, const PlanFigures& figures) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_set_miter_limit(cr, 10);
    // With no hem there is no separate cut line to draw, only the finished edge.
    if (s.hem > 0) {
        outline(cr, s.cut);
        stroke(cr, LINE, {4, 2});
    }
    // Round corners on the finished edge: each corner's line ends half a line's width
    // beyond the corner itself, whatever its angle.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    outline(cr, s.edge);
    stroke(cr, LINE);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    line(cr, s.a, s.c);
    line(cr, s.d, s.e);
    stroke(cr, CENTRE_LINE, {8, 1.5, 1, 1.5});

    circle(cr, s.b, 1.5);
    stroke(cr, LINE);
    draw_text(cr, s.b.x + 2.5, s.b.y - LETTER - 2, "B", LETTER, true);
    corner_letter(cr, "A", s.cut[0], 0, -1);
    corner_letter(cr, "D", s.cut[1], -1, -1);
    corner_letter(cr, "C", s.cut[2], 0, 1);
    corner_letter(cr, "E", s.cut[3], 1, -1);

    const PlanPoint port = s.port_centre;
    circle(cr, port, s.port_radius);
    stroke(cr, LINE);
    // The arms stay within half the port's radius: a radius of 4 gives arms of 2 mm, a radius of
    // 10 gives the full 3 mm.
    cross(cr, port, std::min(3.0, s.port_radius / 2));
    stroke(cr, CENTRE_LINE);
    draw_text(cr, port.x + s.port_radius + 2, port.y - LABEL * 0.6, figures.port_label, LABEL);

    spine_mark(cr, s.upper_bridle, figures.upper_bridle_label);
    spine_mark(cr, s.lower_bridle, figures.lower_bridle_label);
}

void draw_calibration_bars(cairo_t* cr, double x, double y) {
    struct Bar {
        double length;
        const char* label;
    };
    // Four inches are 4 × 25.4 = 101.6 mm, so the second bar runs 1.6 mm past the first.
    constexpr Bar BARS[] = {{100, "100 mm"}, {101.6, "4 in"}};
    for (const Bar& bar : BARS) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_rectangle(cr, x, y, bar.length, 3);
        cairo_fill(cr);
        draw_text(cr, x + bar.length + 2, y - 0.5, bar.label, 3);
        y += 7;
    }
}

PlanBox upright_bar(double sheet_height) {
    // The foot lies 18 mm below the frame's bottom margin line. That is level with the foot of the
    // lower calibration bar on a PDF page, which starts 8 mm below that line: 8 + 7 + 3 = 18.
    return {PLAN_MARGIN_SIDE - 3, sheet_height - PLAN_MARGIN_BOTTOM + 18 - 100, 2, 100};
}

void draw_upright_bar(cairo_t* cr, double sheet_height) {
    const PlanBox bar = upright_bar(sheet_height);
    cairo_set_source_rgb(cr, 0, 0, 0);
    rectangle(cr, bar);
    cairo_fill(cr);
    cairo_save(cr);
    // After the quarter turn the text reads upwards, centred on the bar's middle, and its height
    // runs right from the paper's edge towards the bar. The save and restore keep the turn from
    // reaching later drawing.
    cairo_translate(cr, PLAN_PAPER_EDGE + 0.5, bar.y + bar.height / 2);
    cairo_rotate(cr, -M_PI / 2);
    draw_text(cr, 0, 0, "100 mm", 2.5, false, TextAlign::Centre);
    cairo_restore(cr);
}
