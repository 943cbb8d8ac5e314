// The sheets' descriptions: which lines and labels a tile or the one sheet holds, and
// where they stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "plan/model/plan_one_sheet.h"
#include "plan/model/plan_sheet.h"
#include "plan_test_plans.h"

namespace {

// The kite's sheet of the one-sheet plan of these arguments.
KiteSheet one_sheet_kite(const std::vector<std::string>& words) {
    const PlanDocument plan = plan_document(test_request(words), "9.9", "2026-12-25");
    return one_sheet(plan, svg_sheet(plan)).kite;
}

// The leaders: the fine lines other than the port's centre cross, which crosses at the
// port's centre.
std::vector<SheetPath> leaders(const KiteSheet& sheet, const PlanShape& shape) {
    std::vector<SheetPath> out;
    for (const SheetPath& path : sheet.paths) {
        const PlanPoint mid{(path.points[0].x + path.points[1].x) / 2,
                            (path.points[0].y + path.points[1].y) / 2};
        const bool cross = std::abs(mid.x - shape.port_centre.x) < 1e-9 &&
                           std::abs(mid.y - shape.port_centre.y) < 1e-9;
        if (path.kind == SheetLine::Fine && !cross) out.push_back(path);
    }
    return out;
}

bool within(const PlanBox& inner, const PlanBox& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// How far above its point a label's top is wished: 0.6 of the labels' 3.5 mm.
constexpr double LABEL_TOP = 3.5 * 0.6;

bool overlapping(const PlanBox& p, const PlanBox& q) {
    return p.x < q.x + q.width && q.x < p.x + p.width && p.y < q.y + q.height && q.y < p.y + p.height;
}

// A kite of 30 cm has a port 30 mm across its radius: cut inside its rim by the hem
// while the radius holds two hems, else at the rim, with the note to bind its edge; cut
// at its rim, the port is one line (the cut on the finished edge), not a cut over a rim.
TEST(PlanSheet, APortUnderTwoHemsIsCutAtItsRimAndBound) {
    const struct {
        const char* hem;
        double cut_radius;
        bool bound;
    } cases[] = {{"10mm", 20, false}, {"15mm", 15, false}, {"16mm", 30, true},
                 {"20mm", 30, true},  {"30mm", 30, true},  {"0", 30, false}};
    for (const auto& c : cases) {
        const KiteSheet kite = one_sheet_kite({"30", "cm", "--hem", c.hem, "-o", "p.svg"});
        const bool at_rim = c.cut_radius == 30;
        const auto cut = std::find_if(kite.circles.begin(), kite.circles.end(), [&](const SheetCircle& k) {
            return k.kind == (at_rim ? SheetLine::CutEdge : SheetLine::Cut);
        });
        ASSERT_NE(cut, kite.circles.end()) << c.hem;
        EXPECT_NEAR(cut->radius, c.cut_radius, 1e-9) << c.hem;
        const auto at_port_rim = std::count_if(kite.circles.begin(), kite.circles.end(), [](const SheetCircle& k) {
            return std::abs(k.radius - 30) < 1e-9;
        });
        EXPECT_EQ(at_port_rim, 1) << c.hem;
        const bool bound = std::any_of(kite.texts.begin(), kite.texts.end(), [](const SheetText& t) {
            return t.text.find("too small for a hem: bind its edge") != std::string::npos;
        });
        EXPECT_EQ(bound, c.bound) << c.hem;
    }
}

// Where a cut line lies on the finished edge (no hem; a port too small for one) it is
// drawn once, as the line cut on the edge: no cut line over an edge, on the sail, the
// port or any piece, on the tiles and the one sheet alike; with a hem, each cut line
// stands apart from every edge.
TEST(PlanSheet, ACutOnTheFinishedEdgeIsOneLine) {
    auto same = [](const std::vector<PlanPoint>& p, const std::vector<PlanPoint>& q) {
        if (p.size() != q.size()) return false;
        for (size_t i = 0; i < p.size(); ++i) {
            if (std::hypot(p[i].x - q[i].x, p[i].y - q[i].y) > 1e-6) return false;
        }
        return true;
    };
    // Two lines over each other: paths through the same points, or circles alike.
    auto doubled = [&](const KiteSheet& sheet) {
        size_t pairs = 0;
        for (size_t i = 0; i < sheet.paths.size(); ++i) {
            for (size_t j = i + 1; j < sheet.paths.size(); ++j) pairs += same(sheet.paths[i].points, sheet.paths[j].points);
        }
        for (size_t i = 0; i < sheet.circles.size(); ++i) {
            for (size_t j = i + 1; j < sheet.circles.size(); ++j) {
                pairs += same({sheet.circles[i].centre}, {sheet.circles[j].centre}) &&
                         std::abs(sheet.circles[i].radius - sheet.circles[j].radius) < 1e-6;
            }
        }
        return pairs;
    };
    auto kinds = [](const KiteSheet& sheet, SheetLine kind) {
        size_t n = 0;
        for (const SheetPath& p : sheet.paths) n += p.kind == kind;
        for (const SheetCircle& c : sheet.circles) n += c.kind == kind;
        return n;
    };
    const struct {
        std::vector<std::string> words;
        bool cut_apart; // every cut line outside its edge
    } cases[] = {{{"30", "cm", "--hem", "0"}, false},
                 {{"120", "cm", "--hem", "0"}, false},
                 {{"30", "cm", "--hem", "16mm"}, false}, // the port's too small for the hem
                 {{"30", "cm"}, true}};
    for (const auto& c : cases) {
        std::vector<std::string> svg = c.words, pdf = c.words;
        svg.insert(svg.end(), {"-o", "p.svg"});
        pdf.insert(pdf.end(), {"-o", "p.pdf"});
        const PlanDocument one = plan_document(test_request(svg), "9.9", "2026-12-25");
        const OneSheet sheet = one_sheet(one, svg_sheet(one));
        std::string where;
        for (const std::string& w : c.words) where += w + " ";
        EXPECT_EQ(doubled(sheet.kite), 0u) << where;
        EXPECT_EQ(doubled(sheet.pieces), 0u) << where;
        EXPECT_EQ(kinds(sheet.kite, SheetLine::CutEdge) + kinds(sheet.pieces, SheetLine::CutEdge) == 0,
                  c.cut_apart) << where;
        const bool hem = one.shape.hem > 0;
        EXPECT_EQ(kinds(sheet.kite, SheetLine::Edge) > 0, hem) << where;
        each_tile(tiled_plan(pdf), [&](long long, long long, const TileSheet& tile) {
            EXPECT_EQ(doubled(tile.kite) + doubled(tile.pieces), 0u) << where;
        });
    }
}

// The legend names the lines the plan draws: with a hem the cut line and the finished
// edge, without one the one line cut on the edge; and its samples of the finished edge
// and the marks look apart: the edge a bolder line, the marks a mark (a bar and a ring),
// not a line like it.
TEST(PlanSheet, TheLegendShowsTheLinesDrawnEachInALookOfItsOwn) {
    for (const char* hem : {"10mm", "0"}) {
        PlanShape shape{};
        shape.hem = std::string(hem) == "0" ? 0 : 10;
        PageMargins legend;
        add_legend(legend, shape, 0, 0, 3.4);
        std::vector<std::string> names;
        for (const PageText& t : legend.texts) names.push_back(t.text.text);
        const std::vector<std::string> expected =
            shape.hem > 0 ? std::vector<std::string>{"cut line", "finished edge"}
                          : std::vector<std::string>{"cut line on the finished edge (no hem)"};
        ASSERT_EQ(names.size(), expected.size() + 2) << hem;
        for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(names[i], expected[i]) << hem;
        // One sample a row, but for the marks' bar and ring and the centre line's dash,
        // dot and dash.
        size_t marks = 0;
        for (const SheetPath& p : legend.paths) marks += p.kind == SheetLine::Mark;
        EXPECT_EQ(marks, 2u) << hem;
        EXPECT_EQ(legend.paths.size(), expected.size() + 5) << hem;
    }
    EXPECT_GE(line_style(SheetLine::Edge).width, 1.5 * line_style(SheetLine::Mark).width);
    EXPECT_EQ(line_style(SheetLine::CutEdge).width, line_style(SheetLine::Edge).width);
    EXPECT_TRUE(line_style(SheetLine::CutEdge).dashes.empty());
}

// A label pushed away from its point has a leader from the point to the nearest point
// of its box, and only such a label: as many leaders as labels standing away.
TEST(PlanSheet, ALeaderRunsFromThePointToEachLabelStandingAway) {
    const struct {
        std::vector<std::string> words;
        size_t leaders, labels;
    } cases[] = {{{"30", "cm", "-o", "p.pdf"}, 0, 9},
                 {{"12", "in", "-o", "p.pdf", "--paper", "letter"}, 10, 15},
                 {{"2000", "mm", "-o", "p.pdf"}, 0, 9},
                 {{"30", "cm", "-o", "p.pdf", "--overlap", "40mm"}, 4, 10}};
    for (const auto& c : cases) {
        const PlanDocument plan = tiled_plan(c.words);
        size_t leaders_seen = 0, labels = 0;
        each_tile(plan, [&](long long, long long, const TileSheet& tile) {
            labels += tile.kite.texts.size();
            for (const SheetPath& leader : leaders(tile.kite, plan.shape)) {
                ++leaders_seen;
                const PlanPoint from = leader.points[0], to = leader.points[1];
                const bool ends_on_a_label =
                    std::any_of(tile.kite.texts.begin(), tile.kite.texts.end(), [&](const SheetText& t) {
                        return std::clamp(from.x, t.at.x, t.at.x + t.width) == to.x &&
                               std::clamp(from.y, t.at.y, t.at.y + t.height) == to.y;
                    });
                EXPECT_TRUE(ends_on_a_label) << c.words[0] << ": " << to.x << ", " << to.y;
            }
        });
        EXPECT_EQ(leaders_seen, c.leaders) << c.words[0] << " " << c.words.back();
        EXPECT_EQ(labels, c.labels) << c.words[0] << " " << c.words.back();
        EXPECT_TRUE(leaders(one_sheet_kite(c.words), plan.shape).empty()) << c.words[0];
    }
}

// Labels crowded together, placed in turn: the port's at its wished place by the rim;
// the upper bridle point's, 3 mm under the rim, blocked there by it and so mirrored to
// the point's other side, as near, with no leader; the lower bridle point's, at the rim,
// blocked on both sides and so one step down and away, with a leader.
TEST(PlanSheet, ACrowdedLabelStandsMirroredOrStepsAwayWithALeader) {
    const PlanDocument plan = plan_document(test_request({"30", "cm", "-o", "p.svg"}), "9.9", "2026-12-25");
    PlanShape shape = plan.shape;
    const PlanPoint rim{shape.port_centre.x + shape.port_radius, shape.port_centre.y};
    shape.upper_bridle = {rim.x, rim.y + 3};
    shape.lower_bridle = rim;
    const PlanBox room{-500, -500, 1000, 1000};
    const KiteSheet kite = kite_sheet(shape, plan.figures, room, room);
    const auto label = [&](const std::string& start) {
        return *std::find_if(kite.texts.begin(), kite.texts.end(),
                             [&](const SheetText& t) { return t.text.rfind(start, 0) == 0; });
    };
    const SheetText upper = label(plan.figures.upper_bridle_label);
    const SheetText lower = label(plan.figures.lower_bridle_label);
    EXPECT_EQ(upper.at.x + upper.width, rim.x - 4);
    EXPECT_EQ(upper.at.y, rim.y + 3 - LABEL_TOP);
    EXPECT_EQ(lower.at.x, rim.x + 4);
    EXPECT_EQ(lower.at.y, rim.y - LABEL_TOP + lower.height / 2 + 1);
    const std::vector<SheetPath> lines = leaders(kite, shape);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].points[0].y, rim.y);
    EXPECT_EQ(lines[0].points[1].y, lower.at.y);
}

