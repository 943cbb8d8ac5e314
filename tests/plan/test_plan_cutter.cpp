// The plan for cutting machines: the DXF read back group by group, and the laser SVG's
// colours, order and test square.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "plan/model/plan_one_sheet.h"
#include "plan/model/plan_patches.h"
#include "plan/writers/machine_cuts.h"
#include "plan/writers/plan_files.h"
#include "plan/writers/plan_svg.h"
#include "plan/writers/svg_parts.h"
#include "plan_test_plans.h"

namespace {

// A DXF read back: its groups, and its entities with their groups and, for a
// polyline, its vertices (x, y, bulge) and whether it is closed.
struct DxfVertex {
    double x, y, bulge;
};
struct DxfEntity {
    std::string kind, layer;
    std::vector<std::pair<int, std::string>> groups;
    std::vector<DxfVertex> vertices;
    bool closed;
};
struct DxfRead {
    std::vector<std::pair<int, std::string>> groups;
    std::vector<DxfEntity> entities;
};

// The number of the entity's group `code`, or NAN.
double value(const std::vector<std::pair<int, std::string>>& groups, int code) {
    for (const auto& [c, v] : groups) if (c == code) return std::stod(v);
    return NAN;
}

// Reads the groups, failing the test on a code that is not a number; gathers the
// ENTITIES section's entities, each VERTEX into its POLYLINE.
DxfRead read_dxf(const std::string& text) {
    DxfRead read;
    std::istringstream in(text);
    for (std::string code, v; std::getline(in, code) && std::getline(in, v);) {
        EXPECT_NO_THROW(std::stoi(code)) << code;
        read.groups.push_back({std::stoi(code), v});
    }
    bool in_entities = false;
    for (size_t i = 0; i < read.groups.size(); ++i) {
        const auto& [code, v] = read.groups[i];
        if (code == 2 && i > 0 && read.groups[i - 1].second == "SECTION") in_entities = v == "ENTITIES";
        if (!in_entities || code != 0) continue;
        DxfEntity e{v, "", {}, {}, false};
        for (size_t j = i + 1; j < read.groups.size() && read.groups[j].first != 0; ++j) {
            e.groups.push_back(read.groups[j]);
            if (read.groups[j].first == 8) e.layer = read.groups[j].second;
        }
        if (v == "VERTEX") {
            const double bulge = value(e.groups, 42);
            read.entities.back().vertices.push_back({value(e.groups, 10), value(e.groups, 20),
                                                     std::isnan(bulge) ? 0 : bulge});
        } else if (v != "SEQEND" && v != "ENDSEC") {
            e.closed = static_cast<int>(value(e.groups, 70)) == 1;
            read.entities.push_back(e);
        }
    }
    return read;
}

// The value after the header variable `name` (its first group).
std::string header_value(const DxfRead& read, const std::string& name, size_t nth = 1) {
    for (size_t i = 0; i + nth < read.groups.size(); ++i) {
        if (read.groups[i] == std::pair{9, name}) return read.groups[i + nth].second;
    }
    return "";
}

std::vector<DxfEntity> on_layer(const DxfRead& read, const std::string& kind, const std::string& layer) {
    std::vector<DxfEntity> found;
    for (const DxfEntity& e : read.entities) if (e.kind == kind && e.layer == layer) found.push_back(e);
    return found;
}

// The area a polygon of straight sides encloses, positive anticlockwise (y up).
double area(const std::vector<DxfVertex>& v) {
    double twice = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        const DxfVertex& p = v[i];
        const DxfVertex& q = v[(i + 1) % v.size()];
        twice += p.x * q.y - q.x * p.y;
    }
    return twice / 2;
}

PlanFile made_file(const PlanRequest& request, const PlanDocument& plan) {
    PlanFile file;
    std::string error;
    EXPECT_TRUE(text_plan_file(request, plan, file, error)) << error;
    return file;
}

std::string file_bytes(const PlanFile& file) {
    std::string bytes, error;
    EXPECT_TRUE(file.write(bytes, error)) << error;
    return bytes;
}

// The plans the DXF is checked on: metric with a hem, large with none, in inches.
const std::vector<std::string> DXF_PLANS[] = {{"30", "cm", "-o", "k.dxf"},
                                              {"2000", "mm", "--hem", "0", "-o", "k.dxf"},
                                              {"12", "in", "-o", "k.dxf"}};

