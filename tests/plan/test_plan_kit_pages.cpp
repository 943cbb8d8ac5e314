// The pages of the kit after the tiles: what to buy, how to build and how to fly, each
// with its text whole within the page and clear of the rest.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "plan/model/plan_cover.h"
#include "plan/model/plan_kit_pages.h"
#include "plan_test_plans.h"

namespace {

struct Box {
    PlanBox box;
    std::string text;
};

bool overlapping(const PlanBox& p, const PlanBox& q) {
    return p.x < q.x + q.width && q.x < p.x + p.width && p.y < q.y + q.height && q.y < p.y + p.height;
}

// Whether the segment passes through the box, tested at many points along it.
bool crosses(PlanPoint p, PlanPoint q, const PlanBox& b) {
    for (int i = 0; i <= 200; ++i) {
        const double x = p.x + (q.x - p.x) * i / 200, y = p.y + (q.y - p.y) * i / 200;
        if (x > b.x && x < b.x + b.width && y > b.y && y < b.y + b.height) return true;
    }
    return false;
}

// Every unturned text of the page and of its drawing, a hair smaller than measured.
std::vector<Box> text_boxes(const KitPage& page) {
    std::vector<Box> boxes;
    auto add = [&](const SheetText& t) {
        boxes.push_back({{t.at.x + 0.05, t.at.y + 0.05, t.width - 0.1, t.height - 0.1}, t.text});
    };
    for (const PageText& t : page.text.texts) {
        if (t.turns == 0) add(t.text);
    }
    for (const SheetText& t : page.drawing.texts) add(t);
    return boxes;
}

// A kit page as a builder reads it: every text within the paper's printable part and
// above the page's end but for the bars' labels, no text on another, and no line of the
// drawing through a text.
void expect_page_reads(const PlanDocument& plan, const KitPage& page, const std::string& where) {
    const PlanTiling& t = plan.tiling;
    const std::vector<Box> boxes = text_boxes(page);
    for (size_t i = 0; i < boxes.size(); ++i) {
        const PlanBox& b = boxes[i].box;
        const bool bar_label = boxes[i].text == "100 mm" || boxes[i].text == "4 in";
        EXPECT_GE(b.x, PLAN_MARGIN_SIDE - 0.1) << where << ": " << boxes[i].text;
        EXPECT_LE(b.x + b.width, t.sheet_width - PLAN_MARGIN_SIDE) << where << ": " << boxes[i].text;
        EXPECT_GE(b.y, PLAN_PAPER_EDGE) << where << ": " << boxes[i].text;
        EXPECT_LE(b.y + b.height, bar_label ? t.sheet_height - PLAN_PAPER_EDGE : t.sheet_height - PLAN_MARGIN_BOTTOM)
            << where << ": " << boxes[i].text;
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            EXPECT_FALSE(overlapping(b, boxes[j].box)) << where << ": " << boxes[i].text << " on " << boxes[j].text;
        }
        for (const SheetPath& path : page.drawing.paths) {
            const size_t n = path.points.size();
            for (size_t k = 0; k + 1 < n + (path.closed ? 1 : 0); ++k) {
                EXPECT_FALSE(crosses(path.points[k], path.points[(k + 1) % n], b)) << where << ": " << boxes[i].text;
            }
        }
    }
}

TEST(PlanKitPages, EveryTextFitsItsPageClearOfTheOthersAndOfTheDrawings) {
    const std::vector<std::vector<std::string>> cases = {
        {"30", "cm"}, {"12", "in", "--paper", "letter"}, {"120", "cm"}, {"2000", "mm"},
        {"200", "cm", "--stock", "82.5cm"}, {"20", "in", "--stock", "48in", "--cloth-width", "40in"},
        {"4.505", "mm"}, {"35", "cm"}}; // 20 in and 35 cm on A4 landscape
    for (std::vector<std::string> words : cases) {
        words.insert(words.end(), {"-o", "p.pdf"});
        const PlanDocument plan = tiled_plan(words);
        EXPECT_EQ(plan.tiling.landscape, words[0] == "35" || words[0] == "20") << words[0];
        const std::vector<KitPage> pages = kit_pages(plan);
        ASSERT_EQ(pages.size(), size_t(PLAN_KIT_PAGES));
        for (int i = 0; i < PLAN_KIT_PAGES; ++i) {
            const std::string where = words[0] + " " + words[1] + ", page " + std::to_string(kit_page(plan.tiling, i));
            EXPECT_EQ(pages[size_t(i)].bookmark.rfind("page " + std::to_string(kit_page(plan.tiling, i)) + ": ", 0), 0u)
                << where;
            expect_page_reads(plan, pages[size_t(i)], where);
        }
    }
}

