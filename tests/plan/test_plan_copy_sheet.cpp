// The one sheet for the copy shop: the sheet read from its name, and the plan laid out on
// it whole, clear of the page's edge and of itself, or refused with the way out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "plan/model/plan_copy_sheet.h"
#include "plan_test_plans.h"

namespace {

// A name that fails to read is reported by EXPECT_TRUE, yet the function still returns its sheet
// and the test goes on. An ASSERT_ macro can't stand here, as it returns nothing from a function
// that must return a value.
CopySheet sheet_named(const std::string& name) {
    CopySheet sheet;
    std::string error;
    EXPECT_TRUE(read_copy_sheet(name, sheet, error)) << name << ": " << error;
    return sheet;
}

// The plan of these arguments laid out on the sheet of this name, which must hold it.
CopySheetPage laid_out(const std::vector<std::string>& words, const std::string& name) {
    const PlanDocument plan = plan_document(test_request(words), "9.9", "2026-12-25");
    CopySheetPage page;
    std::string error;
    // On failure the test is marked failed with the refusal's text, but the page is still
    // returned, so checks after it may fail as well.
    EXPECT_TRUE(copy_sheet_page(plan, sheet_named(name), page, error)) << error;
    return page;
}

// The sheet's name itself must be readable, since sheet_named expects that: the refusal wanted
// here is the layout's, not the name's.
std::string refusal(const std::vector<std::string>& words, const std::string& name) {
    const PlanDocument plan = plan_document(test_request(words), "9.9", "2026-12-25");
    CopySheetPage page;
    std::string error;
    EXPECT_FALSE(copy_sheet_page(plan, sheet_named(name), page, error)) << name;
    return error;
}

// Where a point of the kite stands on the page.
PlanPoint on_page(const CopySheetPage& page, PlanPoint p) {
    // Page y runs downwards, so this quarter turn is clockwise to the eye: a point 100 below the
    // pivot, (0, 100), goes to (-100, 0), left of it. The turn comes before the shift to the
    // pivot. Swapping them would turn the pivot too.
    const PlanPoint turned = page.kite_turns == 1 ? PlanPoint{-p.y, p.x} : p;
    return {page.kite_pivot.x + turned.x, page.kite_pivot.y + turned.y};
}

// The edges count as inside, and the slack absorbs rounding from the turns and sums.
bool within(const PlanBox& box, PlanPoint p, double slack = 1e-6) {
    return p.x >= box.x - slack && p.y >= box.y - slack && p.x <= box.x + box.width + slack &&
           p.y <= box.y + box.height + slack;
}

// The comparisons are strict, so boxes that only share an edge do not meet: one from x 0 to 10 and
// one starting at x 10 are clear of each other.
bool meets(const PlanBox& p, const PlanBox& q) {
    return p.x < q.x + q.width && q.x < p.x + p.width && p.y < q.y + q.height && q.y < p.y + p.height;
}

// Each corner of every line, circle and label of the kite and its pieces, on the page.
std::vector<PlanPoint> kite_points(const CopySheetPage& page) {
    std::vector<PlanPoint> points;
    // The kite and its pieces share one pivot and one turn, so on_page serves both.
    for (const KiteSheet* sheet : {&page.kite, &page.pieces}) {
        for (const SheetPath& path : sheet->paths)
            for (PlanPoint p : path.points) points.push_back(on_page(page, p));
        for (const SheetCircle& c : sheet->circles) {
            // Two opposite corners of the square round the circle are enough: after a quarter turn
            // they are still opposite corners, so an upright box that holds both holds the whole
            // circle.
            for (PlanPoint d : {PlanPoint{-1, -1}, PlanPoint{1, 1}})
                points.push_back(on_page(page, {c.centre.x + d.x * c.radius, c.centre.y + d.y * c.radius}));
        }
        for (const SheetText& t : sheet->texts) {
            points.push_back(on_page(page, t.at));
            points.push_back(on_page(page, {t.at.x + t.width, t.at.y + t.height}));
        }
    }
    return points;
}

// The boxes of everything but the kite: the solids and each text, turned as described.
std::vector<PlanBox> margin_boxes(const CopySheetPage& page) {
    // The solids are taken as they stand, already in page coordinates. Only the texts have a pivot
    // and a turn to apply.
    std::vector<PlanBox> boxes = page.page.solids;
    for (const PageText& t : page.page.texts) {
        const SheetText& s = t.text;
        if (t.turns == 0) {
            boxes.push_back({t.pivot.x + s.at.x, t.pivot.y + s.at.y, s.width, s.height});
        } else { // a quarter turn either way: (x, y) to (-y, x) or (y, -x)
            // The least corner after the turn comes from a different corner of the text. A text at
            // (5, 2), 30 wide and 4 high, spans x -6 to -2 and y 5 to 35 when turns is 1, so x0 is
            // -6 and y0 is 5. The other way x0 is 2 and y0 is -35.
            const double x0 = t.turns == 1 ? -(s.at.y + s.height) : s.at.y;
            const double y0 = t.turns == 1 ? s.at.x : -(s.at.x + s.width);
            // Width and height change places, as the text now runs up or down the page.
            boxes.push_back({t.pivot.x + x0, t.pivot.y + y0, s.height, s.width});
        }
    }
    return boxes;
}

} // namespace

