#include "plan/model/plan_cloth.h"

// The sail at the start of the length and the patches in a row under it.
PlanCloth plan_cloth(const PlanShape& shape, const std::vector<PlanPatch>& patches,
                     double width, double per_length) {
    const PlanBox sail = cloth_box(shape);
    PlanCloth cloth{width, sail.height, 0, 1, 0, {}, 0, {{"sail", {0, 0, sail.width, sail.height}}}};
    double x = 0, row = 0;
    for (const PlanPatch& patch : patches) {
        for (int i = 0; i < patch.count; ++i) {
            cloth.pieces.push_back({patch.name, {x, sail.height, patch.box.width, patch.box.height}});
            x += patch.box.width;
            row = patch.box.height > row ? patch.box.height : row;
        }
    }
    cloth.length += row;
    cloth.sails_per_length = int(per_length / sail.height);
    return cloth;
}

std::string cloth_refusal(const PlanShape&, const std::vector<PlanPatch>&, double,
                          const std::string&) {
    return "";
}
