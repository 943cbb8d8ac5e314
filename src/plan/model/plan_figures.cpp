/*
 * Turns the kite's measurements into the words and numbers a plan prints. plan_figures makes the
 * tables and labels; the functions for buying and for pieces word further lists, which the caller
 * stores in the same PlanFigures; figures_text then sets it all out as plain text. Lengths to buy
 * or cut are rounded up, places are rounded to the nearest, and the program's own lengths are
 * printed through plan_number without that rounding. A kite in inches or feet has its plan-made
 * lengths worded by inch_text.
 */
#include "plan/model/plan_figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/utf8.h"

namespace {

// Cuts at the last space, so "13 1/4 in" keeps its fraction and gives "13 1/4". Text with no space
// comes back whole.
std::string without_unit(const std::string& length) {
    return length.substr(0, length.rfind(' '));
}

// A length of the kite with its unit, in the screens' digits: "30 cm", "0.5 cm", "1E+30 mm".
std::string unit_length(float value, const PlanUnit& unit) {
    return plan_number(value) + " " + unit.name;
}

// A metric length worked out by the plan, not by the program (the cloth), up to the next
// whole millimetre (or to the nearest where it is a place, not a cut), in the unit:
// "33.6" cm.
std::string measured_length(double millimetres, const PlanUnit& unit, bool round_up = true) {
    const double whole = round_up ? std::ceil(millimetres) : std::round(millimetres);
    // Lengths this large go to plan_number, which also keeps the fixed-point print below within
    // its buffer.
    if (whole >= PLAN_LARGEST_WHOLE) return plan_number(whole / unit.millimetres);
    // As many decimals as show a whole millimetre in the unit: log10 of 10 gives 1 for cm, mm
    // gives 0 and m gives 3. So 335.2 mm goes up to 336 and prints as "33.6" in cm, and 340 mm as
    // "34.0".
    const int decimals = std::max(0, static_cast<int>(std::ceil(std::log10(unit.millimetres))));
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, whole / unit.millimetres);
    return text;
}

// The sail cloth, up to the next millimetre or sixteenth of an inch, in the kite's system
// and in the other: "33.6 × 23.5 cm" beside "13 1/4 × 9 1/4 in". A kite in inches or feet
// is cut with an inch tape.
PlanFigure cloth_row(const std::string& label, const PlanBox& cloth, const PlanUnit& unit) {
    // The width drops its unit so that "in" appears once, after the height.
    const std::string inches = without_unit(inch_text(cloth.width, true)) + " × " +
                               inch_text(cloth.height, true);
    // The single length is 0 because a cloth has two measures, which follow it. The inches are the
    // value for now; the metric branch below replaces them and moves them to the other column.
    PlanFigure row{label, inches, "", 0, cloth.width, cloth.height, 1};
    if (!unit.metric) {
        const PlanUnit& mm = *plan_unit_named("mm");
        row.other = measured_length(cloth.width, mm) + " × " + measured_length(cloth.height, mm) +
                    " mm";
        return row;
    }
    row.value = measured_length(cloth.width, unit) + " × " + measured_length(cloth.height, unit) +
                " " + unit.name;
    row.other = inches;
    return row;
}

PlanFigure length_row(const char* label, float value, const PlanUnit& unit) {
    // Widened to double before multiplying, so a very large float does not overflow on its way to
    // millimetres.
    const double millimetres = double(value) * unit.millimetres;
    return {label, unit_length(value, unit), other_system_length(millimetres, unit), millimetres};
}

// One piece of this length to cut, as the cutting list lists it: "1 × 21 cm".
PlanFigure piece_row(const char* label, float value, const PlanUnit& unit) {
    PlanFigure row = length_row(label, value, unit);
    row.value = "1 × " + row.value;
    row.count = 1;
    return row;
}

// Characters, not bytes, for lining up columns of UTF-8 text.
size_t text_width(const std::string& text) {
    size_t width = 0;
    // utf8_next moves `at` past one character, so "×", two bytes long, counts as one.
    for (size_t at = 0; at < text.size(); ++width) utf8_next(text, at);
    return width;
}

} // namespace

// The tenths are divided by 10 first: 2100 is 210 mm, or "21 cm". Inches go to the nearest mark,
// not up, since these cuts have to fit in a stick of fixed length.
std::string spar_length(long long tenths, const PlanUnit& unit) {
    const double millimetres = double(tenths) / 10;
    if (!unit.metric) return inch_text(millimetres, false);
    return plan_number(millimetres / unit.millimetres) + " " + unit.name;
}