TEST(PlanCopySheet, SheetsAreReadByName) {
    // A roll is expected with height 0, as its name gives only a width. The inch rows follow from
    // 25.4 mm to the inch: 36 in is 914.4 mm and 48 in is 1219.2 mm.
    const struct {
        const char* typed;
        const char* name;
        double width, height;
    } cases[] = {
        {"a0", "A0", 841, 1189},
        {"A1", "A1", 594, 841},
        {"a2", "A2", 420, 594},
        {"roll:914mm", "a roll 914 mm wide", 914, 0},
        {"ROLL:36in", "a roll 914.4 mm wide", 914.4, 0},
        {"roll:1067 mm", "a roll 1067 mm wide", 1067, 0},
        {"900x1200mm", "900 × 1200 mm", 900, 1200},
        {"36x48in", "914.4 × 1219.2 mm", 914.4, 1219.2}, // the first side takes the second's unit
        {"90cmX1.2m", "900 × 1200 mm", 900, 1200},       // each its own
        {"900 x 1200 mm", "900 × 1200 mm", 900, 1200},
    };
    for (const auto& c : cases) {
        const CopySheet sheet = sheet_named(c.typed);
        EXPECT_EQ(sheet.name, c.name) << c.typed;
        EXPECT_NEAR(sheet.width, c.width, 1e-9) << c.typed;
        EXPECT_NEAR(sheet.height, c.height, 1e-9) << c.typed;
    }
}

TEST(PlanCopySheet, UnknownAndAbsurdSheetsAreRefusedWithTheWayOut) {
    // Each row gives only a part of the message. The limit of 200 in is 200 × 25.4 = 5080 mm, so
    // 6000 mm and 201 in (5105.4 mm) both pass it.
    const struct {
        const char* typed;
        const char* says;
    } cases[] = {
        {"b0", "unknown sheet \"b0\": give a0, a1, a2, roll:WIDTH"},
        {"a4", "pages of A4 are the tiled PDF's (--paper a4 without --sheet)"},
        {"", "unknown sheet \"\""},
        {"roll:", "unknown sheet"},
        {"roll:914", "is no roll's width: give it with its unit, as in roll:914mm"},
        {"roll:wide", "is no roll's width"},
        {"900x1200", "unknown sheet \"900x1200\": give"},
        {"roll:0mm", "has a side of 0"},
        {"0x1200mm", "has a side of 0"},
        {"900x0mm", "has a side of 0"},
        {"6000x1000mm", "is larger than a PDF page may be: its sides stay within 200 in (5080 mm)"},
        {"roll:201in", "is larger than a PDF page may be"},
    };
    for (const auto& c : cases) {
        CopySheet sheet;
        std::string error;
        EXPECT_FALSE(read_copy_sheet(c.typed, sheet, error)) << c.typed;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.typed << ": " << error;
    }
}

