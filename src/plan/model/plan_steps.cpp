#include "plan/model/plan_steps.h"

std::vector<std::string> plan_steps(const PlanDocument&) {
    return {"Cut the sticks as drawn."};
}

std::vector<std::string> flying_notes(const PlanDocument&) {
    return {"Tie the flying line to the ring at the tow point."};
}
