// The projector's page: a grid over the whole page whose corners are crossings, the kite
// whole on it at full size, light on dark or dark on light, its lines as wide as asked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "plan/model/plan_projector.h"
#include "plan/writers/plan_files.h"
#include "plan_test_plans.h"

namespace {

ProjectorSheet projector_of(const std::vector<std::string>& words) {
    const PlanRequest request = test_request(words);
    return projector_sheet(plan_document(request, "9.9", "2026-12-25"), request);
}

// How many steps `length` is; -1 when it is not a whole number of them.
long long whole(double length, double step) {
    const double n = length / step;
    return std::abs(n - std::round(n)) < 1e-6 ? std::llround(n) : -1;
}

struct GridCase {
    std::vector<std::string> words;
    double step; // the grid's, in mm
};

const GridCase GRID_CASES[] = {
    {{"30", "cm", "-o", "p.pdf", "--projector"}, 50},
    {{"2000", "mm", "-o", "p.pdf", "--projector", "--light"}, 50},
    {{"100", "cm", "-o", "p.pdf", "--projector", "--hem", "0"}, 50},
    {{"12", "in", "-o", "p.pdf", "--projector"}, 50.8},
    {{"5", "ft", "-o", "p.pdf", "--projector", "--line-width", "1/8 in"}, 50.8},
};

// The grid lies every step over the whole page, every other line bold, and the page's
// sides are whole bold steps, so that its four corners are bold crossings a projector is
// squared by.
TEST(PlanProjector, GridCoversThePageAndItsCornersAreBoldCrossings) {
    for (const GridCase& c : GRID_CASES) {
        const ProjectorSheet s = projector_of(c.words);
        const std::string what = c.words[0] + " " + c.words[1];
        EXPECT_DOUBLE_EQ(s.step, c.step) << what;
        EXPECT_DOUBLE_EQ(s.bold_step, 2 * c.step) << what;
        const long long across = whole(s.width, s.bold_step), down = whole(s.height, s.bold_step);
        ASSERT_GT(across, 0) << what << ": width " << s.width;
        ASSERT_GT(down, 0) << what << ": height " << s.height;
        std::vector<double> xs, ys;
        for (const GridLine& g : projector_grid(s)) {
            const bool upright = g.from.x == g.to.x;
            const double at = upright ? g.from.x : g.from.y;
            // From edge to edge of the page.
            if (upright) EXPECT_TRUE(g.from.y == 0 && g.to.y == s.height) << what;
            else EXPECT_TRUE(g.from.x == 0 && g.to.x == s.width) << what;
            const long long steps = whole(at, s.step);
            ASSERT_GE(steps, 0) << what << ": a line at " << at;
            EXPECT_EQ(g.bold, steps % 2 == 0) << what << ": the line at " << at;
            (upright ? xs : ys).push_back(at);
        }
        std::sort(xs.begin(), xs.end());
        std::sort(ys.begin(), ys.end());
        EXPECT_EQ(xs.size(), size_t(2 * across + 1)) << what;
        EXPECT_EQ(ys.size(), size_t(2 * down + 1)) << what;
        EXPECT_DOUBLE_EQ(xs.front(), 0) << what;
        EXPECT_DOUBLE_EQ(xs.back(), s.width) << what;
        EXPECT_DOUBLE_EQ(ys.front(), 0) << what;
        EXPECT_DOUBLE_EQ(ys.back(), s.height) << what;
    }
}

bool box_within(double x, double y, double width, double height, double x0, double y0,
                double x1, double y1) {
    return x >= x0 && y >= y0 && x + width <= x1 && y + height <= y1;
}

// The whole kite stands on the page, A on a grid crossing, its labels and pieces under
// the title and its words, which fit the page's width; and the page is the least whole
// number of bold steps: a bold step less would cut off what it holds.
TEST(PlanProjector, KiteWholeOnTheLeastPageUnderTheTitle) {
    for (const GridCase& c : GRID_CASES) {
        const PlanRequest request = test_request(c.words);
        const PlanDocument plan = plan_document(request, "9.9", "2026-12-25");
        const ProjectorSheet s = projector_sheet(plan, request);
        const std::string what = c.words[0] + " " + c.words[1];
        EXPECT_GE(whole(s.a.x, s.step), 0) << what;
        EXPECT_GE(whole(s.a.y, s.step), 0) << what;
        ASSERT_EQ(s.texts.size(), 2u) << what;
        const double band = s.texts[1].at.y + s.texts[1].height;
        double right = 0, foot = 0;
        for (const SheetText& t : s.texts) {
            EXPECT_TRUE(box_within(t.at.x, t.at.y, t.width, t.height, 0, 0, s.width, band)) << what << ": " << t.text;
            right = std::max(right, t.at.x + t.width);
        }
        const PlanBox cloth = cloth_box(plan.shape);
        // From the kite's millimetres onto the page.
        std::vector<PlanBox> boxes = piece_rooms(plan);
        boxes.push_back({cloth.x - PLAN_LETTER_ROOM, cloth.y - PLAN_LETTER_ROOM,
                         cloth.width + 2 * PLAN_LETTER_ROOM, cloth.height + 2 * PLAN_LETTER_ROOM});
        for (PlanBox& b : boxes) b = {b.x + s.a.x, b.y + s.a.y, b.width, b.height};
        for (const KiteSheet* k : {&s.kite, &s.pieces}) {
            for (const SheetText& t : k->texts) boxes.push_back({t.at.x, t.at.y, t.width, t.height});
        }
        // The sail's cut line, moved with the rest.
        EXPECT_NEAR(s.kite.paths[0].points[0].x, plan.shape.cut[0].x + s.a.x, 1e-9) << what;
        EXPECT_NEAR(s.kite.paths[0].points[0].y, plan.shape.cut[0].y + s.a.y, 1e-9) << what;
        for (const PlanBox& b : boxes) {
            EXPECT_TRUE(box_within(b.x, b.y, b.width, b.height, 0, band, s.width, s.height))
                << what << ": a box at " << b.x << ", " << b.y;
            right = std::max(right, b.x + b.width);
            foot = std::max(foot, b.y + b.height);
        }
        EXPECT_EQ(plan.patches.empty(), s.pieces.paths.empty()) << what;
        // Beyond what it holds, at most a bold step and the drawing's margin.
        EXPECT_GT(right, s.width - s.bold_step - 20) << what;
        EXPECT_GT(foot, s.height - s.bold_step - 20) << what;
    }
}

// Light lines on a dark ground, or with --light dark on light; the grid between the two,
// so that the kite's lines stand out over it, its bold lines nearer the kite's.
TEST(PlanProjector, GroundAndInkAsAsked) {
    for (const bool light : {false, true}) {
        std::vector<std::string> words{"30", "cm", "-o", "p.pdf", "--projector"};
        if (light) words.push_back("--light");
        const ProjectorSheet s = projector_of(words);
        EXPECT_EQ(s.ground, light ? 1 : 0);
        EXPECT_EQ(s.ink, light ? 0 : 1);
        const double fine = std::abs(s.grid_grey - s.ground), bold = std::abs(s.bold_grey - s.ground);
        EXPECT_GT(fine, 0.3) << light;
        EXPECT_GT(bold, fine) << light;
        EXPECT_LT(bold, 1) << light;
    }
}

// The kite's main lines are --line-width wide, or its unit's default; the others keep
// their proportion to them, and the grid's are thinner, as the fine lines are, but no
// thinner than the thinnest line taken. The dashes grow with a line from the print's up to twice
// them, so that a thin line is dashed as in print and a thick one's dashes stay short
// enough for a small piece.
TEST(PlanProjector, LinesAsWideAsAsked) {
    struct Case {
        std::vector<std::string> extra;
        double width;
        double dash_scale; // the dashes against the print's
        double grid, bold; // the grid's lines
    };
    const Case cases[] = {{{}, 1, 2, 0.3, 0.6},
                          {{"--line-width", "2.5mm"}, 2.5, 2, 0.75, 1.5},
                          {{"--line-width", "0.45 mm"}, 0.45, 1.5, 0.135, 0.27},
                          {{"--line-width", "0.1 mm"}, 0.1, 1, 0.1, 0.1}};
    for (const Case& c : cases) {
        std::vector<std::string> words{"30", "cm", "-o", "p.pdf", "--projector"};
        words.insert(words.end(), c.extra.begin(), c.extra.end());
        const ProjectorSheet s = projector_of(words);
        EXPECT_NEAR(s.line_width, c.width, 1e-9);
        EXPECT_NEAR(s.grid_width, c.grid, 1e-9) << c.width;
        EXPECT_NEAR(s.bold_width, c.bold, 1e-9) << c.width;
        for (const SheetLine kind : {SheetLine::Cut, SheetLine::Edge, SheetLine::Mark}) {
            EXPECT_NEAR(projector_line_style(kind, s.line_width).width, c.width, 1e-9);
        }
        const LineStyle print = line_style(SheetLine::Cut);
        const LineStyle cut = projector_line_style(SheetLine::Cut, s.line_width);
        ASSERT_EQ(cut.dashes.size(), print.dashes.size());
        for (size_t i = 0; i < cut.dashes.size(); ++i) {
            EXPECT_NEAR(cut.dashes[i], print.dashes[i] * c.dash_scale, 1e-9) << c.width;
        }
        EXPECT_LT(projector_line_style(SheetLine::Fine, s.line_width).width, c.width);
    }
    const ProjectorSheet inch = projector_of({"12", "in", "-o", "p.pdf", "--projector"});
    EXPECT_NEAR(inch.line_width, 25.4 / 32, 1e-9);
}

// A width too thin to see or too thick to trace is refused in one line that gives the
// range; the range's ends are taken, in any unit.
TEST(PlanProjector, AbsurdLineWidthRefused) {
    struct Case {
        const char* width;
        bool taken;
    };
    const Case cases[] = {{"0.1mm", true},   {"10mm", true},  {"1 cm", true},   {"1/64 in", true},
                          {"0.09 mm", false}, {"10.1mm", false}, {"1/2 in", false}, {"1 m", false}};
    for (const Case& c : cases) {
        std::vector<std::string> words{"30", "cm", "-o", "p.pdf", "--projector", "--line-width", c.width};
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        PlanRequest request;
        std::string error;
        EXPECT_EQ(read_plan_request(int(argv.size()), argv.data(), request, error), c.taken) << c.width;
        if (c.taken) continue;
        EXPECT_NE(error.find(std::string("\"") + c.width + "\""), std::string::npos) << error;
        EXPECT_NE(error.find("give --line-width from 0.1 mm to 10 mm"), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

// The scale's words give the grid's steps and the page's size in the grid's unit.
TEST(PlanProjector, ScaleWordsInTheGridsUnit) {
    struct Case {
        std::vector<std::string> words;
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        {{"30", "cm", "-o", "p.pdf", "--projector"}, {"Grid every 50 mm, bold every 100 mm", " mm."}},
        {{"12", "in", "-o", "p.pdf", "--projector"}, {"Grid every 2 in, bold every 4 in", " in."}},
    };
    for (const Case& c : cases) {
        const ProjectorSheet s = projector_of(c.words);
        const std::string size = projector_size_text(s);
        const double unit = s.inches ? 25.4 : 1;
        EXPECT_EQ(size, plan_number(std::round(s.width / unit)) + " × " +
                            plan_number(std::round(s.height / unit)) + (s.inches ? " in" : " mm"));
        EXPECT_NE(s.texts[0].text.find("Tessary Kite, spar " + c.words[0] + " " + c.words[1]),
                  std::string::npos) << s.texts[0].text;
        const std::string& words = s.texts[1].text;
        EXPECT_NE(words.find("on a page of " + size), std::string::npos) << words;
        for (const std::string& part : c.parts) EXPECT_NE(words.find(part), std::string::npos) << words;
    }
}

} // namespace

namespace {

// The file's bytes for these arguments, or the refusal as its error.
bool projector_file(const std::vector<std::string>& words, std::string& bytes, PlanFile& file,
                    std::string& error) {
    const PlanRequest request = test_request(words);
    const PlanDocument plan = plan_document(request, "9.9", "2026-12-25");
    return text_plan_file(request, plan, file, error) && file.write(bytes, error);
}

// The file fills the page with the ground first, draws the grid's fine and bold lines
// over it and the kite over them in the ink, its main lines as wide as asked; its one
// date is the plan's day.
TEST(PlanProjector, FileDrawsGroundThenGridThenKite) {
    struct Case {
        std::vector<std::string> extra;
        const char *ground, *ink, *width, *grid, *bold;
    };
    const Case cases[] = {{{}, "0 0 0", "1 1 1", "1", "0.3", "0.6"},
                          {{"--light", "--line-width", "2.5mm"}, "1 1 1", "0 0 0", "2.5", "0.75", "1.5"}};
    for (const Case& c : cases) {
        std::vector<std::string> words{"30", "cm", "-o", "p.pdf", "--projector"};
        words.insert(words.end(), c.extra.begin(), c.extra.end());
        const ProjectorSheet s = projector_of(words);
        std::string bytes, error;
        PlanFile file;
        ASSERT_TRUE(projector_file(words, bytes, file, error)) << error;
        const std::string size = projector_size_text(s);
        EXPECT_EQ(file.summary.rfind("one page of " + size + " for a projector", 0), 0u) << file.summary;
        EXPECT_EQ(bytes.rfind("%PDF-1.4", 0), 0u);
        const size_t ground = bytes.find(std::string(c.ground) + " rg 0 0 600 300 re f");
        const std::string fine_stroke = std::string(" RG ") + c.grid + " w";
        const std::string bold_stroke = std::string(" RG ") + c.bold + " w";
        const size_t grid = bytes.find(fine_stroke);
        const size_t kite = bytes.find(std::string(c.ink) + " RG " + c.width + " w");
        ASSERT_NE(ground, std::string::npos) << c.ground;
        ASSERT_NE(kite, std::string::npos) << c.width;
        EXPECT_LT(ground, grid);
        EXPECT_LT(grid, kite);
        size_t fine = 0, bold = 0;
        for (const GridLine& g : projector_grid(s)) (g.bold ? bold : fine) += 1;
        EXPECT_EQ(count(bytes, fine_stroke), fine) << c.width;
        EXPECT_EQ(count(bytes, bold_stroke), bold) << c.width;
        EXPECT_NE(bytes.find("(Grid every 50 mm, bold every 100 mm"), std::string::npos);
        // Dated by the plan's day alone, so that the page's download is the same file.
        EXPECT_NE(bytes.find("/CreationDate (D:20261225)"), std::string::npos);
    }
}

// A page whose side would pass a PDF page's 200 in is refused in one line that names
// the tiled PDF; a kite whose page stays within it is made.
TEST(PlanProjector, PageBeyondAPdfPagesSideRefused) {
    struct Case {
        const char* width;
        bool made;
    };
    for (const Case& c : {Case{"300", true}, Case{"689", false}}) {
        std::string bytes, error;
        PlanFile file;
        const bool made = projector_file({c.width, "cm", "-o", "p.pdf", "--projector"}, bytes, file, error);
        EXPECT_EQ(made, c.made) << c.width << ": " << error;
        if (made) continue;
        EXPECT_NE(error.find("larger than a PDF page's 200 in (5080 mm)"), std::string::npos) << error;
        EXPECT_NE(error.find("leave out --projector"), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

} // namespace
