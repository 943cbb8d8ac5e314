#include "plan/writers/plan_files.h"

bool dxf_file(const PlanRequest&, const PlanDocument&, PlanFile&, std::string& error) {
    error = "this form of the plan is not made yet";
    return false;
}
