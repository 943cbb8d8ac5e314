// The pieces cut from the sail cloth besides the sail: the reinforcements at the
// corners, the ring around the port, the patches at the bridle points and the pockets
// for the spar ends. Each is sized from the kite, never under a least size.
#pragma once

#include <string>
#include <vector>

#include "plan/model/plan_layout.h"

// A pattern piece in its own millimetres, its cut line's bounds from (0, 0): every line
// closed, the outline first and then any hole (the ring's).
struct PlanPatch {
    std::string name;                        // "corner patch at A"
    int count;                               // how many to cut
    std::string rule;                        // how its size follows the kite
    PlanBox box;                             // the cut lines' bounds: (0, 0, width, height)
    std::vector<std::vector<PlanPoint>> cut;  // the cut lines
    std::vector<std::vector<PlanPoint>> edge; // the finished edges, inside the cut lines
};

// Every pattern piece of this kite, in the order the plan lists them.
std::vector<PlanPatch> plan_patches(const PlanShape& shape);