// How many of the one sheet's cut lines are inner: the port and the pieces' holes (each
// piece's cut lines after its first).
size_t inner_cuts(const PlanDocument& plan) {
    size_t holes = 1;
    for (const PlanPatch& patch : plan.patches) holes += patch.cut.size() - 1;
    return holes;
}

// The DXF's header says R12 in millimetres; every group's code is a number, every byte
// ASCII, and the file ends at EOF.
TEST(PlanDxf, IsR12AsciiInMillimetres) {
    for (const std::vector<std::string>& words : DXF_PLANS) {
        const PlanRequest request = test_request(words);
        const PlanDocument plan = plan_document(request, "9.9", "2026-12-25");
        const std::string dxf = file_bytes(made_file(request, plan));
        const DxfRead read = read_dxf(dxf);
        ASSERT_FALSE(read.groups.empty());
        EXPECT_EQ(read.groups[0].first, 999);
        EXPECT_NE(read.groups[0].second.find("millimetres"), std::string::npos);
        EXPECT_EQ(header_value(read, "$ACADVER"), "AC1009") << words[0];
        EXPECT_EQ(header_value(read, "$INSUNITS"), "4") << words[0];
        EXPECT_EQ(read.groups.back(), (std::pair<int, std::string>{0, "EOF"}));
        for (char c : dxf) EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7F)) << int(c);
    }
}

// Each cut line is one closed polyline on layer 1, as many as the sheet has: the inner
// ones first (the port first of all, two half circles of its cut radius), turning
// clockwise, then the outlines, anticlockwise.
TEST(PlanDxf, EachCutIsOneClosedPolylineOnLayerOneInnerOnesFirst) {
    for (const std::vector<std::string>& words : DXF_PLANS) {
        const PlanRequest request = test_request(words);
        const PlanDocument plan = plan_document(request, "9.9", "2026-12-25");
        const DxfRead read = read_dxf(file_bytes(made_file(request, plan)));
        const std::vector<DxfEntity> cuts = on_layer(read, "POLYLINE", "1");
        const OneSheet one = one_sheet(plan, svg_sheet(plan));
        ASSERT_EQ(cuts.size(), machine_cuts({&one.kite, &one.pieces}).size()) << words[0];
        ASSERT_EQ(cuts[0].vertices.size(), 2u) << words[0];
        const DxfVertex r = cuts[0].vertices[0], l = cuts[0].vertices[1];
        EXPECT_NEAR((r.x - l.x) / 2, port_cut_radius(plan.shape), 0.001) << words[0];
        EXPECT_EQ(r.bulge, -1) << words[0];
        EXPECT_EQ(l.bulge, -1) << words[0];
        const size_t inner = inner_cuts(plan);
        for (size_t i = 0; i < cuts.size(); ++i) {
            EXPECT_TRUE(cuts[i].closed) << words[0] << " cut " << i;
            if (cuts[i].vertices.size() > 2) {
                EXPECT_EQ(area(cuts[i].vertices) < 0, i < inner) << words[0] << " cut " << i;
            }
        }
        EXPECT_TRUE(on_layer(read, "LINE", "1").empty());
    }
}

