/*
 * Turns the descriptions of sheets, margins and texts into cairo paths, strokes and Pango layouts.
 * Lines go through stroke_paths and set_line_style, and text, whether drawn, measured or tested
 * for its font, goes through text_layout, so that a measured size is the size drawn. The shape
 * helpers only add to the current path, and the caller strokes or fills it. Colour, line width and
 * dashes stay set on the context after a call.
 */
#include "plan/pdf/plan_draw.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace {

// Hands over a new layout that the caller must release with g_object_unref.
PangoLayout* text_layout(cairo_t* cr, const std::string& text, double size, bool bold) {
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
    // The layout was made before its context's options changed, so it must be told to drop what it
    // worked out under the old ones.
    pango_layout_context_changed(layout);
    PangoFontDescription* font = pango_font_description_from_string("DejaVu Sans");
    // An absolute size is in the context's units, here millimetres, and not in points that a
    // resolution would scale. Pango counts in 1/PANGO_SCALE of a unit, which is 1/1024: a size of
    // 3.5 is passed as 3584.
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    if (bold) pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_text(layout, text.c_str(), -1);
    return layout;
}

TextSize layout_size(PangoLayout* layout) {
    int width, height;
    pango_layout_get_size(layout, &width, &height);
    return {double(width) / PANGO_SCALE, double(height) / PANGO_SCALE,
            double(pango_layout_get_baseline(layout)) / PANGO_SCALE};
}

// Whether Pango sets this layout's first character in the family and weight asked for;
// `found` names the font it sets it in ("Nimbus Sans Bold").
bool set_as_asked(PangoLayout* layout, std::string& found) {
    PangoLayoutIter* at = pango_layout_get_iter(layout);
    PangoLayoutRun* run = pango_layout_iter_get_run_readonly(at);
    bool as_asked = false;
    found = "no font";
    if (run != nullptr) {
        const PangoFontDescription* asked = pango_layout_get_font_description(layout);
        // This description is a new one and is freed below, while `asked` still belongs to the
        // layout. The family name points into it, so `found` takes its copy before the free.
        PangoFontDescription* font = pango_font_describe(run->item->analysis.font);
        const char* family = pango_font_description_get_family(font);
        as_asked = family != nullptr &&
                   std::string(family) == pango_font_description_get_family(asked) &&
                   pango_font_description_get_weight(font) ==
                       pango_font_description_get_weight(asked);
        found = std::string(family != nullptr ? family : "a font of no name") +
                (pango_font_description_get_weight(font) >= PANGO_WEIGHT_BOLD ? " Bold" : "");
        pango_font_description_free(font);
    }
    pango_layout_iter_free(at);
    return as_asked;
}

} // namespace

bool plan_fonts_found(cairo_t* cr, std::string& error) {
    for (const bool bold : {false, true}) {
        PangoLayout* layout = text_layout(cr, "A", 10, bold);
        std::string found;
        const bool as_asked = set_as_asked(layout, found);
        g_object_unref(layout);
        if (!as_asked) {
            error = std::string("the plan's font ") + (bold ? "DejaVu Sans Bold" : "DejaVu Sans") +
                    " is missing: Pango would set its text in \"" + found +
                    "\" (install fonts-dejavu-core)";
            return false;
        }
    }
    return true;
}

cairo_status_t finish_plan(cairo_t* cr) {
    // cairo_get_target only lends the surface, so a reference is taken to keep it past the end of
    // the context. The status is read after the finish because finishing still writes, and those
    // writes can fail too. The caller must use neither the context nor the surface afterwards.
    cairo_surface_t* surface = cairo_surface_reference(cairo_get_target(cr));
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface); // the reference taken here
    cairo_surface_destroy(surface); // the writer's own
    return status;
}

void rectangle(cairo_t* cr, const PlanBox& box) {
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
}

void circle(cairo_t* cr, PlanPoint at, double radius) {
    // Without a new subpath the arc would be joined by a straight line to the point where the path
    // last ended.
    cairo_new_sub_path(cr);
    cairo_arc(cr, at.x, at.y, radius, 0, 2 * M_PI);
}

