// The sail cloth to buy: the sail and every patch laid out on a bolt of the builder's
// width, each with its grain along the bolt as the plan's grain arrow says.
#pragma once

#include <string>
#include <vector>

#include "plan/model/plan_layout.h"
#include "plan/model/plan_patches.h"

// A piece on the bolt: x across it from its left selvedge, y along it from where the
// length starts, both in millimetres.
struct ClothPiece {
    std::string name; // "sail", "sail, left panel", or the patch's name
    PlanBox box;
};

struct PlanCloth {
    double width;              // the bolt's
    double length;             // the length to buy
    double waste_percent;      // of the length bought, what no piece uses
    int panels;                // the sail in this many panels seamed along the grain; 1 whole
    double seam;               // each panel's allowance at a seam, 0 when whole
    std::vector<double> seams; // where the seams are, across the sail from D's side of its cut line
    int sails_per_length;      // whole sails that one metre (a yard for an inch kite) holds
    std::vector<ClothPiece> pieces;
};

// The allowance each side of a seam takes when a sail is wider than its bolt.
constexpr double PLAN_SEAM_ALLOWANCE = 10;

// The layout of the sail and the patches on a bolt `width` mm wide; `per_length` is a
// metre or a yard in millimetres.
PlanCloth plan_cloth(const PlanShape& shape, const std::vector<PlanPatch>& patches,
                     double width, double per_length);

// Why a bolt `width` mm wide cannot hold the pieces, or empty when it can; `width_text`
// is the width as typed, already quoted.
std::string cloth_refusal(const PlanShape& shape, const std::vector<PlanPatch>& patches,
                          double width, const std::string& width_text);
