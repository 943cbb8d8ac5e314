// The pieces every SVG of the plan is written with: numbers, escaped text, boxes and
// the description's text runs.
#pragma once

#include <string>

#include "plan/model/plan_layout.h"
#include "plan/model/plan_sheet.h"

// A coordinate to 1/1000 mm, with no trailing zeros: "12.5", "0".
std::string mm(double value);

// A grey (0 black, 1 white) as an SVG colour: "#808080".
std::string svg_grey(double level);

// Text with XML's special characters escaped.
std::string escaped(const std::string& text);

// A text run as SVG text, each of its lines a tspan at its baseline, moved by `at`.
std::string svg_text(const SheetText& t, PlanPoint at);

// A box as a rect, with these attributes.
std::string svg_box(const PlanBox& box, const std::string& attributes);
