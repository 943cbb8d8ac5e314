// The plan's SVGs, written as text from the kite's sheet: the one sheet, each kind of
// line in a group of its own, named (id and inkscape:label) for a cutting machine or a
// vector editor to pick, and the text as text; the tiles and the map of the pages for
// the page's plan.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "plan/model/plan_kit_pages.h"
#include "plan/writers/plan_svg.h"
#include "plan/writers/svg_parts.h"

namespace {

// The groups of lines, each in its colour and its kind's style (line_style); the cut
// line dashed only on a tile, since a machine cuts it whole.
struct SvgGroup {
    const char* id;
    const char* label;
    const char* colour;
    SheetLine kind;
    bool dashed;
};
constexpr SvgGroup CUT{"cut", "cut line", "#e00000", SheetLine::Cut, false};
constexpr SvgGroup DASHED_CUT{"cut", "cut line", "#e00000", SheetLine::Cut, true};
constexpr SvgGroup EDGE{"finished-edge", "finished edge", "#000000", SheetLine::Edge, false};
constexpr SvgGroup MARKS{"marks", "marks: spine, spar, port, bridle points, grain", "#1f5fbf",
                         SheetLine::Mark, false};
constexpr SvgGroup CROSSES{"alignment-crosses", "alignment crosses", "#000000", SheetLine::Align,
                           false};
// The pattern pieces' groups: the layer, its cut lines (for cutting, as the sail's) and
// its finished edges.
constexpr SvgGroup PIECES_CUT{"patches-cut", "cut", "#e00000", SheetLine::Cut, false};
constexpr SvgGroup PIECES_EDGE{"patches-edge", "finished edge", "#000000", SheetLine::Edge, false};
constexpr SvgGroup PIECES_LEADERS{"patches-leaders", "leaders", "#1f5fbf", SheetLine::Fine, false};
// The groups of text, by id and label.
struct SvgTextGroup {
    const char* id;
    const char* label;
};
constexpr SvgTextGroup TEXT{"text", "text"};
constexpr SvgTextGroup TITLE{"title-and-bars", "title and bars"};
constexpr SvgTextGroup PIECES_TEXT{"patches-names", "names"};

// A line's width, and its dashes when it is dashed.
std::string stroke_attributes(const LineStyle& style, bool dashed) {
    std::string out = " stroke-width=\"" + mm(style.width) + "\"";
    if (!dashed || style.dashes.empty()) return out;
    out += " stroke-dasharray=\"";
    for (size_t i = 0; i < style.dashes.size(); ++i) out += (i ? " " : "") + mm(style.dashes[i]);
    return out + "\"";
}

// A group's presentation attributes.
std::string group_style(const SvgGroup& g) {
    const LineStyle style = line_style(g.kind);
    return std::string("fill=\"none\" stroke=\"") + g.colour + "\"" +
           stroke_attributes(style, g.dashed) +
           (style.round_joins ? " stroke-linejoin=\"round\"" : "");
}

std::string open_group(const char* id, const char* label, const std::string& style) {
    return std::string("<g id=\"") + id + "\" inkscape:label=\"" + label +
           "\" inkscape:groupmode=\"layer\" " + style + ">\n";
}

std::string open_group(const SvgGroup& g) { return open_group(g.id, g.label, group_style(g)); }

std::string open_group(const SvgTextGroup& g) {
    return open_group(g.id, g.label, R"(fill="#000000" font-family="DejaVu Sans")");
}

// A line's own attributes within its group: its width and dashes, where they differ
// from the group's. The cut line is never dashed here: a machine cuts it whole.
std::string line_attributes(SheetLine kind) {
    if (kind == SheetLine::Cut || kind == SheetLine::Edge) return "";
    return stroke_attributes(line_style(kind), true);
}

// The points as path data, moved by `at`: "M x y L x y ...".
std::string path_data(const std::vector<PlanPoint>& points, PlanPoint at) {
    std::string out;
    for (size_t i = 0; i < points.size(); ++i) {
        out += (i == 0 ? "M " : " L ") + mm(points[i].x + at.x) + " " + mm(points[i].y + at.y);
    }
    return out;
}

// The point at this length along the circle from its right, turning as y grows, where
// an SVG circle and a PDF arc start.
PlanPoint on_circle(const SheetCircle& c, double length, PlanPoint at) {
    const double angle = length / c.radius;
    return {c.centre.x + at.x + c.radius * std::cos(angle), c.centre.y + at.y + c.radius * std::sin(angle)};
}

// A circle as path data: four Bézier quarters (within 0.03 % of its radius), or, dashed,
// an arc for each dash.
std::string circle_data(const SheetCircle& c, PlanPoint at) {
    const double length = 2 * M_PI * c.radius;
    const std::vector<Stretch> dashes = dash_stretches(c.kind, length, 0);
    std::string out;
    if (dashes.size() == 1 && dashes[0].to - dashes[0].from >= length) {
        const double r = c.radius, k = 0.5522847498 * r, x = c.centre.x + at.x, y = c.centre.y + at.y;
        const double quarters[4][6] = {{x + r, y + k, x + k, y + r, x, y + r}, {x - k, y + r, x - r, y + k, x - r, y},
                                       {x - r, y - k, x - k, y - r, x, y - r}, {x + k, y - r, x + r, y - k, x + r, y}};
        out = "M " + mm(x + r) + " " + mm(y);
        for (const auto& q : quarters) {
            out += " C";
            for (double v : q) out += " " + mm(v);
        }
        return out + " Z";
    }
    for (const Stretch& dash : dashes) {
        const PlanPoint from = on_circle(c, dash.from, at), to = on_circle(c, dash.to, at);
        out += std::string(out.empty() ? "" : " ") + "M " + mm(from.x) + " " + mm(from.y) + " A " +
               mm(c.radius) + " " + mm(c.radius) + " 0 " + (dash.to - dash.from > M_PI * c.radius ? "1" : "0") +
               " 1 " + mm(to.x) + " " + mm(to.y);
    }
    return out;
}

// A line written as its dashes drawn (each a run of points, solid), for a viewer that
// would draw dashes one by one (a browser's print does): the line as path data.
std::string dashes_data(const SheetPath& path, PlanPoint at) {
    if (line_style(path.kind).dashes.empty()) return path_data(path.points, at) + (path.closed ? " Z" : "");
    std::string out;
    for (const std::vector<PlanPoint>& dash : path_dashes(path)) out += (out.empty() ? "" : " ") + path_data(dash, at);
    return out;
}

// The paths and circles of these kinds, moved by `at`; with `dashes_drawn`, each dashed
// line as its dashes and each circle as a path (dashes_data, circle_data), no dashes
// left for the viewer to draw.
std::string svg_lines(const KiteSheet& sheet, PlanPoint at, std::initializer_list<SheetLine> kinds,
                      bool dashes_drawn = false) {
    auto wanted = [&](SheetLine kind) { return std::find(kinds.begin(), kinds.end(), kind) != kinds.end(); };
    // A line's width where it differs from its group's: no dashes, as they are drawn.
    auto attributes = [&](SheetLine kind) {
        return kind == SheetLine::Cut || kind == SheetLine::Edge ? "" : stroke_attributes(line_style(kind), false);
    };
    std::string out;
    for (const SheetPath& path : sheet.paths) {
        if (!wanted(path.kind)) continue;
        if (dashes_drawn) {
            out += "<path d=\"" + dashes_data(path, at) + "\"" + attributes(path.kind) + "/>\n";
            continue;
        }
        out += "<path d=\"" + path_data(path.points, at) + (path.closed ? " Z" : "") + "\"" + line_attributes(path.kind);
        // A run cut from a longer dashed line keeps the dashes it has there.
        if (path.dash_offset != 0) out += " stroke-dashoffset=\"" + mm(path.dash_offset) + "\"";
        out += "/>\n";
    }
    for (const SheetCircle& c : sheet.circles) {
        if (!wanted(c.kind)) continue;
        if (dashes_drawn) {
            out += "<path d=\"" + circle_data(c, at) + "\"" + attributes(c.kind) + "/>\n";
            continue;
        }
        out += "<circle cx=\"" + mm(c.centre.x + at.x) + "\" cy=\"" + mm(c.centre.y + at.y) +
               "\" r=\"" + mm(c.radius) + "\"" + line_attributes(c.kind) + "/>\n";
    }
    return out;
}

// The start of an SVG of this size in millimetres, its title and description, its text
// set at the font's own widths (geometricPrecision, as text_size measures it and the PDF
// sets it: a browser's print then writes a label as one run, not a glyph at a time). A
// page's sheet (`page`: a tile, a kit page) is one picture named by its title, as a
// reader is told it and as a printed PDF tags it, not a label at a time (the view's lists
// hold the plan's words).
std::string svg_head(double width, double height, const std::string& title, const std::string& desc,
                     bool page = false) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" " + std::string(page ? "role=\"img\" " : "") +
           "xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\" version=\"1.1\" "
           "text-rendering=\"geometricPrecision\" "
           "width=\"" + mm(width) + "mm\" height=\"" + mm(height) + "mm\" "
           "viewBox=\"0 0 " + mm(width) + " " + mm(height) + "\">\n"
           "<title>" + escaped(title) + "</title>\n"
           "<desc>" + escaped(desc) + "</desc>\n";
}

// The kite's lines and labels in their groups, moved by `at`; on a tile, the cut line
// dashed, and every dash written out (svg_lines' dashes_drawn).
std::string kite_groups(const KiteSheet& kite, PlanPoint at, bool tile) {
    std::string out = open_group(CUT) + svg_lines(kite, at, {SheetLine::Cut}, tile) + "</g>\n";
    out += open_group(EDGE) + svg_lines(kite, at, {SheetLine::Edge}, tile) + "</g>\n";
    out += open_group(MARKS) +
           svg_lines(kite, at, {SheetLine::Centre, SheetLine::Mark, SheetLine::Fine}, tile) + "</g>\n";
    out += open_group(TEXT);
    for (const SheetText& t : kite.texts) out += svg_text(t, at);
    return out + "</g>\n";
}

// The pattern pieces in their layer, moved by `at`: the cut lines (on a tile dashed,
// each dash written out), the finished edges, the leaders and the names, each in a
// group of its own.
std::string pieces_group(const KiteSheet& pieces, PlanPoint at, bool tile) {
    std::string out = open_group("patches", "patches", "");
    out += open_group(PIECES_CUT) + svg_lines(pieces, at, {SheetLine::Cut}, tile) + "</g>\n";
    out += open_group(PIECES_EDGE) + svg_lines(pieces, at, {SheetLine::Edge}, tile) + "</g>\n";
    out += open_group(PIECES_LEADERS) + svg_lines(pieces, at, {SheetLine::Fine}, tile) + "</g>\n";
    out += open_group(PIECES_TEXT);
    for (const SheetText& t : pieces.texts) out += svg_text(t, at);
    return out + "</g>\n</g>\n";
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
        out += std::string("<g ") + group_style(tile_group(path.kind)) + ">" +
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

} // namespace

std::string drawing_svg(const KiteSheet& drawing, const PlanBox& view) {
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" + mm(view.x) + " " +
                      mm(view.y) + " " + mm(view.width) + " " + mm(view.height) +
                      "\" font-family=\"DejaVu Sans\">\n";
    for (SheetLine kind : {SheetLine::Cut, SheetLine::Edge, SheetLine::Centre, SheetLine::Mark, SheetLine::Fine}) {
        const std::string lines = svg_lines(drawing, {0, 0}, {kind});
        if (!lines.empty()) out += "<g " + group_style(tile_group(kind)) + ">\n" + lines + "</g>\n";
    }
    for (const SheetText& t : drawing.texts) out += svg_text(t, {0, 0});
    return out + "</svg>\n";
}

std::string plan_svg(const PlanDocument& plan, const SvgSheet& sheet) {
    const OneSheet one = one_sheet(plan, sheet);
    return svg_head(sheet.width, sheet.height, one.title, plan.made) +
           kite_groups(one.kite, sheet.a, false) + pieces_group(one.pieces, sheet.a, false) +
           open_group(TITLE) +
           svg_text(one.title_text, {0, 0}) + svg_margins(one.bars) + "</g>\n</svg>\n";
}

std::string tile_svg(const PlanDocument& plan, long long row, long long column) {
    const PlanTiling& t = plan.tiling;
    const TileSheet tile = tile_sheet(plan, row, column);
    const std::string page = std::to_string(tile_page(t, row, column));
    std::string out = svg_head(t.sheet_width, t.sheet_height, tile_heading(t, row, column),
                               plan.made, true);
    out += "<clipPath id=\"frame-" + page + "\">" + svg_box(t.frame, "") + "</clipPath>\n";
    out += "<g clip-path=\"url(#frame-" + page + ")\">\n";
    const std::string grey = std::to_string(static_cast<int>(PLAN_BAND_GREY * 255 + 0.5));
    for (const PlanBox& band : tile.bands) {
        out += svg_box({band.x + tile.shift.x, band.y + tile.shift.y, band.width, band.height},
                       " fill=\"rgb(" + grey + "," + grey + "," + grey + ")\"");
    }
    out += kite_groups(tile.kite, tile.shift, true) + pieces_group(tile.pieces, tile.shift, true);
    out += open_group(CROSSES);
    const KiteSheet cross = alignment_cross(t);
    for (PlanPoint at : tile.crosses) {
        out += svg_lines(cross, {at.x + tile.shift.x, at.y + tile.shift.y}, {SheetLine::Align}, true);
    }
    out += "</g>\n";
    out += "</g>\n" + svg_box(t.frame, " fill=\"none\" stroke=\"" + svg_grey(PLAN_FRAME_GREY) +
                                         "\" stroke-width=\"" + mm(PLAN_FRAME_LINE) + "\"");
    return out + open_group(TITLE) + svg_margins(tile.margins) + svg_margins(tile.shared) + "</g>\n</svg>\n";
}

std::string kit_page_svg(const PlanDocument& plan, int kit) {
    const PlanTiling& t = plan.tiling;
    const std::vector<KitPage> pages = kit_pages(plan);
    const KitPage& page = pages[static_cast<size_t>(kit)];
    std::string out = svg_head(t.sheet_width, t.sheet_height, page.bookmark, plan.made, true);
    out += drawing_svg(page.drawing, {0, 0, t.sheet_width, t.sheet_height});
    return out + open_group(TITLE) + svg_margins(page.text) + "</g>\n</svg>\n";
}
