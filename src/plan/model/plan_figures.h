// The plan's figures as text: the dimension table, the cutting list and the labels on
// the drawing, each length in the kite's unit and beside it in the other system.
#pragma once

#include <string>
#include <vector>

#include "kite/dimensions.h"
#include "plan/model/plan_layout.h"
#include "plan/model/plan_sticks.h"
#include "plan/model/plan_units.h"

struct PlanFigure {
    std::string label, value, other;
};

struct PlanFigures {
    std::string title;                  // "Tessary Kite, spar 30 cm"
    std::vector<PlanFigure> dimensions; // the lengths the screens show, and the bridle's
    std::vector<PlanFigure> cutting;    // spine, spar, sail cloth, tail
    std::string notice;                 // the program's own: only starting points
    std::string port_label, upper_bridle_label, lower_bridle_label;
    std::string lower_bridle_note;      // where it stands, and what it wants
    std::vector<std::string> buying;    // what to buy: the sticks, the ferrules, a note
    std::vector<std::string> pieces;    // every pattern piece: its count, name, size, rule
};

// The figures of a kite in `unit`, its hem given in `hem_unit` (the kite's own when the
// hem was a bare number), so that the hem is printed in the system it was given in.
PlanFigures plan_figures(const KiteDimensions& dimensions, const PlanUnit& unit,
                         const PlanUnit& hem_unit, const PlanShape& shape);

// What to buy, as lines of text: each kind of stick with its cuts ("2 × 100 cm stick:
// 30 cm, 21 cm"), the ferrules, and the note that the material is a suggestion. `stock`
// and `ferrule` are their lengths in the units they were given in ("100 cm"), said as
// the default when they were not given; the cuts are in the kite's unit, to 0.1 mm, or in
// inches to 1/16 in.
struct PlanSparStock {
    std::string stock, ferrule;
    bool stock_default, ferrule_default;
};
std::vector<std::string> buying_lines(const PlanSticks& sticks, const PlanUnit& unit,
                                      const PlanSparStock& given);

// The figures as lines of text, in aligned columns, for standard output.
std::string figures_text(const PlanFigures& figures);