// For a length to cut or buy, rounded up so that the material does not come out short.
std::string measured_text(double millimetres, const PlanUnit& unit) {
    if (!unit.metric) return inch_text(millimetres, true);
    return measured_length(millimetres, unit) + " " + unit.name;
}

// For a position or a leg, rounded to the nearest because going up would shift the mark.
std::string placed_text(double millimetres, const PlanUnit& unit) {
    if (!unit.metric) return inch_text(millimetres, false);
    return measured_length(millimetres, unit, false) + " " + unit.name;
}

// Both texts are rounded from the same millimetres, not one from the other, so errors do not add
// up: 336 mm reads "33.6 cm (13 1/4 in)". In each system the rounding goes the same way.
std::string measured_both(double millimetres, const PlanUnit& unit, bool round_up) {
    const std::string other =
        unit.metric ? inch_text(millimetres, round_up)
                    : measured_length(millimetres, *plan_unit_named("mm"), round_up) + " mm";
    const std::string text = round_up ? measured_text(millimetres, unit)
                                      : placed_text(millimetres, unit);
    return text + " (" + other + ")";
}

namespace {

// A length as given, said to be the default when it is: "100 cm (the default; --stock
// sets it)".
std::string said(const std::string& length, bool by_default, const char* option) {
    return by_default ? length + " (the default; " + option + " sets it)" : length;
}

// A share as the plan prints it, to a tenth: "71.3 %".
std::string percent_text(double share) {
    char text[32];
    // A share that is infinite or not a number prints as "0.0 %".
    std::snprintf(text, sizeof text, "%.1f %%", std::isfinite(share) ? share : 0.0);
    return text;
}

// Whether a word (its punctuation aside) must stay on the line of the number before it:
// a unit, a per cent sign, a times sign ("2 × 77 cm") or an inch's fraction ("81 3/16").
bool stays_with_number(const std::string& word) {
    // Closing punctuation is ignored, so "mm)," is tested as "mm". A word with a slash counts as a
    // fraction unless it starts with a dash, as a command option does.
    const size_t end = word.find_last_not_of(",.;:)");
    const std::string bare = word.substr(0, end == std::string::npos ? 0 : end + 1);
    const bool fraction = bare.find('/') != std::string::npos && !bare.starts_with("-");
    return bare == "%" || bare == "×" || fraction || plan_unit_named(bare) != nullptr;
}

// The text's words in lines of at most `columns` characters where they allow, each line
// after the first `hang` characters in; a unit stays with its number.
std::string wrapped_line(const std::string& text, size_t columns, size_t hang) {
    // Text that fits is returned untouched, without being split into words.
    if (text_width(text) <= columns) return text;
    std::vector<std::string> words;
    for (size_t at = 0; at < text.size();) {
        // The search starts one past `at`, so each word after the first keeps the space in front
        // of it. Leading spaces become words of their own, which is how an indent survives.
        const size_t end = std::min(text.find(' ', at + 1), text.size());
        const std::string word = text.substr(at, end - at);
        // A word that belongs to a number is glued to the previous entry, so "81 3/16 in" becomes
        // one entry and cannot be broken. The first word has nothing before it and is added as it
        // is.
        if (!words.empty() && stays_with_number(word.substr(1))) words.back() += word;
        else words.push_back(word);
        at = end;
    }
    std::string out, line;
    for (const std::string& word : words) {
        // A break comes before a word and not inside one, so an entry wider than the columns stays
        // whole and overruns. The test counts the hanging spaces already in the line.
        if (!line.empty() && word.starts_with(" ") &&
            text_width(line) + text_width(word) > columns) {
            out += line + "\n";
            // The word's own leading space is dropped, since the hang takes its place.
            line = std::string(hang, ' ') + word.substr(1);
        } else {
            line += word;
        }
    }
    return out + line;
}

} // namespace

