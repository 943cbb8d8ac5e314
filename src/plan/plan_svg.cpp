// The plan's SVGs, written as text from the kite's sheet: the one sheet, each kind of
// line in a group of its own, named (id and inkscape:label) for a cutting machine or a
// vector editor to pick, and the text as text; the tiles and the map of the pages for
// the page's plan.
#include <algorithm>
#include <cstdio>

#include "plan/plan_document.h"
#include "plan/plan_sheet.h"
#include "plan/plan_text.h"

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
constexpr SvgGroup DASHED_CUT{
    "cut", "cut line", R"(fill="none" stroke="#e00000" stroke-width="0.3" stroke-dasharray="4 2")"};
constexpr SvgGroup CROSSES{"alignment-crosses", "alignment crosses",
                           R"(fill="none" stroke="#000000" stroke-width="0.2")"};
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

// A label of one line from its top left corner.
std::string svg_label(PlanPoint at, const std::string& text, double size, bool bold = false) {
    const TextSize measured = text_size(text, size, bold);
    return svg_text({at, text, size, bold, measured.width, measured.height, measured.baseline},
                    {0, 0});
}

// The start of an SVG of this size in millimetres, its title and description.
std::string svg_head(double width, double height, const std::string& title, const std::string& desc) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" "
           "xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\" version=\"1.1\" "
           "width=\"" + mm(width) + "mm\" height=\"" + mm(height) + "mm\" "
           "viewBox=\"0 0 " + mm(width) + " " + mm(height) + "\">\n"
           "<title>" + escaped(title) + "</title>\n"
           "<desc>" + escaped(desc) + "</desc>\n";
}

// The kite's lines and labels in their groups, moved by `at`; the cut line dashed or not.
std::string kite_groups(const KiteSheet& kite, PlanPoint at, bool dashed_cut) {
    std::string out = open_group(dashed_cut ? DASHED_CUT : CUT) + svg_lines(kite, at, {SheetLine::Cut}) + "</g>\n";
    out += open_group(EDGE) + svg_lines(kite, at, {SheetLine::Edge}) + "</g>\n";
    out += open_group(MARKS) +
           svg_lines(kite, at, {SheetLine::Centre, SheetLine::Mark, SheetLine::Fine}) + "</g>\n";
    out += open_group(TEXT);
    for (const SheetText& t : kite.texts) out += svg_text(t, at);
    return out + "</g>\n";
}

// A box, with these attributes.
std::string svg_box(const PlanBox& box, const std::string& attributes) {
    return "<rect x=\"" + mm(box.x) + "\" y=\"" + mm(box.y) + "\" width=\"" + mm(box.width) +
           "\" height=\"" + mm(box.height) + "\"" + attributes + "/>\n";
}

// The group whose look a line of this kind takes on a tile.
const SvgGroup& tile_group(SheetLine kind) {
    switch (kind) {
    case SheetLine::Cut: return DASHED_CUT;
    case SheetLine::Edge: return EDGE;
    case SheetLine::Align: return CROSSES;
    default: return MARKS;
    }
}

// A page's margins: each line in the look of its kind's group, the solid boxes, the text
// turned as described.
std::string svg_margins(const PageMargins& margins) {
    std::string out;
    for (const SheetPath& path : margins.paths) {
        KiteSheet one{{path}, {}, {}};
        out += std::string("<g ") + tile_group(path.kind).style + ">" +
               svg_lines(one, {0, 0}, {path.kind}) + "</g>\n";
    }
    for (const PlanBox& box : margins.solids) out += svg_box(box, "");
    for (const PageText& t : margins.texts) {
        if (t.turns == 0) {
            out += svg_text(t.text, t.pivot);
            continue;
        }
        out += "<g transform=\"translate(" + mm(t.pivot.x) + " " + mm(t.pivot.y) + ") rotate(" +
               std::to_string(90 * t.turns) + ")\">" + svg_text(t.text, {0, 0}) + "</g>\n";
    }
    return out;
}

// The title at the top, and under the kite the 100 mm and 4 in bars with their labels.
std::string title_and_bars(const PlanDocument& plan, const SvgSheet& sheet) {
    PageMargins bars;
    add_calibration_bars(bars, 5, sheet.height - SVG_BARS + 3);
    return svg_label({5, 5}, plan.figures.title + " at full size", 4, true) + svg_margins(bars);
}

} // namespace

SvgSheet svg_sheet(const PlanShape& shape) {
    const PlanBox cloth = cloth_box(shape);
    const double width = std::max(SVG_LEAST_WIDTH, cloth.width + 2 * SVG_MARGIN);
    // The cloth centred across the sheet, under the title.
    return {width, SVG_TITLE + cloth.height + 2 * SVG_MARGIN + SVG_BARS,
            {width / 2 - (cloth.x + cloth.width / 2), SVG_TITLE + SVG_MARGIN - cloth.y}};
}

std::string plan_svg(const PlanDocument& plan, const SvgSheet& sheet) {
    const PlanPoint a = sheet.a;
    const PlanBox whole{-a.x, -a.y, sheet.width, sheet.height};
    const PlanBox room{-a.x, SVG_TITLE - a.y, sheet.width, sheet.height - SVG_TITLE - SVG_BARS};
    const KiteSheet kite = kite_sheet(plan.shape, plan.figures, whole, room);
    return svg_head(sheet.width, sheet.height, plan.figures.title + " at full size", plan.made) +
           kite_groups(kite, a, false) + open_group(TITLE) + title_and_bars(plan, sheet) +
           "</g>\n</svg>\n";
}

