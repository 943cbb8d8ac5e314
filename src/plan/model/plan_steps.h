// How to build and how to fly, as numbered steps in the plan's own figures and page
// names, and every one of them a starting point to try where it is a matter of flying.
#pragma once

#include <string>
#include <vector>

#include "plan/model/plan_document.h"

// The steps of the build, in order, unnumbered: the writers number them.
std::vector<std::string> plan_steps(const PlanDocument& plan);

// The value of the figure whose label starts with `label`, as the cover's tables print
// it ("6 cm"), or empty.
std::string plan_figure(const PlanDocument& plan, const char* label);

// The short sheet on flying: the tow point as built, the marks to move it by, the tail.
std::vector<std::string> flying_notes(const PlanDocument& plan);