TEST(PlanCopySheet, TheKiteStandsWholeOnThePageClearOfEverythingElse) {
    const struct {
        std::vector<std::string> kite;
        const char* sheet;
        int turns;
    } cases[] = {
        {{"30", "cm"}, "a0", 0},
        {{"30", "cm"}, "a1", 0},
        {{"60", "cm"}, "a0", 1},           // too wide upright: turned a quarter
        {{"100", "cm"}, "roll:914mm", 1},  // a roll holds it turned, not upright
        {{"20", "in"}, "roll:36in", 0},
        {{"30", "cm", "--hem", "0"}, "600x600mm", 0},
    };
    for (const auto& c : cases) {
        const CopySheetPage page = laid_out(c.kite, c.sheet);
        const std::string what = c.kite[0] + c.kite[1] + " on " + c.sheet;
        EXPECT_EQ(page.kite_turns, c.turns) << what;
        // The page less a margin of 10 mm on each side: on A0, 841 wide, x runs from 10 to 831.
        const PlanBox inner{10, 10, page.width - 20, page.height - 20};
        for (const PlanPoint corner : {PlanPoint{page.kite_box.x, page.kite_box.y},
                                       PlanPoint{page.kite_box.x + page.kite_box.width,
                                                 page.kite_box.y + page.kite_box.height}})
            EXPECT_TRUE(within(inner, corner)) << what;
        // The drawing is held to kite_box first, because the check below compares the other boxes
        // with kite_box alone. It would prove nothing if a line or label stuck out of it.
        const std::vector<PlanPoint> points = kite_points(page);
        EXPECT_TRUE(std::all_of(points.begin(), points.end(),
                                [&](PlanPoint p) { return within(page.kite_box, p); })) << what;
        for (const PlanBox& b : margin_boxes(page)) {
            EXPECT_TRUE(within(inner, {b.x, b.y}) && within(inner, {b.x + b.width, b.y + b.height}))
                << what << ": a box at " << b.x << ", " << b.y << " leaves the page";
            EXPECT_FALSE(meets(b, page.kite_box)) << what << ": a box at " << b.x << ", " << b.y;
        }
    }
}

TEST(PlanCopySheet, ARollIsCutAsLongAsThePlanNeeds) {
    for (const char* roll : {"roll:610mm", "roll:914mm", "roll:1067mm"}) {
        const CopySheetPage page = laid_out({"50", "cm"}, roll);
        // Starts from the kite's lower edge and moves down to the lowest edge of any solid or
        // text, whichever ends last.
        double foot = page.kite_box.y + page.kite_box.height;
        for (const PlanBox& b : margin_boxes(page)) foot = std::max(foot, b.y + b.height);
        EXPECT_EQ(page.width, sheet_named(roll).width) << roll;
        EXPECT_EQ(page.height, std::round(page.height)) << roll;
        // The margin under the lowest thing, and less than a millimetre to spare.
        EXPECT_GE(page.height, foot + 10) << roll;
        // Together with the whole-millimetre check this pins the height to foot + 10 rounded up: a
        // foot at 700.3 needs 710.3, so the page is 711, under the limit of 711.3.
        EXPECT_LT(page.height, foot + 11) << roll;
    }
    // The shortest page of the four ways: on the widest roll the kite stands upright.
    EXPECT_EQ(laid_out({"70", "cm"}, "roll:1067mm").kite_turns, 0);
    // The same kite on a narrower roll is turned, so the choice hangs on the roll's width and not
    // on the kite alone.
    EXPECT_EQ(laid_out({"70", "cm"}, "roll:914mm").kite_turns, 1);
}

