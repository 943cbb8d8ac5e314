// How to build and how to fly, as numbered steps in the plan's own figures and page
// names, and every one of them a starting point to try where it is a matter of flying.
#pragma once

#include <string>
#include <vector>

#include "plan/model/plan_document.h"

// The steps of the build, in order, unnumbered: the writers number them.
std::vector<std::string> plan_steps(const PlanDocument& plan);

// The short sheet on flying: the tow point as built, the marks to move it by, the tail.
std::vector<std::string> flying_notes(const PlanDocument& plan);