// The sticks drawn to scale: each bar as long as its stick at the drawing's scale, a mark
// across it at the end of every cut, and a piece joined from lengths drawn as long as the
// piece, a ferrule at each joint.
TEST(PlanKitPages, TheSticksAreDrawnToScaleWithTheirCuts) {
    const PlanDocument plan = tiled_plan({"200", "cm", "--stock", "82.5cm", "-o", "p.pdf"});
    KiteSheet sheet;
    sticks_drawing(sheet, plan, 0, 0, 200);
    const double scale = 200 / 2000.0; // the spar, joined, is the longest drawn
    std::vector<double> bars, marks;
    for (const SheetPath& p : sheet.paths) {
        if (p.kind == SheetLine::Edge) bars.push_back(p.points[1].x - p.points[0].x);
        if (p.kind == SheetLine::Mark && !p.closed) marks.push_back(p.points[0].x);
    }
    size_t cuts = 0;
    for (size_t s = 0; s < plan.sticks.sticks.size(); ++s) {
        EXPECT_NEAR(bars[s], 825 * scale, 1e-9) << s;
        cuts += plan.sticks.sticks[s].cuts.size();
    }
    EXPECT_EQ(marks.size(), cuts);
    size_t ferrules = 0;
    for (const SheetPath& p : sheet.paths) ferrules += p.kind == SheetLine::Mark && p.closed;
    EXPECT_EQ(ferrules, size_t(plan.sticks.ferrules));
}

} // namespace

namespace {

// Every text run the cover places, unturned: its column, and the map's.
std::vector<Box> cover_boxes(const PlanCover& c) {
    std::vector<Box> boxes;
    auto add = [&](const SheetText& t) {
        boxes.push_back({{t.at.x + 0.05, t.at.y + 0.05, t.width - 0.1, t.height - 0.1}, t.text});
    };
    add(c.title);
    add(c.pages.lines);
    for (const auto* rows : {&c.dimensions, &c.cutting, &c.buying}) {
        for (const CoverRow& row : *rows) {
            add(row.label);
            add(row.value);
            add(row.other);
        }
    }
    add(c.cutting_heading);
    add(c.buying_heading);
    add(c.notice.lines);
    for (const CoverStep& step : c.steps) {
        add(step.heading);
        add(step.body.lines);
    }
    for (const SheetText& letter : c.map.letters) add(letter);
    for (const MapTile& tile : c.map.tiles) {
        for (const SheetText& t : tile.texts) add(t);
    }
    add(c.map.kit_pages);
    return boxes;
}

} // namespace

