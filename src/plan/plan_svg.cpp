// The one-sheet SVG, written as text from the kite's sheet: each kind of line in a group
// of its own, named (id and inkscape:label) for a cutting machine or a vector editor to
// pick, and the text as text. cairo cannot name its groups, so it only measures here.
#include <algorithm>
#include <cstdio>

#include "plan/plan_draw.h"
#include "plan/plan_sheet.h"
#include "plan/plan_writers.h"

namespace {

// Around the cut line: the corner letters' room and a margin; under it, the bars.
constexpr double SVG_MARGIN = PLAN_LETTER_ROOM + 5;
constexpr double SVG_TITLE = 10;
constexpr double SVG_BARS = 20;
constexpr double SVG_LEAST_WIDTH = 130; // the 4 in bar and its label

// The groups, in the order they are written, and the kinds of line each holds.
struct SvgGroup {
    const char* id;
    const char* label;
    const char* style; // the group's presentation attributes
};
constexpr SvgGroup CUT{"cut", "cut line", R"(fill="none" stroke="#e00000" stroke-width="0.3")"};
constexpr SvgGroup EDGE{"finished-edge", "finished edge",
                        R"(fill="none" stroke="#000000" stroke-width="0.3" stroke-linejoin="round")"};
constexpr SvgGroup MARKS{"marks", "marks: spine, spar, port, bridle points, grain",
                         R"(fill="none" stroke="#1f5fbf" stroke-width="0.3")"};
constexpr SvgGroup TEXT{"text", "text", R"(fill="#000000" font-family="DejaVu Sans")"};
constexpr SvgGroup TITLE{"title-and-bars", "title and bars",
                         R"(fill="#000000" font-family="DejaVu Sans")"};

// A coordinate to 1/1000 mm.
std::string mm(double value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.3f", value);
    std::string shown = text;
    while (shown.back() == '0') shown.pop_back();
    if (shown.back() == '.') shown.pop_back();
    return shown == "-0" ? "0" : shown;
}

std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '"') out += "&quot;";
        else out += c;
    }
    return out;
}

std::string open_group(const SvgGroup& g) {
    return std::string("<g id=\"") + g.id + "\" inkscape:label=\"" + g.label +
           "\" inkscape:groupmode=\"layer\" " + g.style + ">\n";
}

// A line's own attributes within its group: its width and dashes, where they differ
// from the group's. The cut line is never dashed here: a machine cuts it whole.
std::string line_attributes(SheetLine kind) {
    if (kind == SheetLine::Cut || kind == SheetLine::Edge) return "";
    const LineStyle style = line_style(kind);
    std::string out = " stroke-width=\"" + mm(style.width) + "\"";
    if (style.dashes.empty()) return out;
    out += " stroke-dasharray=\"";
    for (size_t i = 0; i < style.dashes.size(); ++i) out += (i ? " " : "") + mm(style.dashes[i]);
    return out + "\"";
}

// The paths and circles of these kinds, moved by `at`.
std::string svg_lines(const KiteSheet& sheet, PlanPoint at, std::initializer_list<SheetLine> kinds) {
    auto wanted = [&](SheetLine kind) { return std::find(kinds.begin(), kinds.end(), kind) != kinds.end(); };
    std::string out;
    for (const SheetPath& path : sheet.paths) {
        if (!wanted(path.kind)) continue;
        out += "<path d=\"";
        for (size_t i = 0; i < path.points.size(); ++i) {
            out += (i == 0 ? "M " : " L ") + mm(path.points[i].x + at.x) + " " +
                   mm(path.points[i].y + at.y);
        }
        out += std::string(path.closed ? " Z" : "") + "\"" + line_attributes(path.kind) + "/>\n";
    }
    for (const SheetCircle& c : sheet.circles) {
        if (!wanted(c.kind)) continue;
        out += "<circle cx=\"" + mm(c.centre.x + at.x) + "\" cy=\"" + mm(c.centre.y + at.y) +
               "\" r=\"" + mm(c.radius) + "\"" + line_attributes(c.kind) + "/>\n";
    }
    return out;
}

// A label as SVG text, a line of text to a tspan, each at its baseline.
std::string svg_text(const SheetText& t, PlanPoint at) {
    const size_t lines = 1 + static_cast<size_t>(std::count(t.text.begin(), t.text.end(), '\n'));
    const double line_height = t.height / static_cast<double>(lines);
    std::string out = "<text font-size=\"" + mm(t.size) + "\"" +
                      (t.bold ? " font-weight=\"bold\"" : "") + ">";
    size_t start = 0;
    for (size_t line = 0; line < lines; ++line) {
        const size_t end = std::min(t.text.find('\n', start), t.text.size());
        out += "<tspan x=\"" + mm(t.at.x + at.x) + "\" y=\"" +
               mm(t.at.y + at.y + t.baseline + line_height * static_cast<double>(line)) + "\">" +
               escaped(t.text.substr(start, end - start)) + "</tspan>";
        start = end + 1;
    }
    return out + "</text>\n";
}

// The title at the top, and under the kite the 100 mm and 4 in bars with their labels.
std::string title_and_bars(cairo_t* cr, const PlanDocument& plan, const SvgSheet& sheet) {
    const std::string title = plan.figures.title + " at full size";
    const TextSize size = measure_text(cr, title, 4, true);
    std::string out = svg_text({{5, 5}, title, 4, true, size.width, size.height, size.baseline}, {0, 0});
    double y = sheet.height - SVG_BARS + 3;
    for (const auto& [length, label] : {std::pair{100.0, "100 mm"}, std::pair{101.6, "4 in"}}) {
        out += "<rect x=\"5\" y=\"" + mm(y) + "\" width=\"" + mm(length) + "\" height=\"3\"/>\n";
        const TextSize bar = measure_text(cr, label, 3);
        out += svg_text({{5 + length + 2, y - 0.5}, label, 3, false, bar.width, bar.height,
                         bar.baseline}, {0, 0});
        y += 7;
    }
    return out;
}

} // namespace

SvgSheet svg_sheet(const PlanShape& shape) {
    const PlanBox cloth = cloth_box(shape);
    const double width = std::max(SVG_LEAST_WIDTH, cloth.width + 2 * SVG_MARGIN);
    // The cloth centred across the sheet, under the title.
    return {width, SVG_TITLE + cloth.height + 2 * SVG_MARGIN + SVG_BARS,
            {width / 2 - (cloth.x + cloth.width / 2), SVG_TITLE + SVG_MARGIN - cloth.y}};
}

bool write_plan_svg(const PlanDocument& plan, const SvgSheet& sheet, std::string& bytes,
                    std::string& error) {
    // Text is measured as the PDF measures it, on a surface that draws nothing.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(surface);
    const PlanPoint a = sheet.a;
    const PlanBox whole{-a.x, -a.y, sheet.width, sheet.height};
    const PlanBox room{-a.x, SVG_TITLE - a.y, sheet.width, sheet.height - SVG_TITLE - SVG_BARS};
    const KiteSheet kite = kite_sheet(cr, plan.shape, plan.figures, whole, room);
    std::string& out = bytes;
    out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          "<svg xmlns=\"http://www.w3.org/2000/svg\" "
          "xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\" version=\"1.1\" "
          "width=\"" + mm(sheet.width) + "mm\" height=\"" + mm(sheet.height) + "mm\" "
          "viewBox=\"0 0 " + mm(sheet.width) + " " + mm(sheet.height) + "\">\n"
          "<title>" + escaped(plan.figures.title) + " at full size</title>\n"
          "<desc>" + escaped(plan.made) + "</desc>\n";
    out += open_group(CUT) + svg_lines(kite, a, {SheetLine::Cut}) + "</g>\n";
    out += open_group(EDGE) + svg_lines(kite, a, {SheetLine::Edge}) + "</g>\n";
    out += open_group(MARKS) +
           svg_lines(kite, a, {SheetLine::Centre, SheetLine::Mark, SheetLine::Fine}) + "</g>\n";
    out += open_group(TEXT);
    for (const SheetText& t : kite.texts) out += svg_text(t, a);
    out += "</g>\n" + open_group(TITLE) + title_and_bars(cr, plan, sheet) + "</g>\n</svg>\n";
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) error = cairo_status_to_string(status);
    return status == CAIRO_STATUS_SUCCESS;
}