std::vector<std::string> buying_lines(const PlanSticks& sticks, const PlanUnit& unit,
                                      const PlanSparStock& given) {
    const std::string ferrule = said(given.ferrule, given.ferrule_default, "--ferrule");
    std::vector<std::string> lines = {
        "Spar sticks, stock " + said(given.stock, given.stock_default, "--stock") + ":"};
    // Sticks whose cuts read alike are one line, with their count.
    std::vector<std::string> cuts;
    // Each text starts with a space because it is set right after "stick:", as in " 77 cm, 21 cm".
    for (const PlanStick& stick : sticks.sticks) {
        std::string line;
        for (long long cut : stick.cuts)
            line += (line.empty() ? " " : ", ") + spar_length(cut, unit);
        cuts.push_back(line);
    }
    // Runs of equal neighbours are counted: texts a, a, b give "2 ×" for a and "1 ×" for b. `same`
    // moves at least one step a round, so the loop ends. Equal texts that are not side by side get
    // separate lines. The comparison is of the printed text, so cuts that differ by less than the
    // print shows are counted together.
    for (size_t i = 0, same = 0; i < cuts.size(); i = same) {
        while (same < cuts.size() && cuts[same] == cuts[i]) ++same;
        lines.push_back("  " + std::to_string(same - i) + " × " + given.stock + " stick:" +
                        cuts[i]);
    }
    if (!sticks.too_long.empty()) {
        lines.push_back("  none worked out: the " + sticks.too_long + " would be more than " +
                        std::to_string(PLAN_MOST_JOINED_LENGTHS) + " lengths joined");
    }
    // With no ferrules, "each piece fits a stick" is added only if no piece was too long;
    // otherwise the zero does not mean that.
    lines.push_back(sticks.ferrules == 0
                        ? "Ferrules of " + ferrule + ": none" +
                              (sticks.too_long.empty() ? ", each piece fits a stick" : "")
                        : "Ferrules: " + std::to_string(sticks.ferrules) + " × " + ferrule +
                              ", tube bought beside the sticks");
    lines.push_back("The spar material is a suggestion: dowel or tube of a diameter you trust.");
    return lines;
}

std::vector<std::string> cloth_lines(const PlanCloth& cloth, const PlanUnit& unit,
                                     const PlanGivenLength& width, const std::string& unlaid) {
    const std::string heading =
        "Sail cloth, bolt width " + said(width.text, width.by_default, "--cloth-width") + ":";
    // Returns before any of the layout is read, because a refused cloth has just its width set.
    if (!unlaid.empty())
        return {heading, "  none laid out: " + unlaid + " (--cloth-width sets the bolt)"};
    std::vector<std::string> lines = {
        heading,
        "  buy " + measured_both(cloth.length, unit) + ": the sail and every patch, the grain " +
            "along the bolt, " + percent_text(cloth.waste_percent) + " waste"};
    const int sails = cloth.sails_per_length;
    lines.push_back(std::string("  one ") + (unit.metric ? "metre" : "yard") + " of it holds " +
                    (sails == 0 ? "no whole sail"
                                : std::to_string(sails) + (sails == 1 ? " sail" : " sails")));
    if (cloth.panels > 1) {
        std::string seams;
        // Joins the seams as a sentence does: three read "a, b and c", two "a and b", and one
        // stands alone.
        for (size_t i = 0; i < cloth.seams.size(); ++i)
            seams += (i == 0 ? "" : i + 1 == cloth.seams.size() ? " and " : ", ") +
                     measured_both(cloth.seams[i], unit, false);
        lines.push_back("  the sail is wider than the bolt: cut it in " +
                        std::to_string(cloth.panels) + " panels, each with " +
                        measured_both(cloth.seam, unit, false) + " more at a seam, and sew them " +
                        "together along the grain; the seams are " + seams +
                        " across the sail from D's side of its cut line");
    }
    lines.push_back("The cloth is a suggestion: ripstop nylon or polyester, or any light, "
                    "close cloth you trust.");
    return lines;
}

std::vector<std::string> line_lines(const PlanLine& line, const PlanUnit& unit,
                                    const PlanGivenLength& knot, const PlanFigure& tail) {
    // The whole line is rounded up but its legs are rounded to the nearest, so the printed legs
    // and knots need not add up to the printed total. A knot allowance of 0 changes the wording to
    // sewing or splicing. The tail's texts are taken from its figure as they stand, so they match
    // the cutting list.
    return {
        "Bridle line: " + measured_both(line.bridle, unit) + ", one piece:",
        "  legs of " + placed_text(line.upper_leg, unit) + " and " +
            placed_text(line.lower_leg, unit) +
            (line.knot > 0 ? ", and " + said(knot.text, knot.by_default, "--knot") +
                                 " for a knot at each end"
                           : ", and no knots (--knot 0): sew or splice its ends"),
        "  a small ring at the tow point, for the flying line",
        "Tail: " + tail.value + " (" + tail.other + "), as the program gives it",
        "Tail and bridle lengths are only starting points: fly the kite and change them.",
        "The line and the tail are suggestions: any light kite line you trust, ribbon or "
        "strips of cloth.",
    };
}

std::vector<std::string> piece_lines(const std::vector<PlanPatch>& patches, const PlanUnit& unit) {
    std::vector<std::string> lines;
    for (const PlanPatch& patch : patches) {
        // Borrowed for its two size texts, rounded up as the sail is; the row's own count of 1 is
        // ignored and the patch's is printed.
        const PlanFigure size = cloth_row(patch.name, patch.box, unit);
        lines.push_back(std::to_string(patch.count) + " × " + patch.name + ", " + size.value +
                        " (" + size.other + "): " + patch.rule);
    }
    return lines;
}

