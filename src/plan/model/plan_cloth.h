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
    std::string name;               // "sail", "sail, panel 1 of 2", or the patch's name
    PlanBox box;                    // its cut line's bounds where it lies
    std::vector<PlanPoint> outline; // its cut outline where it lies, as the bolt holds it
};

struct PlanCloth {
    double width;              // the bolt's
    double length;             // the length to buy: `laid` up to whole cm, or 1/8 yd
    double waste_percent;      // of the length bought, what no piece uses
    int panels;                // the sail in this many panels seamed along the grain; 1 whole
    double seam;               // each panel's allowance at a seam, 0 when whole
    std::vector<double> seams; // where the seams are, across the sail from D's side of its cut line
    int sails_per_length;      // whole sails (alone) a metre, or yard, holds, every other turned
    std::vector<ClothPiece> pieces;
    double laid;               // how far along the bolt the pieces reach
};

// The allowance each side of a seam takes when a sail is wider than its bolt.
constexpr double PLAN_SEAM_ALLOWANCE = 10;

// The most panels a sail is cut in; each holds at least two seam allowances of the sail.
constexpr int PLAN_MOST_PANELS = 16;

// The layout of the sail and the patches on a bolt `width` mm wide; `per_length` is a
// metre or a yard in millimetres (PLAN_YARD), by which the length is bought. Each piece
// keeps its grain along the bolt and lies as cut, never turned (a half turn would change
// no box); the pieces are laid as their rectangles, without overlap, as short as the
// few orders tried allow, and patches go in the room the sail's outline leaves in its
// rectangle where that makes the length shorter. The bolt must pass cloth_refusal.
PlanCloth plan_cloth(const PlanShape& shape, const std::vector<PlanPatch>& patches,
                     double width, double per_length);

constexpr double PLAN_YARD = 914.4;

// Why a bolt `width` mm wide cannot hold the pieces, or empty when it can: the one line
// names the width as typed (`width_text`, already quoted) and the least width that does,
// rounded up, in `unit` (millimetres when none).
std::string cloth_refusal(const PlanShape& shape, const std::vector<PlanPatch>& patches,
                          double width, const std::string& width_text,
                          const PlanUnit* unit = nullptr);
