// The whole plan as JSON, every length in millimetres: what --json prints and what the
// page's plan view reads.
#pragma once

#include <string>

#include "plan/model/plan_document.h"

std::string plan_json(const PlanDocument& plan);
