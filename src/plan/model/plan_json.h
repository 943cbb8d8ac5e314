// The whole plan as JSON, every length in millimetres to 0.1 mm: what --json prints and
// what the page's plan view reads. The keys are listed in the README ("The plan as JSON").
#pragma once

#include <string>
#include <vector>

#include "plan/model/plan_document.h"

// The plan as one JSON object, ended by a newline. Its steps are worded for the plan's
// tiling when it has one (see plan_steps).
std::string plan_json(const PlanDocument& plan);

// Text as a JSON string: the quote, the backslash and every control character escaped,
// the rest (UTF-8) as it is.
std::string json_string(const std::string& text);

// A JSON array of these items, each already JSON.
std::string json_array(const std::vector<std::string>& items);

// A number to one decimal ("300.0", "71.3"): lengths in millimetres and shares in per
// cent. A value that is not finite, which no plan the command takes has, is written 0.
std::string json_tenths(double value);
