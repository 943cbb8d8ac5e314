#include "plan/model/plan_patches.h"

// A first piece only, so that the writers have a patch to draw: a square at A.
std::vector<PlanPatch> plan_patches(const PlanShape&) {
    const double side = 40;
    PlanPatch patch{"corner patch at A", 1, "a square of 40 mm", {0, 0, side, side}, {}, {}};
    patch.cut = {{{0, 0}, {side, 0}, {side, side}, {0, side}}};
    patch.edge = {{{5, 5}, {side - 5, 5}, {side - 5, side - 5}, {5, side - 5}}};
    return {patch};
}
