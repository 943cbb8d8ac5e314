// What a plan's sheet shows of the kite, in millimetres from A: its lines by kind and its
// labels placed. One description, which the PDF's tiles draw with cairo and the SVG
// writes as its named groups, so that the two never disagree.
#pragma once

#include <string>
#include <vector>

#include "plan/plan_figures.h"
#include "plan/plan_layout.h"

// The kinds of line, each drawn in its own way and, in the SVG, in its own group.
enum class SheetLine {
    Cut,    // the cut line: the sail's, and the port's inside its rim
    Edge,   // the finished edge of the sail
    Centre, // the spine and spar as centre lines
    Mark,   // B, the port's rim and cross, the bridle points, the grain arrow
    Fine,   // the port's centre cross, and leaders from a label to what it names
};

// A line of this kind as a page draws it: its width, and its dashes (empty when solid).
struct LineStyle {
    double width;
    std::vector<double> dashes;
};
LineStyle line_style(SheetLine kind);

struct SheetPath {
    SheetLine kind;
    std::vector<PlanPoint> points;
    bool closed;
};

struct SheetCircle {
    SheetLine kind;
    PlanPoint centre;
    double radius;
};

// A label with its top left corner at `at`, `size` mm high (the font's size); its box
// as measured, and where its first line's baseline lies under its top.
struct SheetText {
    PlanPoint at;
    std::string text;
    double size;
    bool bold;
    double width, height, baseline;
};

struct KiteSheet {
    std::vector<SheetPath> paths;
    std::vector<SheetCircle> circles;
    std::vector<SheetText> texts;
};

// The kite's sheet for the part of it within `bounds` (a tile's frame, or the whole
// sheet): every line, and each label whose point lies within `bounds`, placed wholly
// inside `room` (bounds less the bands shared with neighbours) clear of the others, with
// a leader when it stands away from its point. Text is measured by text_size.
KiteSheet kite_sheet(const PlanShape& shape, const PlanFigures& figures,
                     const PlanBox& bounds, const PlanBox& room);

// Whether any line of the sheet passes through the box.
bool lines_within(const KiteSheet& sheet, const PlanBox& box);

// The legend of the line kinds as the pages draw them: the kind and its name.
struct LegendEntry {
    SheetLine kind;
    const char* name;
};
extern const LegendEntry PLAN_LEGEND[4];