// The cover names the kit's pages in its sheet line and under its map; its text stays
// within the page and apart (a tile's number and place off the kite's letters), the map's
// line under the map's tiles.
TEST(PlanKitPages, TheCoverNamesTheKitsPagesAndItsTextFits) {
    const std::vector<std::vector<std::string>> cases = {
        {"30", "cm"}, {"12", "in", "--paper", "letter"}, {"120", "cm"}, {"2000", "mm"},
        {"2000", "mm", "--paper", "a3"}, {"35", "cm"}}; // the last on A4 landscape
    for (std::vector<std::string> words : cases) {
        words.insert(words.end(), {"-o", "p.pdf"});
        const PlanDocument plan = tiled_plan(words);
        const PlanCover cover = plan_cover(plan);
        const std::string kit = "what to buy (page " + std::to_string(kit_page(plan.tiling, 0)) + "), how to build (page " +
                                std::to_string(kit_page(plan.tiling, 1)) + ") and how to fly (page " +
                                std::to_string(plan_pages(plan.tiling)) + ")";
        EXPECT_NE(cover.pages.text.find(kit), std::string::npos) << cover.pages.text;
        EXPECT_EQ(cover.map.kit_pages.text, "then " + kit);
        const std::vector<Box> boxes = cover_boxes(cover);
        for (size_t i = 0; i < boxes.size(); ++i) {
            const PlanBox& b = boxes[i].box;
            EXPECT_GE(b.x, PLAN_MARGIN_SIDE - 0.1) << words[0] << ": " << boxes[i].text;
            EXPECT_LE(b.x + b.width, plan.tiling.sheet_width - PLAN_MARGIN_SIDE) << words[0] << ": " << boxes[i].text;
            EXPECT_LE(b.y + b.height, plan.tiling.sheet_height - PLAN_MARGIN_BOTTOM) << words[0] << ": " << boxes[i].text;
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                EXPECT_FALSE(overlapping(b, boxes[j].box)) << words[0] << ": " << boxes[i].text << " on " << boxes[j].text;
            }
        }
        for (const MapTile& tile : cover.map.tiles) {
            EXPECT_LE(tile.box.y + tile.box.height, cover.map.kit_pages.at.y) << words[0];
        }
    }
}

namespace {

// The page's text runs joined, their line breaks as spaces.
std::string page_words(const KitPage& page) {
    std::string words;
    for (const PageText& t : page.text.texts) words += t.text.text + " ";
    std::replace(words.begin(), words.end(), '\n', ' ');
    return words;
}

bool holds(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

} // namespace

// The cover's short table of what to buy and the kit's pages say the figures of the
// buying lines: the count of sticks of the stock, the ferrules, the cloth to buy on the
// bolt as given, the bridle line; the side view's key the tow point and the knot as the
// steps say them.
TEST(PlanKitPages, TheCoverAndTheKitPagesGiveTheBuyingLinesFigures) {
    const std::vector<std::vector<std::string>> cases = {
        {"30", "cm"}, {"200", "cm", "--stock", "82.5cm"}, {"12", "in", "--paper", "letter"},
        {"30", "cm", "--cloth-width", "1.04m", "--knot", "3cm"}};
    for (std::vector<std::string> words : cases) {
        words.insert(words.end(), {"-o", "p.pdf"});
        const PlanDocument plan = tiled_plan(words);
        const std::vector<CoverRow>& rows = plan_cover(plan).buying;
        const std::vector<std::string>& lines = plan.figures.buying;
        ASSERT_EQ(rows.size(), 4u) << words[0];
        const PlanSticks& s = plan.sticks;
        const std::string stock = rows[0].value.text.substr(rows[0].value.text.find(" × ") + 4);
        EXPECT_EQ(rows[0].value.text, std::to_string(s.sticks.size()) + " × " + stock) << words[0];
        EXPECT_TRUE(holds(lines, "Spar sticks, stock " + stock)) << words[0] << ": " << stock;
        EXPECT_EQ(rows[1].value.text, s.ferrules == 0 ? "none"
                                                      : std::to_string(s.ferrules) + " × " +
                                                            spar_length(s.ferrule, *plan.unit))
            << words[0];
        EXPECT_EQ(rows[2].label.text, "Sail cloth, a bolt " + plan.bolt + " wide") << words[0];
        EXPECT_TRUE(holds(lines, "  buy " + rows[2].value.text + " (")) << rows[2].value.text;
        EXPECT_TRUE(holds(lines, "Bridle line: " + rows[3].value.text + " (")) << rows[3].value.text;
        const std::string buy = page_words(buy_page(plan));
        EXPECT_NE(buy.find("a bolt " + plan.bolt + " wide"), std::string::npos) << buy;
        const std::string fly = page_words(fly_page(plan));
        const std::string knot = spar_length(plan_tenths(plan.line.knot), *plan.unit);
        EXPECT_NE(fly.find(" with " + knot + " for a knot at each end"), std::string::npos) << fly;
        EXPECT_TRUE(holds(plan.figures.steps, knot + " of each end in its knot")) << knot;
    }
}
