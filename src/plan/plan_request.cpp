/*
 * Turns the command's arguments into a checked `PlanRequest`, or into one message saying why not.
 * The arguments are first sorted into plain text, and only then are unit, paper, lengths, file
 * ending and width read from it. That order matters: the hem's default and any bare length depend
 * on the unit, and the overlap's limit depends on the paper. Each reader returns false at its
 * first fault with `error` set, and the request may then be partly filled.
 */
#include "plan/plan_request.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

#include "plan/plan_layout.h"
#include "numbers/parse_number.h"

namespace {

constexpr const char* USAGE_HINT = "\n(tessary-kite-plan --help tells more)";

bool ends_with(std::string_view text, std::string_view suffix) {
    // The length is compared first, because a text shorter than the suffix would make the start
    // position wrap round.
    return text.size() >= suffix.size() && same_name(text.substr(text.size() - suffix.size()), suffix);
}

// "1cm", "0.5 in", "12" (in the kite's unit): a length in millimetres, or -1; `unit` is
// set to the unit it was given in.
double length_mm(std::string_view text, const PlanUnit& kite_unit, const PlanUnit*& unit) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    double number = 0;
    // Reads the longest number at the front and leaves `end` at the rest: "0.5 in" gives 0.5 and "
    // in", which at 25.4 mm to the inch makes 12.7.
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), number);
    // `from_chars` also accepts "inf" and "nan", hence the test for a finite number. As negative
    // numbers are refused too, -1 can't be mistaken for a length.
    if (fault != std::errc() || !std::isfinite(number) || number < 0) return -1;
    std::string_view unit_name(end, static_cast<size_t>(text.data() + text.size() - end));
    while (!unit_name.empty() && unit_name.front() == ' ') unit_name.remove_prefix(1);
    // An unknown unit name leaves `unit` null. A bare number takes the address of the kite's own
    // unit, not a copy.
    unit = unit_name.empty() ? &kite_unit : plan_unit_named(unit_name);
    return unit == nullptr ? -1 : number * unit->millimetres;
}

bool smallest_sections_above_zero(const KiteDimensions& dimensions) {
    return dimensions.ab > 0 && dimensions.bc > 0;
}

// The smallest width, to three decimals, whose spine sections all come out above 0.
std::string smallest_width_text() {
    // Counts in whole thousandths so that no rounding error builds up: 7 becomes "0.007" and 1250
    // becomes "1.250". Each text goes through `parse_number`, so the width suggested is tried just
    // as it would be if typed.
    for (int thousandths = 1;; ++thousandths) {
        char text[32];
        std::snprintf(text, sizeof text, "%d.%03d", thousandths / 1000, thousandths % 1000);
        const ParseResult parsed = parse_number(text);
        if (smallest_sections_above_zero(compute_dimensions(parsed.value).dimensions)) return text;
    }
}

// The width's own checks, in the order the program meets them.
bool read_width(const std::string& text, PlanRequest& r, std::string& error) {
    const std::string quoted = "the width \"" + text + "\"";
    const ParseResult parsed = parse_number(text);
    switch (parsed.outcome) {
    case ParseOutcome::NotANumber:
        error = quoted + " is not one number (Redo from start)";
        return false;
    case ParseOutcome::TypeMismatch:
        error = quoted + " has a type suffix that does not fit it (Type mismatch)";
        return false;
    case ParseOutcome::Overflow:
        error = quoted + " is beyond the range of a number (Overflow)";
        return false;
    case ParseOutcome::Value:
        break;
    }
    // Written as "not more than 0" so that a value that is not a number would be refused as well.
    if (!(parsed.value > 0)) {
        error = quoted + " must be more than 0";
        return false;
    }
    const DimensionResult result = compute_dimensions(parsed.value);
    if (result.outcome != DimensionOutcome::Value) {
        error = quoted + " is too large: its " +
                (result.outcome == DimensionOutcome::TailOverflow ? "tail" : "spine") +
                " length does not fit in a number (Overflow)";
        return false;
    }
    r.dimensions = result.dimensions;
    // A width above 0 can still be so small that a section comes out as 0, and such a kite can't
    // be drawn.
    if (!smallest_sections_above_zero(r.dimensions)) {
        error = quoted + " is too small: the spine's section A-B comes out 0 " + r.unit->name +
                "; the smallest width that works is " + smallest_width_text() + " " +
                r.unit->name;
        return false;
    }
    return true;
}

// The option's value: the next argument, or the text after "=".
bool option_value(int argc, char** argv, int& i, std::string_view name, std::string& value) {
    const std::string_view arg = argv[i];
    if (arg == name) {
        if (i + 1 >= argc) return false;
        value = argv[++i];
        return true;
    }
    if (arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '=') {
        value = std::string(arg.substr(name.size() + 1));
        return true;
    }
    return false;
}

bool looks_like_option(std::string_view arg) {
    // A dash before a digit or a point is a negative number: "-5" and "-.5" count as operands, so
    // the width's own check answers them. A lone "-" is an operand too.
    return arg.size() > 1 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9') && arg[1] != '.';
}