// Fills the tables, title, notice and labels. The lists for buying, pieces, steps and flying are
// left empty here for the caller to add.
PlanFigures plan_figures(const KiteDimensions& k, const PlanUnit& unit, const PlanUnit& hem_unit,
                         const PlanShape& shape) {
    const float bridle = bridle_offset(k);
    PlanFigures f;
    f.title = "Tessary Kite, spar " + unit_length(k.width, unit);
    // The order and labels are relied on elsewhere: the cover quotes the first row as the kite's
    // width. B-C also serves as the port's centre from A, and A-B as its diameter and as the
    // bridle triangle's height.
    f.dimensions = {
        length_row("Spar D-E", k.width, unit),
        length_row("Spine A-C", k.ac, unit),
        length_row("Spine section A-B", k.ab, unit),
        length_row("Spine section B-C", k.bc, unit),
        length_row("Port centre from A", k.bc, unit),
        length_row("Port diameter", k.ab, unit),
        length_row("Tail length", k.tail, unit),
        length_row("Bridle attachment from the top", bridle, unit),
        length_row("Bridle attachment from the bottom", bridle, unit),
        length_row("Bridle triangle height", k.ab, unit),
    };
    // The hem as it was given: in millimetres when given in a metric unit, else in inches.
    const std::string hem_length = hem_unit.metric ? millimetre_text(shape.hem)
                                                   : inch_text(shape.hem, false);
    // A hem of 0 makes the row's label "Sail cloth (no hem)".
    const std::string hem = shape.hem > 0 ? "with a " + hem_length + " hem" : "no hem";
    // The spine and spar are cut pieces and carry a count in their value; the tail is a plain
    // length, and its label is what the buying list looks for.
    f.cutting = {
        piece_row("Spine", k.ac, unit),
        piece_row("Spar", k.width, unit),
        cloth_row("Sail cloth (" + hem + ")", cloth_box(shape), unit),
        length_row("Tail", k.tail, unit),
    };
    f.notice = "TAIL AND BRIDLE LENGTHS GIVEN ARE ONLY STARTING POINTS.";
    f.port_label = "port, " + unit_length(k.ab, unit) + " across";
    f.upper_bridle_label = "bridle, " + unit_length(bridle, unit) + " from A";
    f.lower_bridle_label = "bridle, " + unit_length(bridle, unit) + " from C";
    // It lies bc + ab / 2 from A: exactly on the port's rim.
    f.lower_bridle_note = "on the port's rim: reinforce it";
    return f;
}

std::string figures_text(const PlanFigures& f) {
    // The widths are taken over both tables together, so their columns line up with each other. As
    // they are the largest found, the padding subtracted below cannot fall under zero.
    size_t label_width = 0, value_width = 0;
    for (const auto* rows : {&f.dimensions, &f.cutting}) {
        for (const PlanFigure& row : *rows) {
            label_width = std::max(label_width, text_width(row.label));
            value_width = std::max(value_width, text_width(row.value));
        }
    }
    std::string text = f.title + "\n\n";
    auto add_rows = [&](const std::vector<PlanFigure>& rows) {
        for (const PlanFigure& row : rows) {
            text += row.label + std::string(label_width + 2 - text_width(row.label), ' ');
            // Values are padded on the left so that they end in one column, and the other system's
            // length starts three spaces after it.
            text += std::string(value_width - text_width(row.value), ' ') + row.value;
            text += "   " + row.other + "\n";
        }
    };
    add_rows(f.dimensions);
    text += "\nCutting list\n";
    add_rows(f.cutting);
    text += "\n" + f.notice + "\n";
    auto add_block = [&](const char* heading, const std::vector<std::string>& lines,
                         bool numbered) {
        // An empty list leaves out its heading too, so figures without these lists still print
        // properly.
        if (!lines.empty()) text += std::string("\n") + heading + "\n";
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::string number = numbered ? std::to_string(i + 1) + ". " : "";
            const size_t indent = lines[i].find_first_not_of(' ');
            // Wrapped lines of a numbered step align under its text: 3 spaces after "1. ", 4 after
            // "10. ". Unnumbered lines hang two further than their own indent, so "  buy"
            // continues at 4.
            const size_t hang = numbered ? number.size() : indent + 2;
            text += wrapped_line(number + lines[i], PLAN_TEXT_COLUMNS, hang) + "\n";
        }
    };
    add_block("What to buy", f.buying, false);
    add_block("Pieces to cut", f.pieces, false);
    add_block("How to build", f.steps, true);
    add_block("How to fly", f.flying, false);
    return text;
}
