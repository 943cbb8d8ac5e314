/*
 * Holds the tables of units and papers, finds their rows by typed name, and writes lengths as text
 * in either system. Lookups return pointers into the constant tables, which stay valid for the
 * whole run, or nullptr. The functions that write lengths hand over to plan_number once a value is
 * too large to print digit by digit.
 */
#include "plan/model/plan_units.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "numbers/number_format.h"

namespace {

// Names must be in lower case, or same_name cannot match them.
constexpr PlanUnit UNITS[] = {
    {"mm", 1.0, true},   {"cm", 10.0, true},  {"m", 1000.0, true},
    {"in", 25.4, false}, {"ft", 304.8, false},
};

constexpr PlanPaper PAPERS[] = {
    {"a4", "A4", 210, 297},           {"a3", "A3", 297, 420},
    {"a2", "A2", 420, 594},           {"a1", "A1", 594, 841},
    {"a0", "A0", 841, 1189},          {"letter", "Letter", 215.9, 279.4},
    {"legal", "Legal", 215.9, 355.6}, {"tabloid", "Tabloid", 279.4, 431.8},
};

template <typename Row, size_t N>
const Row* row_named(const Row (&rows)[N], std::string_view name) {
    for (const Row& row : rows) {
        if (same_name(name, row.name)) return &row;
    }
    return nullptr;
}

template <typename Row, size_t N>
std::string names_of(const Row (&rows)[N]) {
    std::string names;
    for (const Row& row : rows) names += (names.empty() ? "" : ", ") + std::string(row.name);
    return names;
}

} // namespace

bool same_name(std::string_view typed, std::string_view name) {
    // The sizes are compared first because std::equal reads as many characters from `typed` as
    // `name` has.
    return typed.size() == name.size() &&
           std::equal(name.begin(), name.end(), typed.begin(), [](char own, char c) {
               return own == (c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
           });
}

const PlanUnit* plan_unit_named(std::string_view name) { return row_named(UNITS, name); }

// Whether the text ends in a hexadecimal number ("&H1E"), whose digits may be letters.
static bool ends_in_hex_number(std::string_view text) {
    size_t digits = 0;
    while (digits < text.size() &&
           std::isxdigit(static_cast<unsigned char>(text[text.size() - 1 - digits])))
        ++digits;
    const std::string_view before = text.substr(0, text.size() - digits);
    // In "&H1E" the count stops at the H after 2 digits, which leaves "&H". A bare "&H" has no
    // digits and is not a number.
    return digits > 0 && before.size() >= 2 &&
           same_name(before.substr(before.size() - 2), "&h");
}

const PlanUnit* plan_unit_ending(std::string_view text, size_t& name_length) {
    // The first match wins, so "cm" must stand before "m" in the table: in "&H1Ecm" the "m" would
    // pass too, as "&H1Ec" also ends in a hexadecimal number. name_length is written only on a
    // match.
    for (const PlanUnit& unit : UNITS) {
        const std::string_view name = unit.name;
        if (text.size() < name.size()) continue;
        const size_t start = text.size() - name.size();
        const std::string_view before = text.substr(0, start);
        const bool whole_word = before.empty() ||
                                !std::isalpha(static_cast<unsigned char>(before.back())) ||
                                ends_in_hex_number(before);
        if (whole_word && same_name(text.substr(start), name)) {
            name_length = name.size();
            return &unit;
        }
    }
    return nullptr;
}
const PlanPaper* plan_paper_named(std::string_view name) { return row_named(PAPERS, name); }
const PlanUnit* next_smaller_unit(const PlanUnit& unit) {
    const PlanUnit* next = nullptr;
    for (const PlanUnit& other : UNITS) {
        // Keeps the largest smaller unit seen so far, whatever the table's order: for "m", mm is
        // taken first and then gives way to cm.
        if (other.metric == unit.metric && other.millimetres < unit.millimetres &&
            (next == nullptr || other.millimetres > next->millimetres))
            next = &other;
    }
    return next;
}

std::span<const PlanUnit> plan_units() { return UNITS; }
std::span<const PlanPaper> plan_papers() { return PAPERS; }

std::string plan_unit_names() { return names_of(UNITS); }
std::string plan_paper_names() { return names_of(PAPERS); }

std::string plan_number(double value) {
    std::string number = format_single(static_cast<float>(value));
    // The space must go first, so that " .5" becomes ".5" and then "0.5". In "-.5" the zero goes
    // in after the sign.
    if (number.starts_with(' ')) number.erase(0, 1);
    if (number.starts_with('.')) number.insert(0, "0");
    if (number.starts_with("-.")) number.insert(1, "0");
    return number;
}

std::string inch_text(double millimetres, bool round_up) {
    // Rounded to whole sixteenths before the inches are split off, so that a fraction can carry:
    // 25.3 mm is 15.94 sixteenths, which rounds to 16 and gives "1 in", not "16/16 in". 300 mm
    // gives 189, which is 11 inches and 13 sixteenths.
    const double exact = millimetres / 25.4 * 16;
    const double sixteenths = round_up ? std::ceil(exact) : std::round(exact);
    if (sixteenths >= PLAN_LARGEST_WHOLE * 16) return plan_number(millimetres / 25.4) + " in";
    const double inches = std::floor(sixteenths / 16);
    int fraction = static_cast<int>(sixteenths - inches * 16);
    int denominator = 16;
    // Brings the fraction to lowest terms, 6/16 to 3/8. Zero is even, so without the first test
    // the loop would not end.
    while (fraction != 0 && fraction % 2 == 0) {
        fraction /= 2;
        denominator /= 2;
    }
    char text[64];
    if (fraction == 0) {
        std::snprintf(text, sizeof text, "%.0f in", inches);
    } else if (inches == 0) {
        std::snprintf(text, sizeof text, "%d/%d in", fraction, denominator);
    } else {
        std::snprintf(text, sizeof text, "%.0f %d/%d in", inches, fraction, denominator);
    }
    return text;
}

std::string other_system_length(double millimetres, const PlanUnit& unit) {
    if (unit.metric) return inch_text(millimetres, false);
    // Rounded before the comparison, so 9999999.6 already takes the plan_number form.
    if (std::round(millimetres) >= PLAN_LARGEST_WHOLE) return plan_number(millimetres) + " mm";
    char text[64];
    std::snprintf(text, sizeof text, "%.0f mm", std::round(millimetres));
    return text;
}

std::string millimetre_text(double millimetres) {
    if (millimetres >= PLAN_LARGEST_WHOLE) return plan_number(millimetres) + " mm";
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", millimetres);
    std::string shown = text;
    // 12 is printed as "12.0" and cut to "12"; 12.7 keeps its decimal.
    if (shown.ends_with(".0")) shown.resize(shown.size() - 2);
    return shown + " mm";
}