// A tile names each kept neighbour in the margin on that neighbour's side: the one above
// over the frame with an arrow up, the one below under it with an arrow down, the left
// and right ones turned along the sides with arrows to them.
TEST(PlanSheet, NeighboursAreNamedOnTheirOwnSides) {
    const PlanDocument plan = tiled_plan({"2000", "mm", "-o", "p.pdf"});
    const PlanTiling& t = plan.tiling;
    const PlanBox f = t.frame;
    each_tile(plan, [&](long long row, long long column, const TileSheet& tile) {
        const TileSide sides[] = {{-1, 0, "↑"}, {1, 0, "↓"}, {0, -1, "←"}, {0, 1, "→"}};
        for (const TileSide& side : sides) {
            const long long r = row + side.rows, col = column + side.columns;
            const std::string name = std::string(side.arrow) + " " + tile_name(t, r, col);
            const auto named = std::find_if(tile.margins.texts.begin(), tile.margins.texts.end(),
                                            [&](const PageText& p) { return p.text.text == name; });
            ASSERT_EQ(named != tile.margins.texts.end(), tile_page(t, r, col) != 0) << name;
            if (named == tile.margins.texts.end()) continue;
            const PlanPoint at = named->pivot;
            const bool on_its_side = side.rows < 0      ? at.y < f.y && named->turns == 0
                                     : side.rows > 0    ? at.y > f.y + f.height && named->turns == 0
                                     : side.columns < 0 ? at.x < f.x && named->turns == -1
                                                        : at.x > f.x + f.width && named->turns == 1;
            EXPECT_TRUE(on_its_side) << tile_place(row, column) << ": " << name;
        }
    });
}

