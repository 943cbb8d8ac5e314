// The plan's figures as text: the dimension table, the cutting list and the labels on
// the drawing, each length in the kite's unit and beside it in the other system.
#pragma once

#include <string>
#include <vector>

#include "kite/dimensions.h"
#include "plan/model/plan_layout.h"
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
};

// The figures of a kite in `unit`, its hem given in `hem_unit` (the kite's own when the
// hem was a bare number), so that the hem is printed in the system it was given in.
PlanFigures plan_figures(const KiteDimensions& dimensions, const PlanUnit& unit,
                         const PlanUnit& hem_unit, const PlanShape& shape);

// The figures as lines of text, in aligned columns, for standard output.
std::string figures_text(const PlanFigures& figures);