// The extents run from the origin to the far corner of the cut lines, which hold every
// line; the sail's cut line measures the sail's cloth with its hem.
TEST(PlanDxf, ExtentsAreTheCutLinesAndTheSailMeasuresItsCloth) {
    for (const std::vector<std::string>& words : DXF_PLANS) {
        const PlanRequest request = test_request(words);
        const PlanDocument plan = plan_document(request, "9.9", "2026-12-25");
        const DxfRead read = read_dxf(file_bytes(made_file(request, plan)));
        EXPECT_EQ(header_value(read, "$EXTMIN"), "0");
        EXPECT_EQ(header_value(read, "$EXTMIN", 2), "0");
        const double ext_x = std::stod(header_value(read, "$EXTMAX"));
        const double ext_y = std::stod(header_value(read, "$EXTMAX", 2));
        double x1 = 0, y1 = 0, sail_width = 0, sail_height = 0;
        for (const DxfEntity& e : read.entities) {
            double ex0 = INFINITY, ex1 = -INFINITY, ey0 = INFINITY, ey1 = -INFINITY;
            for (const DxfVertex& v : e.vertices) {
                const double half = v.bulge != 0 ? std::abs(e.vertices[0].x - e.vertices[1].x) / 2 : 0;
                ex0 = std::min(ex0, v.x), ex1 = std::max(ex1, v.x);
                ey0 = std::min(ey0, v.y - half), ey1 = std::max(ey1, v.y + half);
            }
            EXPECT_GE(ex0, -0.001) << e.kind << " " << e.layer;
            EXPECT_GE(ey0, -0.001) << e.kind << " " << e.layer;
            x1 = std::max(x1, ex1), y1 = std::max(y1, ey1);
            if (e.layer == "1" && e.vertices.size() == 4 && ex1 - ex0 > sail_width)
                sail_width = ex1 - ex0, sail_height = ey1 - ey0;
        }
        EXPECT_NEAR(ext_x, x1, 0.002) << words[0];
        EXPECT_NEAR(ext_y, y1, 0.002) << words[0];
        const PlanBox cloth = cloth_box(plan.shape);
        EXPECT_NEAR(sail_width, cloth.width, 0.01) << words[0];
        EXPECT_NEAR(sail_height, cloth.height, 0.01) << words[0];
    }
}

// The sew lines are the finished edges and, with a hem, the port's rim; with no hem the
// edge is the cut line, and is written once, as the cut. The grain line on layer 7, and a
// point on layer 13 at B, each bridle point and the port's centre, where the sheets
// mark them.
TEST(PlanDxf, SewLinesGrainAndPointsEachOnTheirLayer) {
    struct Case {
        std::vector<std::string> words;
        size_t sew; // the sail's edge and port's rim, and every piece's edges, or none
    };
    const PlanDocument metric = plan_document(test_request({"30", "cm", "-o", "k.dxf"}), "9.9", "2026-12-25");
    size_t piece_edges = 0;
    for (const PlanPatch& patch : metric.patches) piece_edges += patch.edge.size();
    const Case cases[] = {{{"30", "cm", "-o", "k.dxf"}, 2 + piece_edges},
                          {{"30", "cm", "--hem", "0", "-o", "k.dxf"}, 0}};
    for (const Case& c : cases) {
        const PlanRequest request = test_request(c.words);
        const PlanDocument plan = plan_document(request, "9.9", "2026-12-25");
        const DxfRead read = read_dxf(file_bytes(made_file(request, plan)));
        EXPECT_EQ(on_layer(read, "POLYLINE", "14").size(), c.sew) << c.words.size();
        const std::vector<DxfEntity> points = on_layer(read, "POINT", "13");
        const std::vector<DxfEntity> grain = on_layer(read, "LINE", "7");
        ASSERT_EQ(points.size(), 4u);
        ASSERT_EQ(grain.size(), 1u);
        // Relative to B, so that the DXF's origin does not matter; y up.
        const PlanPoint b = plan.shape.b;
        const double bx = value(points[0].groups, 10), by = value(points[0].groups, 20);
        const std::array<PlanPoint, 4> marked = marked_points(plan.shape);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(value(points[i].groups, 10) - bx, marked[i].x - b.x, 0.001) << i;
            EXPECT_NEAR(value(points[i].groups, 20) - by, b.y - marked[i].y, 0.001) << i;
        }
        const auto [top, foot] = grain_line(plan.shape);
        EXPECT_NEAR(value(grain[0].groups, 10) - bx, top.x - b.x, 0.001);
        EXPECT_NEAR(value(grain[0].groups, 20) - value(grain[0].groups, 21), foot.y - top.y, 0.001);
    }
}

// A DXF holds kites far larger than an SVG's 1 km, its doubles exact to 1/1000 mm up to
// 1000 km; beyond that it is refused in one line that says why.
TEST(PlanDxf, TakesKitesTo1000KmAndRefusesLarger) {
    struct Case {
        const char* width;
        bool made;
    };
    for (const Case& c : {Case{"2000", true}, Case{"600000", true}, Case{"800000", false}}) {
        const PlanRequest request = test_request({c.width, "m", "-o", "k.dxf"});
        const PlanDocument plan = plan_document(request, "9.9", "2026-12-25");
        PlanFile file;
        std::string error;
        EXPECT_EQ(text_plan_file(request, plan, file, error), c.made) << c.width;
        if (c.made) {
            const DxfRead read = read_dxf(file_bytes(file));
            EXPECT_GT(std::stod(header_value(read, "$EXTMAX")), 1e6) << c.width;
        } else {
            EXPECT_EQ(error, "the kite is too large for a DXF: its lines stay within 1000 km, "
                             "where they are exact to 1/1000 mm");
        }
    }
}