// Neighbouring tiles share the overlap, however wide: each tile starts one frame less
// the overlap after the one before it, and a wider overlap takes more pages.
TEST(PlanSheet, TilesStepByTheFrameLessTheOverlap) {
    long long pages_before = 0;
    for (const char* overlap : {"0", "10mm", "25mm", "60mm"}) {
        const PlanDocument plan = tiled_plan({"2000", "mm", "-o", "p.pdf", "--overlap", overlap});
        const PlanTiling& t = plan.tiling;
        const double o = plan_unit_named("mm")->millimetres * std::atof(overlap);
        EXPECT_DOUBLE_EQ(t.overlap, o) << overlap;
        EXPECT_NEAR(tile_origin(t, 0, 1).x - tile_origin(t, 0, 0).x, t.frame.width - o, 1e-9) << overlap;
        EXPECT_NEAR(tile_origin(t, 1, 0).y - tile_origin(t, 0, 0).y, t.frame.height - o, 1e-9) << overlap;
        EXPECT_GT(plan_pages(t), pages_before) << overlap;
        pages_before = plan_pages(t);
    }
}

// No label of a tile stands in a band it shares with a kept neighbour, which the
// neighbour's page covers, nor past its frame.
TEST(PlanSheet, LabelsStandClearOfTheSharedBands) {
    for (const char* overlap : {"10mm", "40mm"}) {
        for (const char* width : {"30", "45", "2000"}) {
            const PlanDocument plan =
                tiled_plan({width, width[0] == '2' ? "mm" : "cm", "-o", "p.pdf", "--overlap", overlap});
            each_tile(plan, [&](long long row, long long column, const TileSheet& tile) {
                const PlanBox frame = tile_frame_on_kite(plan.tiling, row, column);
                for (const SheetText& t : tile.kite.texts) {
                    const PlanBox box{t.at.x, t.at.y, t.width, t.height};
                    const std::string where = std::string(width) + " " + overlap + " " +
                                              tile_place(row, column) + ": " + t.text;
                    EXPECT_TRUE(within(box, frame)) << where;
                    for (const PlanBox& band : tile.bands) {
                        EXPECT_FALSE(overlapping(box, band)) << where;
                    }
                }
            });
        }
    }
}

