// The pieces cut from the sail cloth besides the sail: the reinforcements at the
// corners, the ring around the port, the patches at the bridle points and the pockets
// for the spar ends. Each is sized from the kite, never under a least size.
#pragma once

#include <string>
#include <vector>

#include "plan/model/plan_layout.h"

// A pattern piece in its own millimetres, its cut line's bounds from (0, 0): every line
// closed, the outline first and then any hole (the ring's). The outline runs clockwise
// as drawn (y down), a hole the other way. x and y run as on the sail: y along the spine,
// which is the grain.
struct PlanPatch {
    std::string name;                        // "corner patch at A"
    int count;                               // how many to cut
    std::string rule;                        // how its size follows the kite
    PlanBox box;                             // the cut lines' bounds: (0, 0, width, height)
    std::vector<std::vector<PlanPoint>> cut;  // the cut lines
    std::vector<std::vector<PlanPoint>> edge; // the finished edges, inside the cut lines
};

// A patch's allowance, outside its finished edge: the sail's hem, but at most this.
constexpr double PATCH_ALLOWANCE_MOST = 6;

// Circles are drawn as chords that stand at most this far inside the true circle (up to
// a radius of some 34 km, beyond which the chords' count stops growing).
constexpr double PATCH_CIRCLE_TRUE = 0.01;

// Every pattern piece of this kite, in the order the plan lists them.
std::vector<PlanPatch> plan_patches(const PlanShape& shape);

// The radius of the port's cut line: inside its rim by the hem, or at the rim where the
// port is too small for a hem (a radius under two hems), when its edge is bound.
double port_cut_radius(const PlanShape& shape);

// The bounds of the points.
PlanBox line_bounds(const std::vector<PlanPoint>& line);

// The area a closed line encloses: positive when it runs clockwise as drawn (y down).
double line_area(const std::vector<PlanPoint>& line);

// Whether the point lies inside the closed outline (by the crossings of a ray from it).
bool inside_outline(PlanPoint p, const std::vector<PlanPoint>& outline);

// A patch's cloth: its outline's area less its holes'.
double patch_area(const PlanPatch& patch);
