#include "plan/model/plan_json.h"

std::string plan_json(const PlanDocument&) { return "{}\n"; }
