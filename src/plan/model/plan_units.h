// The units a plan's width may be given in, the papers it may be printed on, and the
// lengths of one system shown in the other.
#pragma once

#include <span>
#include <string>
#include <string_view>

// A unit of length: its name as typed, its size, and whether it is metric.
struct PlanUnit {
    const char* name;
    double millimetres;
    bool metric;
};

// A sheet of paper in portrait: its name as typed, its name as printed, its size.
struct PlanPaper {
    const char* name;
    const char* title;
    double width_mm, height_mm;
};

// Whether a typed name is this lower-case name, whatever the case it was typed in.
bool same_name(std::string_view typed, std::string_view name);

// The unit or paper of that name, in either case ("cm", "A4"), or nullptr.
const PlanUnit* plan_unit_named(std::string_view name);
const PlanPaper* plan_paper_named(std::string_view name);

// The unit whose name ends the text as a word of its own ("30cm", "1 1/2 in", "&H1Ecm"
// after a hexadecimal number's letters; not the "m" of "30km"), with its name's length;
// or nullptr.
const PlanUnit* plan_unit_ending(std::string_view text, size_t& name_length);

// Of the units of the same system smaller than this one, the largest ("cm" for "m", "in"
// for "ft"); nullptr for the smallest of its system.
const PlanUnit* next_smaller_unit(const PlanUnit& unit);

// Every unit and every paper, in the order messages and --help list them.
std::span<const PlanUnit> plan_units();
std::span<const PlanPaper> plan_papers();

// The names, for messages and --help: "mm, cm, m, in, ft".
std::string plan_unit_names();
std::string plan_paper_names();

// Lengths from this size on are printed in the screens' seven digits, E form beyond them,
// not digit by digit.
constexpr double PLAN_LARGEST_WHOLE = 1e7;

// A number as the plan prints it: the screens' seven significant digits (E form beyond
// their range), with no sign place and a leading zero ("0.5", "30", "1E+38"). The plan is
// a front end of its own; the screens keep the program's " .5".
std::string plan_number(double value);

// A length in millimetres in inches to the nearest 1/16 in (or up to the next one):
// "11 13/16 in", "3/8 in", "0 in"; from ten million inches on, as plan_number prints it.
std::string inch_text(double millimetres, bool round_up);

// A length in millimetres in the other system from `unit`'s: to 1 mm beside inches and
// feet ("305 mm"), to 1/16 in beside metric units ("11 13/16 in"). Not negative. From ten
// million on, as plan_number prints it ("3.937008E+36 in").
std::string other_system_length(double millimetres, const PlanUnit& unit);

// A length in millimetres, to 0.1 mm, as a plan prints its own figures ("12.7 mm").
std::string millimetre_text(double millimetres);