std::string tile_svg(const PlanDocument& plan, long long row, long long column) {
    const PlanTiling& t = plan.tiling;
    const TileSheet tile = tile_sheet(plan, row, column);
    const std::string page = std::to_string(tile_page(t, row, column));
    std::string out = svg_head(t.sheet_width, t.sheet_height, tile_heading(t, row, column),
                               plan.made);
    out += "<clipPath id=\"frame-" + page + "\">" + svg_box(t.frame, "") + "</clipPath>\n";
    out += "<g clip-path=\"url(#frame-" + page + ")\">\n";
    const std::string grey = std::to_string(static_cast<int>(PLAN_BAND_GREY * 255 + 0.5));
    for (const PlanBox& band : tile.bands) {
        out += svg_box({band.x + tile.shift.x, band.y + tile.shift.y, band.width, band.height},
                       " fill=\"rgb(" + grey + "," + grey + "," + grey + ")\"");
    }
    out += kite_groups(tile.kite, tile.shift, true);
    out += open_group(CROSSES) + svg_lines(tile.crosses, tile.shift, {SheetLine::Align}) + "</g>\n";
    out += "</g>\n" + svg_box(t.frame, R"( fill="none" stroke="#808080" stroke-width="0.15")");
    return out + open_group(TITLE) + svg_margins(tile.margins) + "</g>\n</svg>\n";
}

std::string pages_map_svg(const PlanDocument& plan) {
    const PlanTiling& t = plan.tiling;
    const PlanBox grid = tiles_box(t);
    // Drawn in the kite's millimetres; the map is as large as its place makes it. Text
    // stands on its baseline, about a third of its height under its middle.
    const double line = std::max(grid.width, grid.height) / 300;
    const double letter = std::max(grid.width, grid.height) / 40;
    const double number = std::min(t.frame.width, t.frame.height) / 4;
    const double small = std::min(number / 2, t.frame.width / 14);
    auto text = [](PlanPoint at, double size, const std::string& shown, bool bold) {
        return "<text x=\"" + mm(at.x) + "\" y=\"" + mm(at.y) + "\" font-size=\"" + mm(size) +
               "\"" + (bold ? " font-weight=\"bold\"" : "") + ">" + escaped(shown) + "</text>\n";
    };
    const double room = 1.5 * letter; // around the grid, for the letters beside its edges
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" +
                      mm(grid.x - room) + " " + mm(grid.y - room) + " " +
                      mm(grid.width + 2 * room) + " " + mm(grid.height + 2 * room) +
                      "\" font-family=\"DejaVu Sans\" text-anchor=\"middle\">\n";
    for (long long row = 0; row < t.rows; ++row) {
        for (long long column = 0; column < t.columns; ++column) {
            const PlanBox tile = tile_frame_on_kite(t, row, column);
            const int page = tile_page(t, row, column);
            const PlanPoint middle{tile.x + tile.width / 2, tile.y + tile.height / 2};
            out += svg_box(tile, std::string(" fill=\"") + (page == 0 ? "#f0f0f0" : "none") +
                                     "\" stroke=\"#737373\" stroke-width=\"" + mm(line) + "\"");
            if (page == 0) {
                out += text({middle.x, middle.y + small / 3}, small, "left out", false);
                continue;
            }
            out += text(middle, number, std::to_string(page), true);
            out += text({middle.x, middle.y + small * 1.3}, small, tile_place(row, column), false);
        }
    }
    const PlanShape& k = plan.shape;
    out += "<path d=\"M " + mm(k.edge[0].x) + " " + mm(k.edge[0].y);
    for (int i = 1; i < 4; ++i) out += " L " + mm(k.edge[i].x) + " " + mm(k.edge[i].y);
    out += " Z\" fill=\"none\" stroke=\"#000000\" stroke-width=\"" + mm(2 * line) + "\"/>\n";
    for (const MapLetter& l : map_letters(k)) {
        const PlanPoint at{l.corner.x + l.out_x * letter, l.corner.y + (l.out_y + 1.0 / 3) * letter};
        out += text(at, letter, l.name, true);
    }
    return out + "</svg>\n";
}

namespace {

// The rows of a table of figures: the label, the value in bold, the other system's.
std::string figure_rows_html(const std::vector<PlanFigure>& rows) {
    std::string out;
    for (const PlanFigure& row : rows) {
        out += "<tr><td>" + escaped(row.label) + "</td><th>" + escaped(row.value) +
               "</th><td>" + escaped(row.other) + "</td></tr>\n";
    }
    return out;
}

} // namespace

std::string cover_html(const PlanDocument& plan) {
    const PlanFigures& f = plan.figures;
    std::string out = "<h2>" + escaped(plan_pdf_title(plan)) + "</h2>\n<p>" +
                      escaped(plan_pages_text(plan)) + "</p>\n<table>\n" +
                      figure_rows_html(f.dimensions) +
                      "<tr><th colspan=\"3\">Cutting list</th></tr>\n" +
                      figure_rows_html(f.cutting) + "</table>\n<p class=\"notice\">" +
                      escaped(f.notice) + "</p>\n";
    for (const PlanInstruction& step : plan_instructions(plan)) {
        out += "<h3>" + escaped(step.heading) + "</h3>\n<p>" + escaped(step.body) + "</p>\n";
    }
    return out + "<div class=\"map\">" + pages_map_svg(plan) + "</div>\n<p class=\"made\">" +
           escaped(plan.made) + "</p>\n";
}