// The SVG group `id`'s text, from its opening tag to its closing one.
std::string group_text(const std::string& svg, const std::string& id) {
    const size_t start = svg.find("<g id=\"" + id + "\"");
    if (start == std::string::npos) return "";
    return svg.substr(start, svg.find("</g>", start) - start);
}

// Every value of the attribute `name` in the text.
std::vector<std::string> attribute_values(const std::string& text, const std::string& name) {
    std::vector<std::string> values;
    const std::string key = " " + name + "=\"";
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
        const size_t from = at + key.size();
        values.push_back(text.substr(from, text.find('"', from) - from));
    }
    return values;
}

// The laser SVG: red only in the cut groups, as hairlines of one width, nothing in them
// dashed or set apart; everything else black or none; the cut group last, holding every
// cut line, the port first and every inner cut before the sail's outline.
TEST(PlanLaserSvg, OnlyTheCutsAreRedHairlinesThePortFirst) {
    for (const char* width : {"30", "200"}) {
        const PlanRequest request = test_request({width, "cm", "--laser", "-o", "k.svg"});
        const PlanDocument plan = plan_document(request, "9.9", "2026-12-25");
        const std::string svg = file_bytes(made_file(request, plan));
        const std::string cut = group_text(svg, "cut"), square = group_text(svg, "test-square");
        ASSERT_FALSE(cut.empty());
        ASSERT_FALSE(square.empty());
        for (const std::string& group : {cut, square}) {
            EXPECT_EQ(attribute_values(group, "stroke"), std::vector<std::string>{"#ff0000"}) << width;
            EXPECT_EQ(attribute_values(group, "stroke-width"), std::vector<std::string>{"0.01"}) << width;
            EXPECT_EQ(group.find("dasharray"), std::string::npos) << width;
        }
        std::string rest = svg;
        for (const std::string& group : {cut, square}) rest.erase(rest.find(group), group.size());
        for (const char* name : {"stroke", "fill"}) {
            for (const std::string& colour : attribute_values(rest, name))
                EXPECT_TRUE(colour == "#000000" || colour == "none") << width << " " << name << " " << colour;
        }
        EXPECT_EQ(svg.find("#e00000"), std::string::npos);
        EXPECT_GT(svg.find("<g id=\"cut\""), svg.find("<g id=\"title-and-bars\""));
        const SvgSheet sheet = laser_sheet(plan);
        const PlanPoint port{plan.shape.port_centre.x + sheet.a.x, plan.shape.port_centre.y + sheet.a.y};
        const size_t first = cut.find(">\n<") + 2;
        EXPECT_EQ(cut.substr(first, cut.find('\n', first) - first),
                  "<circle cx=\"" + mm(port.x) + "\" cy=\"" + mm(port.y) + "\" r=\"" +
                      mm(port_cut_radius(plan.shape)) + "\"/>") << width;
        const OneSheet one = one_sheet(plan, sheet);
        const std::vector<MachineCut> cuts = machine_cuts({&one.kite, &one.pieces});
        EXPECT_EQ(count(cut, "<path") + count(cut, "<circle"), cuts.size()) << width;
        const size_t sail = cut.find(" L ", cut.find("<path d=\"M " + mm(plan.shape.cut[0].x + sheet.a.x) + " "));
        EXPECT_EQ(count(cut.substr(0, sail), "<"), inner_cuts(plan) + 2) << width; // the group's tag, the inner, the sail's
    }
}