// The bars a builder checks the print's scale by, on every page: exactly 100 mm and 4 in
// across and 3 mm high, the 4 in bar 7 mm under the other, the upright one exactly 100 mm
// high, each with its label after it.
TEST(PlanSheet, TheBarsMeasureExactlyAHundredMillimetresAndFourInches) {
    PlanTiling t{};
    t.sheet_width = 210;
    t.sheet_height = 297;
    PageMargins m;
    add_page_end(m, t, "made");
    ASSERT_EQ(m.solids.size(), 3u);
    const PlanBox across = m.solids[0], inches = m.solids[1], upright = m.solids[2];
    EXPECT_EQ(across.width, 100.0);
    EXPECT_EQ(inches.width, 4 * 25.4);
    EXPECT_EQ(across.height, 3.0);
    EXPECT_EQ(inches.height, 3.0);
    EXPECT_EQ(inches.x, across.x);
    EXPECT_EQ(inches.y, across.y + 7);
    EXPECT_EQ(upright.height, 100.0);
    EXPECT_EQ(upright.y + upright.height, inches.y + inches.height); // their feet level
    ASSERT_GE(m.texts.size(), 2u);
    EXPECT_EQ(m.texts[0].text.text, "100 mm");
    EXPECT_EQ(m.texts[0].text.at.x, across.x + across.width + 2);
    EXPECT_EQ(m.texts[1].text.text, "4 in");
    EXPECT_EQ(m.texts[1].text.at.x, inches.x + inches.width + 2);
}

