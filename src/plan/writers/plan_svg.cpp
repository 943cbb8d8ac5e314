// The plan's SVGs, written as text from the kite's sheet: the one sheet, each kind of
// line in a group of its own, named (id and inkscape:label) for a cutting machine or a
// vector editor to pick, and the text as text; the tiles and the map of the pages for
// the page's plan.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "plan/model/plan_kit_pages.h"
#include "plan/writers/machine_cuts.h"
#include "plan/writers/plan_svg.h"
#include "plan/writers/svg_parts.h"

namespace {

// The groups of lines, each in its kind's style (line_style) and, on the one sheet, in
// its colour, for a machine or an editor to tell them apart. Printed (the tiles, the kit's
// pages, the cover) every line is black, as the PDF draws it, so that the plan is as clear
// in black and white; and only there is the cut line dashed, since a machine cuts it whole,
// each dash written out (svg_lines).
struct SvgGroup {
    const char* id;
    const char* label;
    const char* colour;
    SheetLine kind;
};
constexpr SvgGroup CUT{"cut", "cut line", "#e00000", SheetLine::Cut};
constexpr SvgGroup EDGE{"finished-edge", "finished edge", "#000000", SheetLine::Edge};
constexpr SvgGroup MARKS{"marks", "marks: spine, spar, port, bridle points, grain", "#1f5fbf",
                         SheetLine::Mark};
constexpr SvgGroup CROSSES{"alignment-crosses", "alignment crosses", "#000000", SheetLine::Align};
// The pattern pieces' groups: the layer, its cut lines (for cutting, as the sail's) and
// its finished edges.
constexpr SvgGroup PIECES_CUT{"patches-cut", "cut", "#e00000", SheetLine::Cut};
constexpr SvgGroup PIECES_EDGE{"patches-edge", "finished edge", "#000000", SheetLine::Edge};
constexpr SvgGroup PIECES_LEADERS{"patches-leaders", "leaders", "#1f5fbf", SheetLine::Fine};
// For a laser cutter: cut lines in pure red at a hairline, all else engraved in black.
constexpr const char* LASER_CUT = "#ff0000";
constexpr double LASER_HAIRLINE = 0.01;
constexpr const char* LASER_ENGRAVE = "#000000";
// The groups of text, by id and label.
struct SvgTextGroup {
    const char* id;
    const char* label;
};
constexpr SvgTextGroup TEXT{"text", "text"};
constexpr SvgTextGroup TITLE{"title-and-bars", "title and bars"};
constexpr SvgTextGroup PIECES_TEXT{"patches-names", "names"};

std::string dash_attribute(const std::vector<double>& dashes) {
    std::string out = " stroke-dasharray=\"";
    for (size_t i = 0; i < dashes.size(); ++i) out += (i ? " " : "") + mm(dashes[i]);
    return out + "\"";
}

// A group's presentation attributes: its kind's width and corners, and its colour on the
// one sheet (printed, its lines' dashes are written out, none left to the viewer).
std::string group_style(const SvgGroup& g, bool printed) {
    const LineStyle style = line_style(g.kind);
    return std::string("fill=\"none\" stroke=\"") + (printed ? "#000000" : g.colour) + "\"" +
           " stroke-width=\"" + mm(style.width) + "\"" +
           (style.round_joins ? " stroke-linejoin=\"round\"" : "");
}

std::string open_group(const char* id, const char* label, const std::string& style) {
    return std::string("<g id=\"") + id + "\" inkscape:label=\"" + label +
           "\" inkscape:groupmode=\"layer\" " + style + ">\n";
}

std::string open_group(const SvgGroup& g, bool printed) {
    return open_group(g.id, g.label, group_style(g, printed));
}


// A group of lines as a laser cuts them: red hairlines.
std::string laser_cut_group(const char* id, const char* label) {
    return open_group(id, label, std::string("fill=\"none\" stroke=\"") + LASER_CUT +
                                     "\" stroke-width=\"" + mm(LASER_HAIRLINE) + "\"");
}

std::string open_group(const SvgTextGroup& g) {
    return open_group(g.id, g.label, R"(fill="#000000" font-family="DejaVu Sans")");
}

// A line's own attributes within a group of the kind `group`: where its look differs
// from the group's, its width, its dashes (on the one sheet the centre lines'; printed,
// they are written out) and its corners. On the one sheet every line of the cut group
// takes the group's look, the line on the finished edge too: a machine cuts them all
// alike, as the group says.
std::string line_attributes(SheetLine kind, SheetLine group, bool printed) {
    if (kind == group || (!printed && group == SheetLine::Cut)) return "";
    const LineStyle own = line_style(kind), theirs = line_style(group);
    std::string out = " stroke-width=\"" + mm(own.width) + "\"";
    if (!printed && !own.dashes.empty()) out += dash_attribute(own.dashes);
    if (own.round_joins != theirs.round_joins) {
        out += own.round_joins ? " stroke-linejoin=\"round\"" : " stroke-linejoin=\"miter\"";
    }
    return out;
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

// The paths and circles of these kinds, moved by `at`, in a group of the kind `group`.
// Printed, each dashed line as its dashes and each circle as a path (dashes_data,
// circle_data): a browser's print turns each dash it draws and each circle it strokes
// into an outline of its own, many times larger.
std::string svg_lines(const KiteSheet& sheet, PlanPoint at, std::initializer_list<SheetLine> kinds,
                      SheetLine group, bool printed) {
    auto wanted = [&](SheetLine kind) { return std::find(kinds.begin(), kinds.end(), kind) != kinds.end(); };
    std::string out;
    for (const SheetPath& path : sheet.paths) {
        if (!wanted(path.kind)) continue;
        out += "<path d=\"" + (printed ? dashes_data(path, at) : path_data(path.points, at) + (path.closed ? " Z" : "")) +
               "\"" + line_attributes(path.kind, group, printed);
        // A run cut from a longer dashed line keeps the dashes it has there.
        if (!printed && path.dash_offset != 0) out += " stroke-dashoffset=\"" + mm(path.dash_offset) + "\"";
        out += "/>\n";
    }
    for (const SheetCircle& c : sheet.circles) {
        if (!wanted(c.kind)) continue;
        out += printed ? "<path d=\"" + circle_data(c, at) + "\""
                       : "<circle cx=\"" + mm(c.centre.x + at.x) + "\" cy=\"" + mm(c.centre.y + at.y) +
                             "\" r=\"" + mm(c.radius) + "\"";
        out += line_attributes(c.kind, group, printed) + "/>\n";
    }
    return out;
}

// The lines of these kinds in the group, opened and closed.
std::string group_lines(const SvgGroup& g, const KiteSheet& sheet, PlanPoint at,
                        std::initializer_list<SheetLine> kinds, bool printed) {
    return open_group(g, printed) + svg_lines(sheet, at, kinds, g.kind, printed) + "</g>\n";
}

// The lines of these kinds in the group, as a laser engraves them: in black, each line
// as wide as printed.
std::string engraved_lines(SvgGroup g, const KiteSheet& sheet, PlanPoint at,
                           std::initializer_list<SheetLine> kinds) {
    g.colour = LASER_ENGRAVE;
    return group_lines(g, sheet, at, kinds, false);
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

// The kite's lines and labels in their groups, moved by `at`; printed or for a machine.
// A line cut on the finished edge is the cut line's, for a machine to cut.
std::string kite_groups(const KiteSheet& kite, PlanPoint at, bool printed) {
    std::string out = group_lines(CUT, kite, at, {SheetLine::Cut, SheetLine::CutEdge}, printed);
    out += group_lines(EDGE, kite, at, {SheetLine::Edge}, printed);
    out += group_lines(MARKS, kite, at, {SheetLine::Centre, SheetLine::Mark, SheetLine::Fine}, printed);
    out += open_group(TEXT);
    for (const SheetText& t : kite.texts) out += svg_text(t, at);
    return out + "</g>\n";
}

// The pattern pieces in their layer, moved by `at`: the cut lines, the finished edges,
// the leaders and the names, each in a group of its own.
std::string pieces_group(const KiteSheet& pieces, PlanPoint at, bool printed) {
    std::string out = open_group("patches", "patches", "");
    out += group_lines(PIECES_CUT, pieces, at, {SheetLine::Cut, SheetLine::CutEdge}, printed);
    out += group_lines(PIECES_EDGE, pieces, at, {SheetLine::Edge}, printed);
    out += group_lines(PIECES_LEADERS, pieces, at, {SheetLine::Fine}, printed);
    out += open_group(PIECES_TEXT);
    for (const SheetText& t : pieces.texts) out += svg_text(t, at);
    return out + "</g>\n</g>\n";
}

// The group whose look a line of this kind takes on a printed page.
const SvgGroup& printed_group(SheetLine kind) {
    switch (kind) {
    case SheetLine::Cut: return CUT;
    case SheetLine::Edge: return EDGE;
    case SheetLine::CutEdge: return EDGE;
    case SheetLine::Align: return CROSSES;
    default: return MARKS;
    }
}

// A page's margins: each line in the look of its kind's group, the solid boxes, the text
// turned as described.
std::string svg_margins(const PageMargins& margins) {
    std::string out;
    for (const SheetPath& path : margins.paths) {
        const SvgGroup& g = printed_group(path.kind);
        out += "<g " + group_style(g, true) + ">" +
               svg_lines({{path}, {}, {}}, {0, 0}, {path.kind}, g.kind, true) + "</g>\n";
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

// The cut lines as a laser takes them, moved by `at`: each closed, the inner ones first.
std::string laser_cuts(const std::vector<MachineCut>& cuts, PlanPoint at) {
    std::string out;
    for (const MachineCut& cut : cuts) {
        if (cut.points.empty()) {
            out += "<circle cx=\"" + mm(cut.centre.x + at.x) + "\" cy=\"" + mm(cut.centre.y + at.y) +
                   "\" r=\"" + mm(cut.radius) + "\"/>\n";
            continue;
        }
        out += "<path d=\"";
        for (size_t i = 0; i < cut.points.size(); ++i) {
            out += (i == 0 ? "M " : " L ") + mm(cut.points[i].x + at.x) + " " + mm(cut.points[i].y + at.y);
        }
        out += " Z\"/>\n";
    }
    return out;
}

// What the laser engraves of the kite and its pieces, moved by `at`: the finished edges,
// the marks, the leaders and the names, in their groups.
std::string engraved_groups(const OneSheet& one, PlanPoint at) {
    std::string out = engraved_lines(EDGE, one.kite, at, {SheetLine::Edge});
    out += engraved_lines(MARKS, one.kite, at, {SheetLine::Centre, SheetLine::Mark, SheetLine::Fine});
    out += open_group(TEXT);
    for (const SheetText& t : one.kite.texts) out += svg_text(t, at);
    out += "</g>\n" + open_group("patches", "patches", "");
    out += engraved_lines(PIECES_EDGE, one.pieces, at, {SheetLine::Edge});
    out += engraved_lines(PIECES_LEADERS, one.pieces, at, {SheetLine::Fine});
    out += open_group(PIECES_TEXT);
    for (const SheetText& t : one.pieces.texts) out += svg_text(t, at);
    return out + "</g>\n</g>\n";
}

} // namespace

std::string drawing_svg(const KiteSheet& drawing, const PlanBox& view) {
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" + mm(view.x) + " " +
                      mm(view.y) + " " + mm(view.width) + " " + mm(view.height) +
                      "\" font-family=\"DejaVu Sans\">\n";
    for (SheetLine kind : {SheetLine::Cut, SheetLine::Edge, SheetLine::CutEdge, SheetLine::Centre,
                           SheetLine::Mark, SheetLine::Fine}) {
        const SvgGroup& g = printed_group(kind);
        const std::string lines = svg_lines(drawing, {0, 0}, {kind}, g.kind, true);
        if (!lines.empty()) out += "<g " + group_style(g, true) + ">\n" + lines + "</g>\n";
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

std::string laser_svg(const PlanDocument& plan, const SvgSheet& sheet) {
    const OneSheet one = one_sheet(plan, sheet);
    const std::vector<MachineCut> cuts = machine_cuts({&one.kite, &one.pieces});
    const PlanBox square = laser_test_square(sheet);
    const SheetText square_label = sheet_text({square.x + square.width + 3, square.y},
                                              "test square, 100 mm: cut it first and measure it", 3);
    return svg_head(sheet.width, sheet.height, one.title + ", for a laser cutter", plan.made) +
           engraved_groups(one, sheet.a) + open_group(TITLE) + svg_text(one.title_text, {0, 0}) +
           svg_text(square_label, {0, 0}) +
           svg_margins(one.bars) + "</g>\n" +
           laser_cut_group("test-square", "test square: 100 mm, cut first to check the scale") +
           svg_box(square, "") + "</g>\n" +
           laser_cut_group(CUT.id, CUT.label) + laser_cuts(cuts, sheet.a) + "</g>\n</svg>\n";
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
    out += open_group(CROSSES, true);
    const KiteSheet cross = alignment_cross(t);
    for (PlanPoint at : tile.crosses) {
        out += svg_lines(cross, {at.x + tile.shift.x, at.y + tile.shift.y}, {SheetLine::Align}, SheetLine::Align, true);
    }
    out += "</g>\n";
    out += "</g>\n" + svg_box(t.frame, " fill=\"none\" stroke=\"" + svg_grey(PLAN_FRAME_GREY) +
                                         "\" stroke-width=\"" + mm(PLAN_FRAME_LINE) + "\"");
    return out + open_group(TITLE) + svg_margins(tile.margins) + svg_margins(tile.shared) + "</g>\n</svg>\n";
}

std::string kit_page_svg(const PlanDocument& plan, const KitPage& page) {
    const PlanTiling& t = plan.tiling;
    std::string out = svg_head(t.sheet_width, t.sheet_height, page.bookmark, plan.made, true);
    out += drawing_svg(page.drawing, {0, 0, t.sheet_width, t.sheet_height});
    return out + open_group(TITLE) + svg_margins(page.text) + "</g>\n</svg>\n";
}
