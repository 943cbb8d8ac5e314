// The plan's figures as text: the dimension table, the cutting list and the labels on
// the drawing, each length in the kite's unit and beside it in the other system.
#pragma once

#include <string>
#include <vector>

#include "kite/dimensions.h"
#include "plan/model/plan_cloth.h"
#include "plan/model/plan_layout.h"
#include "plan/model/plan_line.h"
#include "plan/model/plan_patches.h"
#include "plan/model/plan_sticks.h"
#include "plan/model/plan_units.h"

// A row of figures as printed, and the lengths it prints in millimetres, for the JSON:
// `length` for a row of one length, `width` and `height` for a piece of cloth, `count`
// for a piece to cut (0 on a row that is not one).
struct PlanFigure {
    std::string label, value, other;
    double length = 0, width = 0, height = 0;
    int count = 0;
};

struct PlanFigures {
    std::string title;                  // "Tessary Kite, spar 30 cm"
    std::vector<PlanFigure> dimensions; // the lengths the screens show, and the bridle's
    std::vector<PlanFigure> cutting;    // spine, spar, sail cloth, tail
    std::string notice;                 // the program's own: only starting points
    std::string port_label, upper_bridle_label, lower_bridle_label;
    std::string lower_bridle_note;      // where it stands, and what it wants
    std::vector<std::string> buying;    // what to buy: the sticks, the ferrules, a note
    std::vector<PlanFigure> shopping;   // what to buy in short, as the cover's table
    std::vector<std::string> pieces;    // every pattern piece: its count, name, size, rule
    std::vector<std::string> steps;     // how to build, unnumbered (see plan_steps)
    std::vector<std::string> flying;    // how to fly (see flying_notes)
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

// A length as the builder gives it, in the unit it was given in ("150 cm"), and whether
// it is the default, which the plan says.
struct PlanGivenLength {
    std::string text;
    bool by_default;
};

// What to buy in short, as rows of the cover's table: the sticks of the stock, the
// ferrules, the length of the bolt `bolt` wide as given ("150 cm"; none when it holds no
// layout) and the bridle line.
std::vector<PlanFigure> shopping_rows(const PlanSticks& sticks, const PlanCloth& cloth,
                                      const std::string& bolt, bool cloth_laid,
                                      const PlanLine& line, const PlanUnit& unit);

// The cloth to buy, as lines of text: the bolt's width, the length that holds the sail
// and every patch with its waste, the sails a metre or a yard holds, the seams where the
// sail is wider than the bolt, and the note that the cloth is a suggestion; or, when
// `unlaid` says why the bolt holds no layout, that.
std::vector<std::string> cloth_lines(const PlanCloth& cloth, const PlanUnit& unit,
                                     const PlanGivenLength& width, const std::string& unlaid);

// The line to buy, as lines of text: the bridle to cut with its legs and knots, the tail
// (its row of the cutting list), and the notes that both are starting points and the
// material a suggestion.
std::vector<std::string> line_lines(const PlanLine& line, const PlanUnit& unit,
                                    const PlanGivenLength& knot, const PlanFigure& tail);

// Every pattern piece as a line: "4 × corner patch, 4.0 × 4.0 cm (1 9/16 × 1 9/16 in):
// the rule".
std::vector<std::string> piece_lines(const std::vector<PlanPatch>& patches, const PlanUnit& unit);

// A spar length of whole tenths of a millimetre in the kite's unit: "66.67 cm", "8 3/8 in".
std::string spar_length(long long tenths, const PlanUnit& unit);

// A length the plan works out to cut (the cloth, the line), up to the next millimetre in
// a metric unit ("30.2 cm") or the next 1/16 in ("11 7/8 in").
std::string measured_text(double millimetres, const PlanUnit& unit);

// A place or a step worked out by the plan (a leg to the tow point, the marks, a seam),
// to the nearest millimetre or 1/16 in: "6.7 cm", "2 1/4 in".
std::string placed_text(double millimetres, const PlanUnit& unit);

// Either, with the other system in brackets: "30.2 cm (11 7/8 in)", "11 7/8 in (302 mm)".
std::string measured_both(double millimetres, const PlanUnit& unit, bool round_up = true);

// The figures as lines of text for standard output: the rows in aligned columns, then
// what to buy, the pieces, the numbered steps and the flying notes, a line longer than
// PLAN_TEXT_COLUMNS wrapped under its start.
constexpr size_t PLAN_TEXT_COLUMNS = 92;
std::string figures_text(const PlanFigures& figures);