// The one sheet has the tiles' upright bar: 100 mm high and 2 mm wide under the title,
// its label turned beside it, every line and label of the drawing right of it and the
// bars at the foot under it, even for a kite lower than the bar.
TEST(PlanSheet, TheOneSheetHasAnUprightBarClearOfTheDrawing) {
    for (const char* width : {"4.505", "30", "120"}) {
        const PlanDocument plan = plan_document(test_request({width, "cm", "-o", "p.svg"}), "9.9", "2026-12-25");
        const SvgSheet sheet = svg_sheet(plan);
        const OneSheet one = one_sheet(plan, sheet);
        const auto upright = std::find_if(one.bars.solids.begin(), one.bars.solids.end(),
                                          [](const PlanBox& b) { return b.height > b.width; });
        ASSERT_NE(upright, one.bars.solids.end()) << width;
        EXPECT_EQ(upright->height, 100.0) << width;
        EXPECT_EQ(upright->width, 2.0) << width;
        EXPECT_GE(upright->y, one.title_text.at.y + one.title_text.height) << width;
        for (const PlanBox& bar : one.bars.solids) {
            if (&bar != &*upright) {
                EXPECT_GT(bar.y, upright->y + upright->height) << width;
            }
        }
        EXPECT_EQ(std::count_if(one.bars.texts.begin(), one.bars.texts.end(), [](const PageText& t) {
                      return t.turns != 0 && t.text.text == "100 mm";
                  }), 1) << width;
        const double right = upright->x + upright->width;
        for (const KiteSheet* drawing : {&one.kite, &one.pieces}) {
            for (const SheetPath& p : drawing->paths) {
                for (PlanPoint q : p.points) EXPECT_GT(q.x + sheet.a.x, right) << width;
            }
            for (const SheetCircle& c : drawing->circles) EXPECT_GT(c.centre.x - c.radius + sheet.a.x, right) << width;
            for (const SheetText& t : drawing->texts) EXPECT_GT(t.at.x + sheet.a.x, right) << width << t.text;
        }
    }
}

} // namespace