TEST(PlanCopySheet, TheChecksAreThereAtTheirSizes) {
    // The test square follows the plan's unit: 100 mm a side for cm, 4 in (101.6 mm) for inches.
    // Both scale bars are expected in either unit.
    for (const auto& [unit, side] : {std::pair{"cm", 100.0}, std::pair{"in", 101.6}}) {
        const CopySheetPage page = laid_out({"12", unit}, "a1");
        const std::vector<PlanBox>& solids = page.page.solids;
        // Finds a solid by its size alone, wherever it stands. The tolerance allows for rounding
        // in the inch sizes.
        auto has = [&](double width, double height) {
            return std::any_of(solids.begin(), solids.end(), [&](const PlanBox& b) {
                return std::abs(b.width - width) < 1e-9 && std::abs(b.height - height) < 1e-9;
            });
        };
        EXPECT_TRUE(has(100, 3) && has(101.6, 3)) << unit << ": the 100 mm and 4 in bars";
        EXPECT_TRUE(has(2, 100)) << unit << ": the upright bar";
        EXPECT_TRUE(has(side, 1) && has(1, side)) << unit << ": the test square's sides";
        // Only the start of each legend text is compared, so more words may follow it.
        for (const char* kind : {"cut line", "finished edge", "spine and spar", "marks: B"}) {
            EXPECT_TRUE(std::any_of(page.page.texts.begin(), page.page.texts.end(), [&](const PageText& t) {
                return t.text.text.starts_with(kind);
            })) << unit << ": the legend has no " << kind;
        }
    }
}

TEST(PlanCopySheet, AKiteTooLargeIsRefusedNamingTheSmallestSheetThatHoldsIt) {
    // Some kites appear twice with the same sheet, so that separate parts of one message are
    // checked. A0 is 841 mm wide, and the 80 cm kite it can't hold is sent on to a roll of 914 mm.
    const struct {
        std::vector<std::string> kite;
        const char* sheet;
        const char* says;
    } cases[] = {
        {{"60", "cm"}, "a1", "the plan does not fit on A1: the kite at full size with its figures "
                             "and test square needs "},
        {{"60", "cm"}, "a1", "; A0 holds it: --sheet a0"},
        {{"30", "cm"}, "300x300mm", "; A1 holds it: --sheet a1"},
        {{"30", "cm"}, "a2", "; A1 holds it: --sheet a1"},
        {{"10", "cm"}, "300x300mm", "; A2 holds it: --sheet a2"},
        {{"80", "cm"}, "a0", "; a roll 914 mm wide holds it: --sheet roll:914mm"},
        {{"80", "cm"}, "roll:610mm", "--sheet roll:914mm"},
        {{"200", "cm"}, "a0", "or make the tiled PDF (-o FILE.pdf without --sheet)"},
        {{"200", "cm"}, "a0", "; give a sheet that size (--sheet "},
        // A roll wide enough for the kite turned, but the page would pass 200 in.
        {{"600", "cm"}, "roll:5000mm", "more than a PDF page may have (200 in a side): make the tiled PDF"},
    };
    for (const auto& c : cases) {
        const std::string error = refusal(c.kite, c.sheet);
        EXPECT_NE(error.find(c.says), std::string::npos) << c.kite[0] << " on " << c.sheet << ": " << error;
        // The refusal must stay on one line.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

TEST(PlanCopySheet, TheWayOutARefusalNamesHoldsThePlan) {
    // The three refusals lead to different kinds of sheet: a size given in full, a roll and a
    // named A sheet.
    for (const auto& [width, sheet] : {std::pair{"200", "a0"}, std::pair{"80", "a0"}, std::pair{"30", "a2"}}) {
        const std::string error = refusal({width, "cm"}, sheet);
        // The space after the option matters: the advice to make a tiled PDF says "without
        // --sheet)", which this search passes over.
        const size_t at = error.find("--sheet ");
        ASSERT_NE(at, std::string::npos) << error;
        // The 8 is the length of "--sheet ". The name ends at the first bracket or space. If
        // neither follows, the count comes out huge and substr stops at the end of the text.
        const std::string named = error.substr(at + 8, error.find_first_of(") ", at + 8) - at - 8);
        // The page is dropped, as laid_out itself fails the test if the sheet is refused. A size
        // rounded too small in the message would show up here.
        laid_out({width, "cm"}, named); // must hold it
    }
}