void outline(cairo_t* cr, const std::array<PlanPoint, 4>& corners) {
    cairo_move_to(cr, corners[0].x, corners[0].y);
    for (size_t i = 1; i < corners.size(); ++i) cairo_line_to(cr, corners[i].x, corners[i].y);
    cairo_close_path(cr);
}

TextSize measure_text(cairo_t* cr, const std::string& text, double size, bool bold) {
    PangoLayout* layout = text_layout(cr, text, size, bold);
    const TextSize measured = layout_size(layout);
    g_object_unref(layout);
    return measured;
}

void draw_text(cairo_t* cr, const SheetText& text) {
    PangoLayout* layout = text_layout(cr, text.text, text.size, text.bold);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_move_to(cr, text.at.x, text.at.y);
    pango_cairo_show_layout(cr, layout);
    // Clears the point set by the move above, so that it does not stay in the next shape's path. A
    // path begun before a text is lost here too, so it must be stroked or filled first.
    cairo_new_path(cr);
    g_object_unref(layout);
}

void set_line_style(cairo_t* cr, SheetLine kind, double dash_offset) {
    const LineStyle style = line_style(kind);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, style.width);
    cairo_set_dash(cr, style.dashes.data(), static_cast<int>(style.dashes.size()), dash_offset);
    // Round corners (the finished edge's): each corner's line ends half a line's width
    // beyond the corner itself, whatever its angle.
    cairo_set_line_join(cr, style.round_joins ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
    // A mitred corner sharper than about 11 degrees is cut off flat instead of running out to a
    // long point.
    cairo_set_miter_limit(cr, 10);
}

namespace {

// Each path stroked as its kind is drawn, through all its points; those of one kind and
// dash offset in a row in one stroke, as each stroke is an operation of its own for the
// PDF to weigh and write (each subpath starts its dashes afresh, as it would alone).
void stroke_paths(cairo_t* cr, const std::vector<SheetPath>& paths) {
    for (size_t i = 0; i < paths.size(); ++i) {
        const SheetPath& path = paths[i];
        // Each path must have at least one point, as the first is read unchecked.
        cairo_move_to(cr, path.points[0].x, path.points[0].y);
        for (size_t k = 1; k < path.points.size(); ++k) cairo_line_to(cr, path.points[k].x, path.points[k].y);
        if (path.closed) cairo_close_path(cr);
        // Looks one path ahead: with kinds X, X, Y and equal offsets, the first path only adds its
        // lines, the second strokes both and the third strokes alone. The last path has no
        // follower, so nothing is left unstroked.
        const bool alike = i + 1 < paths.size() && paths[i + 1].kind == path.kind &&
                           paths[i + 1].dash_offset == path.dash_offset;
        if (alike) continue;
        set_line_style(cr, path.kind, path.dash_offset);
        cairo_stroke(cr);
    }
}

} // namespace

void draw_sheet(cairo_t* cr, const KiteSheet& sheet) {
    stroke_paths(cr, sheet.paths);
    for (size_t i = 0; i < sheet.circles.size(); ++i) {
        const SheetCircle& c = sheet.circles[i];
        circle(cr, c.centre, c.radius);
        if (i + 1 < sheet.circles.size() && sheet.circles[i + 1].kind == c.kind) continue;
        set_line_style(cr, c.kind);
        cairo_stroke(cr);
    }
    // Dashes outlast the stroke they were set for; without this a line drawn next by a caller that
    // sets only its width would be dashed.
    cairo_set_dash(cr, nullptr, 0, 0);
    for (const SheetText& t : sheet.texts) draw_text(cr, t);
}

void draw_margins(cairo_t* cr, const PageMargins& margins) {
    stroke_paths(cr, margins.paths);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (const PlanBox& box : margins.solids) {
        rectangle(cr, box);
        cairo_fill(cr);
    }
    for (const PageText& t : margins.texts) {
        cairo_save(cr);
        cairo_translate(cr, t.pivot.x, t.pivot.y);
        // Quarter turns about the pivot, clockwise when positive, as y runs down the page. The
        // text's own position is then measured from the pivot along the turned axes: with one
        // turn, (10, 0) lands 10 mm below the pivot.
        cairo_rotate(cr, t.turns * M_PI / 2);
        draw_text(cr, t.text);
        cairo_restore(cr);
    }
}