namespace {

// The tiles whose frames a box meets by more than a touch.
std::vector<std::pair<long long, long long>> tiles_met(const PlanTiling& t, const PlanBox& box) {
    std::vector<std::pair<long long, long long>> met;
    for (long long row = 0; row < t.rows; ++row) {
        for (long long column = 0; column < t.columns; ++column) {
            const PlanBox f = tile_frame_on_kite(t, row, column);
            const PlanBox shrunk{f.x + 1e-6, f.y + 1e-6, f.width - 2e-6, f.height - 2e-6};
            if (overlapping(box, shrunk)) met.push_back({row, column});
        }
    }
    return met;
}

PlanBox text_box(const SheetText& t) { return {t.at.x, t.at.y, t.width, t.height}; }

// Whether the box and the convex outline overlap, by separating axes: the box's two and
// the outline's four normals.
bool meets_outline(const PlanBox& b, const std::array<PlanPoint, 4>& outline) {
    const PlanPoint box[] = {{b.x, b.y}, {b.x + b.width, b.y}, {b.x + b.width, b.y + b.height}, {b.x, b.y + b.height}};
    std::vector<PlanPoint> axes = {{1, 0}, {0, 1}};
    for (size_t i = 0; i < 4; ++i) {
        axes.push_back({outline[(i + 1) % 4].y - outline[i].y, outline[i].x - outline[(i + 1) % 4].x});
    }
    for (PlanPoint axis : axes) {
        double p0 = INFINITY, p1 = -INFINITY, q0 = INFINITY, q1 = -INFINITY;
        for (PlanPoint p : outline) p0 = std::min(p0, axis.x * p.x + axis.y * p.y), p1 = std::max(p1, axis.x * p.x + axis.y * p.y);
        for (PlanPoint p : box) q0 = std::min(q0, axis.x * p.x + axis.y * p.y), q1 = std::max(q1, axis.x * p.x + axis.y * p.y);
        if (p1 <= q0 || q1 <= p0) return false;
    }
    return true;
}

// Each pattern piece beside the sail: its cut line within its box, the box clear of the
// sail's cut line, of its labels (on the one sheet and on every tile) and of every other
// piece's box, and wholly on kept tiles, where its name stands whole on one of them.
TEST(PlanSheet, EachPieceStandsWhollyOnKeptTilesClearOfTheSailAndTheOthers) {
    const std::vector<std::vector<std::string>> cases = {
        {"30", "cm"}, {"12", "in", "--paper", "letter"}, {"120", "cm"}, {"2000", "mm"},
        {"4.505", "mm"}, {"30", "cm", "--overlap", "40mm"}};
    for (std::vector<std::string> words : cases) {
        words.insert(words.end(), {"-o", "p.pdf"});
        const PlanDocument plan = tiled_plan(words);
        const std::vector<PiecePlace> places = place_pieces(plan.shape, plan.figures, plan.patches);
        ASSERT_EQ(places.size(), plan.patches.size());
        std::vector<PlanBox> taken;
        for (const SheetText& t : one_sheet(plan, svg_sheet(plan)).kite.texts) taken.push_back(text_box(t));
        each_tile(plan, [&](long long, long long, const TileSheet& tile) {
            for (const SheetText& t : tile.kite.texts) taken.push_back(text_box(t));
        });
        for (size_t i = 0; i < places.size(); ++i) {
            const PlanPatch& patch = plan.patches[i];
            const PlanBox cut{places[i].at.x + patch.box.x, places[i].at.y + patch.box.y, patch.box.width,
                              patch.box.height};
            const std::string where = words[0] + ": " + patch.name;
            EXPECT_TRUE(within(cut, places[i].room)) << where;
            EXPECT_FALSE(meets_outline(places[i].room, plan.shape.cut)) << where;
            for (const PlanBox& other : taken) EXPECT_FALSE(overlapping(places[i].room, other)) << where;
            taken.push_back(places[i].room);
            for (auto [row, column] : tiles_met(plan.tiling, places[i].room)) {
                EXPECT_NE(tile_page(plan.tiling, row, column), 0) << where << " " << tile_place(row, column);
            }
        }
        size_t names = 0;
        each_tile(plan, [&](long long row, long long column, const TileSheet& tile) {
            for (const SheetText& name : tile.pieces.texts) {
                ++names;
                EXPECT_TRUE(within(text_box(name), tile_label_room(plan.tiling, row, column))) << name.text;
                for (const SheetText& label : tile.kite.texts) {
                    EXPECT_FALSE(overlapping(text_box(name), text_box(label))) << name.text << " on " << label.text;
                }
            }
        });
        EXPECT_GE(names, plan.patches.size()) << words[0];
    }
}

} // namespace

namespace {

// A sail's label whose best place a piece's box takes stands elsewhere, clear of it.
TEST(PlanSheet, ASailsLabelKeepsClearOfThePiecesBoxes) {
    const PlanDocument plan = plan_document(test_request({"30", "cm", "-o", "p.svg"}), "9.9", "2026-12-25");
    const PlanShape& s = plan.shape;
    const PlanBox room{-500, -500, 1000, 1000};
    // Over the port's label as it stands with nothing in its way.
    const PlanBox piece{s.port_centre.x + s.port_radius, s.port_centre.y - 5, 60, 10};
    for (const std::vector<PlanBox>& avoid : {std::vector<PlanBox>{}, std::vector<PlanBox>{piece}}) {
        const KiteSheet kite = kite_sheet(s, plan.figures, room, room, avoid);
        const auto port = std::find_if(kite.texts.begin(), kite.texts.end(),
                                       [&](const SheetText& t) { return t.text == plan.figures.port_label; });
        ASSERT_NE(port, kite.texts.end());
        EXPECT_EQ(overlapping(text_box(*port), piece), avoid.empty()) << avoid.size();
    }
}

} // namespace
