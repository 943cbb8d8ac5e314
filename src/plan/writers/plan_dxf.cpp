// The plan as a DXF for cutting machines: an R12 ASCII file in millimetres, written as
// text from the one sheet's description. Its layers follow the pattern-CAD convention of
// ASTM D6673 (a layer's name is its number): each cut line is one closed polyline, its
// arcs as bulges, so that a machine cuts it in one pass.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/utf8.h"
#include "plan/model/plan_one_sheet.h"
#include "plan/model/plan_patches.h"
#include "plan/writers/machine_cuts.h"
#include "plan/writers/plan_files.h"
#include "plan/writers/svg_parts.h"

namespace {

// The layers: the convention's number and the colour a CAD program shows it in (DXF's
// colour index), each with what it holds.
struct DxfLayer {
    const char* name;
    int colour;
};
constexpr DxfLayer CUT_LAYER{"1", 1};     // the cut boundary: red
constexpr DxfLayer GRAIN_LAYER{"7", 3};   // the grain line: green
constexpr DxfLayer INNER_LAYER{"8", 5};   // internal lines, the spine and spar: blue
constexpr DxfLayer POINT_LAYER{"13", 6};  // drill and mark points: magenta
constexpr DxfLayer SEW_LAYER{"14", 4};    // the sew lines, the finished edges: cyan
constexpr DxfLayer TEXT_LAYER{"15", 7};   // the annotation text: white (black on paper)
constexpr DxfLayer LAYERS[] = {CUT_LAYER, GRAIN_LAYER, INNER_LAYER, POINT_LAYER, SEW_LAYER,
                               TEXT_LAYER};

// A DXF's lines stay within 1000 km, where CAD programs' numbers (doubles) still hold
// them to the 1/1000 mm they are written to. (An SVG's stay within 1 km, for its
// renderers' single precision.)
constexpr double DXF_LARGEST = 1e9;

// A DXF text's height is its capitals'; the sheets give the font's size, whose capitals
// (DejaVu Sans's) are 0.73 of it.
constexpr double CAPITALS = 0.73;

// The file being written, and where the sheet's millimetres (y down) land in the DXF's
// (y up, the lines' bounds from the origin).
struct DxfOut {
    std::string text;
    PlanBox box;
};

// A group: its code right-aligned in three places, as CAD programs write it, then its value.
void group(DxfOut& out, int code, const std::string& value) {
    char line[8];
    std::snprintf(line, sizeof line, "%3d\n", code);
    out.text += line + value + "\n";
}

void entity(DxfOut& out, const char* kind, const DxfLayer& layer) {
    group(out, 0, kind);
    group(out, 8, layer.name);
}

// A point of the sheet, as the DXF's x and y groups (10 and 20 for the first point, 11
// and 21 for the second, ...).
void point(DxfOut& out, PlanPoint p, int code = 10) {
    group(out, code, mm(p.x - out.box.x));
    group(out, code + 10, mm(out.box.y + out.box.height - p.y));
    group(out, code + 20, "0");
}

// A polyline of vertices, each with the bulge of the arc from it to the next (0 for a
// straight side), closed or open.
void polyline(DxfOut& out, const DxfLayer& layer, const std::vector<PlanPoint>& points,
              const std::vector<double>& bulges, bool closed) {
    entity(out, "POLYLINE", layer);
    group(out, 66, "1"); // vertices follow
    for (int code : {10, 20, 30}) group(out, code, "0");
    group(out, 70, closed ? "1" : "0");
    for (size_t i = 0; i < points.size(); ++i) {
        entity(out, "VERTEX", layer);
        point(out, points[i]);
        if (bulges[i] != 0) group(out, 42, mm(bulges[i]));
    }
    entity(out, "SEQEND", layer);
}

// The area the line encloses in the DXF (y up): positive when it runs anticlockwise.
double dxf_area(const std::vector<PlanPoint>& points) { return -line_area(points); }

// A closed line, anticlockwise when it is an outline and clockwise when it is inner, as
// machines take a part's outline and its holes.
void closed_line(DxfOut& out, const DxfLayer& layer, std::vector<PlanPoint> points, bool inner) {
    if ((dxf_area(points) > 0) == inner) std::reverse(points.begin(), points.end());
    polyline(out, layer, points, std::vector<double>(points.size(), 0), true);
}

// A circle as a closed polyline of two half circles (a bulge of 1 is a half circle turning
// anticlockwise).
void circle_line(DxfOut& out, const DxfLayer& layer, PlanPoint centre, double radius, bool inner) {
    const double bulge = inner ? -1 : 1;
    polyline(out, layer, {{centre.x + radius, centre.y}, {centre.x - radius, centre.y}},
             {bulge, bulge}, true);
}

void line(DxfOut& out, const DxfLayer& layer, PlanPoint from, PlanPoint to) {
    entity(out, "LINE", layer);
    point(out, from);
    point(out, to, 11);
}

// Text as DXF keeps it in plain ASCII: any other character as its \U+XXXX escape.
std::string dxf_text(const std::string& text) {
    std::string out;
    for (size_t at = 0; at < text.size();) {
        const long c = utf8_next(text, at);
        char escape[24];
        std::snprintf(escape, sizeof escape, "\\U+%04lX", c < 0 ? 0xFFFDL : c);
        out += c >= 0x20 && c < 0x7F ? std::string(1, static_cast<char>(c)) : std::string(escape);
    }
    return out;
}

// A label, each of its lines a TEXT from its baseline's left end.
void label(DxfOut& out, const SheetText& t) {
    const double line_height = t.height / static_cast<double>(1 + std::count(t.text.begin(), t.text.end(), '\n'));
    size_t start = 0;
    for (double y = t.at.y + t.baseline; start <= t.text.size(); y += line_height) {
        const size_t end = std::min(t.text.find('\n', start), t.text.size());
        entity(out, "TEXT", TEXT_LAYER);
        point(out, {t.at.x, y});
        group(out, 40, mm(t.size * CAPITALS));
        group(out, 1, dxf_text(t.text.substr(start, end - start)));
        start = end + 1;
    }
}

void header(DxfOut& out, const PlanDocument& plan) {
    group(out, 999, dxf_text(plan.figures.title + ": the cut lines at full size, in "
                             "millimetres (mm); layers 1 cut, 7 grain, 8 spine and spar, "
                             "13 points, 14 sew lines, 15 text; " + plan.made));
    group(out, 0, "SECTION");
    group(out, 2, "HEADER");
    group(out, 9, "$ACADVER");
    group(out, 1, "AC1009");
    group(out, 9, "$INSUNITS"); // millimetres
    group(out, 70, "4");
    group(out, 9, "$MEASUREMENT"); // metric
    group(out, 70, "1");
    group(out, 9, "$EXTMIN");
    point(out, {out.box.x, out.box.y + out.box.height});
    group(out, 9, "$EXTMAX");
    point(out, {out.box.x + out.box.width, out.box.y});
    group(out, 0, "ENDSEC");
}

// A table of one entry of this kind, written by `fields`.
template <typename Fields>
void table(DxfOut& out, const char* kind, int entries, Fields fields) {
    group(out, 0, "TABLE");
    group(out, 2, kind);
    group(out, 70, std::to_string(entries));
    fields();
    group(out, 0, "ENDTAB");
}

void tables(DxfOut& out) {
    group(out, 0, "SECTION");
    group(out, 2, "TABLES");
    table(out, "LTYPE", 1, [&] {
        for (auto [code, value] : {std::pair{0, "LTYPE"}, {2, "CONTINUOUS"}, {70, "0"},
                                   {3, "Solid line"}, {72, "65"}, {73, "0"}, {40, "0"}})
            group(out, code, value);
    });
    table(out, "LAYER", static_cast<int>(std::size(LAYERS)), [&] {
        for (const DxfLayer& layer : LAYERS) {
            group(out, 0, "LAYER");
            group(out, 2, layer.name);
            group(out, 70, "0");
            group(out, 62, std::to_string(layer.colour));
            group(out, 6, "CONTINUOUS");
        }
    });
    table(out, "STYLE", 1, [&] {
        for (auto [code, value] : {std::pair{0, "STYLE"}, {2, "STANDARD"}, {70, "0"}, {40, "0"},
                                   {41, "1"}, {50, "0"}, {71, "0"}, {42, "2.5"}, {3, "txt"}, {4, ""}})
            group(out, code, value);
    });
    group(out, 0, "ENDSEC");
}

// The lines of this kind, closed or open, on a layer.
void lines_of(DxfOut& out, const KiteSheet& sheet, SheetLine kind, const DxfLayer& layer) {
    for (const SheetPath& path : sheet.paths) {
        if (path.kind != kind) continue;
        if (path.closed) closed_line(out, layer, path.points, false);
        else polyline(out, layer, path.points, std::vector<double>(path.points.size(), 0), false);
    }
}

void entities(DxfOut& out, const PlanDocument& plan, const OneSheet& one,
              const std::vector<MachineCut>& cuts) {
    group(out, 0, "SECTION");
    group(out, 2, "ENTITIES");
    for (const MachineCut& cut : cuts) {
        if (cut.points.empty()) circle_line(out, CUT_LAYER, cut.centre, cut.radius, cut.inner);
        else closed_line(out, CUT_LAYER, cut.points, cut.inner);
    }
    lines_of(out, one.kite, SheetLine::Edge, SEW_LAYER);
    lines_of(out, one.pieces, SheetLine::Edge, SEW_LAYER);
    const PlanShape& s = plan.shape;
    if (port_cut_radius(s) < s.port_radius) circle_line(out, SEW_LAYER, s.port_centre, s.port_radius, true);
    const auto [top, foot] = grain_line(s);
    line(out, GRAIN_LAYER, top, foot);
    lines_of(out, one.kite, SheetLine::Centre, INNER_LAYER);
    for (PlanPoint p : marked_points(s)) {
        entity(out, "POINT", POINT_LAYER);
        point(out, p);
    }
    for (const KiteSheet* sheet : {&one.kite, &one.pieces}) {
        for (const SheetText& t : sheet->texts) label(out, t);
    }
    group(out, 0, "ENDSEC");
}

} // namespace

bool dxf_file(const PlanRequest&, const PlanDocument& plan, PlanFile& file, std::string& error) {
    const SvgSheet sheet = svg_sheet(plan);
    if (sheet.width > DXF_LARGEST || sheet.height > DXF_LARGEST) {
        error = "the kite is too large for a DXF: its lines stay within 1000 km, where they "
                "are exact to 1/1000 mm";
        return false;
    }
    const OneSheet one = one_sheet(plan, sheet);
    const std::vector<MachineCut> cuts = machine_cuts({&one.kite, &one.pieces});
    const PlanBox box = cuts_box(cuts);
    file.write = [&plan, one, cuts, box](std::string& bytes, std::string&) {
        DxfOut out{"", box};
        header(out, plan);
        tables(out);
        group(out, 0, "SECTION");
        group(out, 2, "BLOCKS");
        group(out, 0, "ENDSEC");
        entities(out, plan, one, cuts);
        group(out, 0, "EOF");
        bytes = std::move(out.text);
        return true;
    };
    file.summary = std::to_string(cuts.size()) + " cut lines in millimetres, within " +
                   millimetre_text(box.width) + " × " + millimetre_text(box.height);
    return true;
}