// With no hem the finished edges are the cut lines and the port's rim is its cut: the
// laser cuts each once and engraves none of them; with a hem it engraves the edge and
// the rim inside and outside the cuts.
TEST(PlanLaserSvg, WithNoHemEachCutLineIsDrawnOnce) {
    struct Case {
        const char* hem;
        size_t rims, edges; // the port's rim and the sail's edge outside the cut group
    };
    for (const Case& c : {Case{"0", 0, 0}, Case{"1cm", 1, 1}}) {
        const PlanRequest request = test_request({"30", "cm", "--hem", c.hem, "--laser", "-o", "k.svg"});
        const PlanDocument plan = plan_document(request, "9.9", "2026-12-25");
        std::string svg = file_bytes(made_file(request, plan));
        svg.erase(svg.find("<g id=\"cut\""));
        const PlanPoint a = laser_sheet(plan).a;
        const PlanShape& s = plan.shape;
        EXPECT_EQ(count(svg, "<circle cx=\"" + mm(s.port_centre.x + a.x) + "\" cy=\"" +
                                 mm(s.port_centre.y + a.y) + "\" r=\"" + mm(s.port_radius) + "\""),
                  c.rims) << c.hem;
        EXPECT_EQ(count(svg, "<path d=\"M " + mm(s.edge[0].x + a.x) + " " + mm(s.edge[0].y + a.y) +
                                 " L " + mm(s.edge[1].x + a.x) + " " + mm(s.edge[1].y + a.y)),
                  c.edges) << c.hem;
    }
}

// The test square measures 100 mm a side, under every cut line and label, clear of the
// bars, inside the sheet.
TEST(PlanLaserSvg, TestSquareStandsClearUnderTheDrawing) {
    for (const char* width : {"30", "200", "12"}) {
        const PlanDocument plan = plan_document(test_request({width, width[0] == '1' ? "in" : "cm", "-o", "k.svg"}),
                                                "9.9", "2026-12-25");
        const SvgSheet sheet = laser_sheet(plan);
        const PlanBox square = laser_test_square(sheet);
        EXPECT_EQ(square.width, 100);
        EXPECT_EQ(square.height, 100);
        const OneSheet one = one_sheet(plan, sheet);
        const PlanBox drawn = cuts_box(machine_cuts({&one.kite, &one.pieces}));
        EXPECT_GE(square.y, drawn.y + drawn.height + sheet.a.y) << width;
        for (const KiteSheet* s : {&one.kite, &one.pieces}) {
            for (const SheetText& t : s->texts) EXPECT_LE(t.at.y + sheet.a.y + t.height, square.y) << t.text;
        }
        EXPECT_GE(square.x, 0);
        for (const PlanBox& bar : one.bars.solids) {
            EXPECT_TRUE(bar.y > square.y + square.height || bar.y + bar.height < square.y ||
                        bar.x > square.x + square.width || bar.x + bar.width < square.x) << width;
        }
    }
}

// The mats of common cutters: no warning within 12 × 12 in, either way round; beyond it,
// whether a 12 × 24 in mat holds the sheet.
TEST(PlanLaserSvg, WarnsOfASheetLargerThanACuttersMat) {
    struct Case {
        double width, height;
        const char* says; // empty: no warning
    };
    const Case cases[] = {
        {304.8, 304.8, ""},
        {100, 200, ""},
        {304.9, 100, "larger than a 12 × 12 in cutter mat; it fits a 12 × 24 in one"},
        {300, 609.6, "larger than a 12 × 12 in cutter mat; it fits a 12 × 24 in one"},
        {609.6, 304.8, "larger than a 12 × 12 in cutter mat; it fits a 12 × 24 in one"},
        {609.7, 300, "larger than a 12 × 12 in and a 12 × 24 in cutter mat"},
        {400, 400, "larger than a 12 × 12 in and a 12 × 24 in cutter mat"},
    };
    for (const Case& c : cases) {
        const std::string warning = cutter_mat_warning(c.width, c.height);
        if (*c.says == 0) EXPECT_EQ(warning, "") << c.width << " " << c.height;
        else EXPECT_NE(warning.find(c.says), std::string::npos) << c.width << " " << c.height << ": " << warning;
    }
    // The laser's file gives it with its sheet's size; the plain SVG none.
    const PlanRequest laser = test_request({"30", "cm", "--laser", "-o", "k.svg"});
    const PlanDocument plan = plan_document(laser, "9.9", "2026-12-25");
    const SvgSheet sheet = laser_sheet(plan);
    EXPECT_EQ(made_file(laser, plan).warnings, std::vector<std::string>{cutter_mat_warning(sheet.width, sheet.height)});
    EXPECT_TRUE(made_file(test_request({"30", "cm", "-o", "k.svg"}), plan).warnings.empty());
}

} // namespace