// The arguments as typed: the operands, and each option's text or its default.
struct PlanArguments {
    std::vector<std::string> operands;
    // The hem stays empty until the unit is known, since its default depends on it. The overlap's
    // default carries its own unit and so means the same for any kite.
    std::string paper = "a4", hem, overlap = "10mm";
};

// Sorts the arguments into operands and options; -h, --help and --version end the
// reading there, set in the request. False, with the message, for an option unknown or
// without its value.
bool read_arguments(int argc, char** argv, PlanArguments& a, PlanRequest& r, std::string& error) {
    bool options_end = false;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::string value;
        if (options_end || !looks_like_option(arg)) {
            a.operands.emplace_back(arg);
        } else if (arg == "--") {
            // Everything after "--" is an operand, whatever it begins with.
            options_end = true;
        } else if (arg == "-h" || arg == "--help") {
            // Returns at once, so faults in later arguments go unreported, while an earlier one
            // has already ended the reading.
            r.help = true;
            return true;
        } else if (arg == "--version") {
            r.version = true;
            return true;
        } else if (option_value(argc, argv, i, "-o", value) ||
                   option_value(argc, argv, i, "--output", value)) {
            if (value.empty()) {
                error = std::string("the file name after ") +
                        (arg.starts_with("--") ? "--output" : "-o") + " is empty" + USAGE_HINT;
                return false;
            }
            // A repeated option replaces the earlier value, here as for the paper, hem and
            // overlap.
            r.output = value;
        } else if (option_value(argc, argv, i, "--paper", value)) {
            a.paper = value;
        } else if (option_value(argc, argv, i, "--hem", value)) {
            a.hem = value;
        } else if (option_value(argc, argv, i, "--overlap", value)) {
            a.overlap = value;
        } else {
            error = "unknown option or missing value: " + std::string(arg) + USAGE_HINT;
            return false;
        }
    }
    return true;
}

bool read_unit_and_paper(const PlanArguments& a, PlanRequest& r, std::string& error) {
    // Relies on the caller having checked that there are exactly two operands.
    r.unit = plan_unit_named(a.operands[1]);
    if (r.unit == nullptr) {
        error = "unknown unit \"" + a.operands[1] + "\": use one of " + plan_unit_names();
        return false;
    }
    r.paper = plan_paper_named(a.paper);
    if (r.paper == nullptr) {
        error = "unknown paper \"" + a.paper + "\": use one of " + plan_paper_names();
        return false;
    }
    return true;
}

// The hem (by default 1 cm, or 1/2 in for inches and feet) and the overlap, which must
// leave a band on the paper's frames.
bool read_lengths(const PlanArguments& a, PlanRequest& r, std::string& error) {
    // An empty "--hem=" gets the default as well; it takes an explicit 0 to have no hem.
    const std::string hem = !a.hem.empty() ? a.hem : r.unit->metric ? "10mm" : "0.5in";
    r.hem_mm = length_mm(hem, *r.unit, r.hem_unit);
    if (r.hem_mm < 0) {
        error = "the hem \"" + hem + "\" is not a length: give a number of 0 or more, in " +
                plan_unit_names() + " or (with no unit) in the kite's";
        return false;
    }
    const PlanUnit* overlap_unit = nullptr;
    r.overlap_mm = length_mm(a.overlap, *r.unit, overlap_unit);
    // The largest overlap is itself refused, as it would leave the neighbouring pages no way
    // forward: the limit is "under", not "up to".
    if (r.overlap_mm < 0 || r.overlap_mm >= largest_overlap(*r.paper)) {
        char most[32];
        std::snprintf(most, sizeof most, "%.0f mm", largest_overlap(*r.paper));
        error = "the overlap \"" + a.overlap + "\" is not a length from 0 to under " + most +
                " on " + r.paper->title + " paper";
        return false;
    }
    return true;
}

// The file's kind by its ending: .svg or .pdf, in either case.
bool read_output(PlanRequest& r, std::string& error) {
    if (r.output.empty()) return true;
    r.svg = ends_with(r.output, ".svg");
    if (!r.svg && !ends_with(r.output, ".pdf")) {
        error = "the file \"" + r.output + "\" must end in .pdf (the tiled plan) or .svg "
                "(the kite on one sheet)";
        return false;
    }
    return true;
}

} // namespace

bool read_plan_request(int argc, char** argv, PlanRequest& r, std::string& error) {
    // Starts from a fresh request, so nothing the caller had in it survives into this reading.
    r = PlanRequest{};
    PlanArguments a;
    if (!read_arguments(argc, argv, a, r, error)) return false;
    // Tested before the operands are counted, since help and version need none.
    if (r.help || r.version) return true;
    if (a.operands.size() != 2) {
        error = "give the width and its unit, as in: tessary-kite-plan 30 cm -o kite.pdf" +
                std::string(USAGE_HINT);
        return false;
    }
    // The `&&` chain stops at the first failure, so `error` holds that message alone. Unit and
    // paper must come first, because the later readers follow those pointers without a check.
    return read_unit_and_paper(a, r, error) && read_lengths(a, r, error) &&
           read_output(r, error) && read_width(a.operands[0], r, error);
}
