#include "plan/model/plan_request.h"

#include <cerrno>
#include <cmath>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "numbers/parse_number.h"
#include "plan/model/plan_cloth.h"
#include "plan/model/plan_layout.h"
#include "plan/model/plan_patches.h"
#include "plan/model/plan_projector.h"
#include "plan/model/plan_sticks.h"
#include "shared/quoted_text.h"

namespace {

constexpr const char* USAGE_HINT = " (tessary-kite-plan --help tells more)";

// Whether the text ends in the lower-case suffix, whatever the case it was typed in.
bool ends_with_any_case(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && same_name(text.substr(text.size() - suffix.size()), suffix);
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// Whether the whole text is a decimal number: an optional minus, digits with or without
// a point (at least one digit), an optional exponent. No plus, no space, no hex.
bool decimal_text(std::string_view text) {
    size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
    auto digits = [&]() {
        const size_t start = i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
        return i - start;
    };
    size_t mantissa = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == text.size();
}

// A decimal number of 0 or more taking the whole text ("12", "0.5"), or -1; also -1 when
// it is out of a double's range.
double plain_number(std::string_view text) {
    if (!decimal_text(text)) return -1;
    errno = 0;
    const double number = std::strtod(std::string(text).c_str(), nullptr);
    return errno != ERANGE && std::isfinite(number) && number >= 0 ? number : -1;
}

// A number of 0 or more with an inch rule's fraction: "12", "0.5", "3/8", "12 1/2" or
// "12-1/2"; -1 when the text is none of these.
double fraction_number(std::string_view text) {
    text = trimmed(text);
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos) return plain_number(text);
    const size_t split = text.find_last_of(" -", slash);
    const size_t top = split == std::string_view::npos ? 0 : split + 1;
    const double units = top == 0 ? 0 : plain_number(trimmed(text.substr(0, split)));
    const double above = plain_number(text.substr(top, slash - top));
    const double below = plain_number(text.substr(slash + 1));
    if (units < 0 || above < 0 || !(below > 0)) return -1;
    return units + above / below;
}

// "1cm", "0.5 in", "3/8in", "1 1/2 in", "12" (in the kite's unit): a length in
// millimetres, or -1; `unit` is set to the unit it was given in.
double length_mm(std::string_view text, const PlanUnit& kite_unit, const PlanUnit*& unit) {
    text = trimmed(text);
    size_t name_length = 0;
    unit = plan_unit_ending(text, name_length);
    if (unit == nullptr) unit = &kite_unit;
    const double number = fraction_number(text.substr(0, text.size() - name_length));
    return number < 0 ? -1 : number * unit->millimetres;
}

bool smallest_sections_above_zero(const KiteDimensions& dimensions) {
    return dimensions.ab > 0 && dimensions.bc > 0;
}

// The smallest width, to three decimals, whose spine sections all come out above 0.
std::string smallest_width_text() {
    for (int thousandths = 1;; ++thousandths) {
        char text[32];
        std::snprintf(text, sizeof text, "%d.%03d", thousandths / 1000, thousandths % 1000);
        const ParseResult parsed = parse_number(text);
        if (smallest_sections_above_zero(compute_dimensions(parsed.value).dimensions)) return text;
    }
}

// The width's number as the width prompt reads it, or, in inches, with a fraction
// ("12 1/2", "12-1/2"). False, with the refusal.
bool width_number(const std::string& text, const PlanUnit& unit, float& value,
                  std::string& error) {
    const std::string quoted = "the width " + quoted_text(text);
    if (text.find('/') != std::string::npos) {
        const double number = fraction_number(text);
        value = static_cast<float>(number);
        if (same_name(unit.name, "in") && number >= 0 && std::isfinite(value)) return true;
        error = quoted + (same_name(unit.name, "in")
                              ? " is not a number of inches with a fraction, as 12 1/2 or 12-1/2"
                              : " has a fraction, which only a width in inches may have: give it "
                                "in decimals" + (number >= 0 ? ", as " + plan_number(number) : ""));
        return false;
    }
    const ParseResult parsed = parse_number(text);
    value = parsed.value;
    switch (parsed.outcome) {
    case ParseOutcome::NotANumber: error = quoted + " is not one number (Redo from start)"; break;
    case ParseOutcome::TypeMismatch:
        error = quoted + " has a type suffix that does not fit it (Type mismatch)";
        break;
    case ParseOutcome::Overflow: error = quoted + " is beyond the range of a number (Overflow)"; break;
    case ParseOutcome::Value: return true;
    }
    return false;
}

// The same width in the largest smaller unit in which it makes a kite ("200 cm" for
// 2 m), or empty when none does.
std::string width_in_smaller_unit(float width, const PlanUnit& unit) {
    for (const PlanUnit* smaller = next_smaller_unit(unit); smaller != nullptr;
         smaller = next_smaller_unit(*smaller)) {
        const float there = static_cast<float>(double(width) * unit.millimetres / smaller->millimetres);
        const DimensionResult result = compute_dimensions(there);
        if (result.outcome == DimensionOutcome::Value && smallest_sections_above_zero(result.dimensions))
            return plan_number(there) + " " + smaller->name;
    }
    return "";
}

// The width's own checks, in the order the program meets them.
bool read_width(const std::string& text, PlanRequest& r, std::string& error) {
    const std::string quoted = "the width " + quoted_text(text);
    float width = 0;
    if (!width_number(text, *r.unit, width, error)) return false;
    if (!(width > 0)) {
        error = quoted + " must be more than 0";
        return false;
    }
    const DimensionResult result = compute_dimensions(width);
    if (result.outcome != DimensionOutcome::Value) {
        error = quoted + " is too large: its " +
                (result.outcome == DimensionOutcome::TailOverflow ? "tail" : "spine") +
                " length does not fit in a number (Overflow)";
        return false;
    }
    r.dimensions = result.dimensions;
    if (!smallest_sections_above_zero(r.dimensions)) {
        const std::string smaller = width_in_smaller_unit(width, *r.unit);
        error = quoted + " is too small: the spine's section A-B comes out 0 " + r.unit->name +
                "; the smallest width that works is " + smallest_width_text() + " " +
                r.unit->name + (smaller.empty() ? "" : ": try " + smaller);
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
    return arg.size() > 1 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9') && arg[1] != '.';
}

// The arguments as typed: the operands, and each option's text or its default (the
// hem's, which hangs on the unit, is chosen later: see hem_text).
struct PlanArguments {
    std::vector<std::string> operands;
    std::string paper = PLAN_DEFAULT_PAPER, overlap = PLAN_DEFAULT_OVERLAP;
    std::optional<std::string> hem, stock, ferrule, cloth_width, knot, line_width;
    std::optional<std::string> sheet;
    bool json = false, projector = false;
};

// The options whose value is a length with a default of its own, and where each is kept.
constexpr std::pair<const char*, std::optional<std::string> PlanArguments::*> LENGTH_OPTIONS[] = {
    {"--hem", &PlanArguments::hem},
    {"--stock", &PlanArguments::stock},
    {"--ferrule", &PlanArguments::ferrule},
    {"--cloth-width", &PlanArguments::cloth_width},
    {"--knot", &PlanArguments::knot},
    {"--line-width", &PlanArguments::line_width},
    {"--sheet", &PlanArguments::sheet},
};

// The options that are a word alone, and where each is kept.
constexpr std::pair<const char*, bool PlanArguments::*> ARGUMENT_FLAGS[] = {
    {"--json", &PlanArguments::json},
    {"--projector", &PlanArguments::projector},
};
constexpr std::pair<const char*, bool PlanRequest::*> REQUEST_FLAGS[] = {
    {"--laser", &PlanRequest::laser},
    {"--light", &PlanRequest::light_ground},
};

// Whether the argument is one of the flags, which is then set.
bool flag_option(std::string_view arg, PlanArguments& a, PlanRequest& r) {
    for (const auto& [name, field] : ARGUMENT_FLAGS)
        if (arg == name) return a.*field = true;
    for (const auto& [name, field] : REQUEST_FLAGS)
        if (arg == name) return r.*field = true;
    return false;
}

// Whether argv[i] is one of LENGTH_OPTIONS with its value, which is then kept.
bool length_option(int argc, char** argv, int& i, PlanArguments& a) {
    std::string value;
    for (const auto& [name, field] : LENGTH_OPTIONS) {
        if (!option_value(argc, argv, i, name, value)) continue;
        a.*field = value;
        return true;
    }
    return false;
}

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
            options_end = true;
        } else if (arg == "-h" || arg == "--help") {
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
            r.output = value;
        } else if (option_value(argc, argv, i, "--paper", value)) {
            a.paper = value;
        } else if (option_value(argc, argv, i, "--overlap", value)) {
            a.overlap = value;
        } else if (length_option(argc, argv, i, a) || flag_option(arg, a, r)) {
        } else {
            error = "unknown option or missing value: " + quoted_text(arg) + USAGE_HINT;
            return false;
        }
    }
    return true;
}

// The width and its unit from the operands, apart or together: "30 cm", "30cm",
// "12 1/2 in", "12-1/2in". False, with the refusal, when there is no width or no unit.
bool read_width_and_unit(const PlanArguments& a, std::string& width, PlanRequest& r,
                         std::string& error) {
    std::string joined;
    for (const std::string& operand : a.operands) joined += (joined.empty() ? "" : " ") + operand;
    size_t name_length = 0;
    r.unit = plan_unit_ending(joined, name_length);
    width = std::string(trimmed(std::string_view(joined).substr(0, joined.size() - name_length)));
    // No unit known at the end: the last operand, or the letters that end the only one.
    size_t letters = joined.size();
    while (letters > 0 && std::isalpha(static_cast<unsigned char>(joined[letters - 1]))) --letters;
    const std::string named = a.operands.size() >= 2 ? a.operands.back() : joined.substr(letters);
    if (r.unit == nullptr && !named.empty() && named.size() < joined.size()) {
        error = "unknown unit " + quoted_text(named) + ": use one of " + plan_unit_names();
        return false;
    }
    if (r.unit == nullptr || width.empty()) {
        error = "give the width and its unit, as in: tessary-kite-plan 30 cm -o kite.pdf" +
                std::string(USAGE_HINT);
        return false;
    }
    return true;
}

bool read_paper(const PlanArguments& a, PlanRequest& r, std::string& error) {
    r.paper = plan_paper_named(a.paper);
    if (r.paper == nullptr) {
        error = "unknown paper " + quoted_text(a.paper) + ": use one of " + plan_paper_names();
        return false;
    }
    return true;
}

// The refusal of a hem or overlap that is no length, saying what one looks like.
std::string not_a_length(const char* what, const std::string& text, const PlanUnit& kite_unit) {
    return std::string("the ") + what + " " + quoted_text(text) +
           " is not a length: give a number of 0 or more (with a fraction if you like, as "
           "3/8in or 1 1/2in) followed by one of " +
           plan_unit_names() + ", or a number alone in the kite's unit (" + kite_unit.name + ")";
}

// The hem as given, empty text too (refused as no length, as an empty overlap is); when
// not given, PLAN_DEFAULT_METRIC_HEM, or PLAN_DEFAULT_INCH_HEM for inches and feet.
std::string hem_text(const PlanArguments& a, const PlanUnit& unit) {
    return a.hem ? *a.hem : unit.metric ? PLAN_DEFAULT_METRIC_HEM : PLAN_DEFAULT_INCH_HEM;
}

// The hem and the overlap, which must leave a band on the paper's frames.
bool read_lengths(const PlanArguments& a, PlanRequest& r, std::string& error) {
    const std::string hem = hem_text(a, *r.unit);
    r.hem_mm = length_mm(hem, *r.unit, r.hem_unit);
    if (r.hem_mm < 0) {
        error = not_a_length("hem", hem, *r.unit);
        return false;
    }
    const PlanUnit* overlap_unit = nullptr;
    r.overlap_mm = length_mm(a.overlap, *r.unit, overlap_unit);
    if (r.overlap_mm < 0) {
        error = not_a_length("overlap", a.overlap, *r.unit);
        return false;
    }
    if (r.overlap_mm >= largest_overlap(*r.paper)) {
        error = "the overlap " + quoted_text(a.overlap) + " is too wide for " + r.paper->title +
                " paper: neighbouring pages must share less than " +
                millimetre_text(largest_overlap(*r.paper)) +
                ", half the height of a landscape page's frame";
        return false;
    }
    return true;
}

// The form's refusal when an option is given that only another form takes, or empty.
std::string option_for_another_form(const PlanArguments& a, const PlanRequest& r) {
    const bool pdf = r.form == PlanForm::TiledPdf || r.form == PlanForm::SheetPdf ||
                     r.form == PlanForm::ProjectorPdf;
    if (a.sheet && a.projector) return "--sheet and --projector each make a one-page PDF: give one of them";
    if (a.sheet && !pdf) return "--sheet makes a PDF: give -o FILE.pdf with it";
    if (a.projector && !pdf) return "--projector makes a PDF: give -o FILE.pdf with it";
    if (r.laser && r.form != PlanForm::Svg) return "--laser is for the one-sheet SVG: give -o FILE.svg with it";
    if ((r.light_ground || a.line_width) && r.form != PlanForm::ProjectorPdf)
        return std::string(r.light_ground ? "--light" : "--line-width") +
               " is for the projector's PDF: give --projector -o FILE.pdf with it";
    return "";
}

// The form by the file's ending (.pdf, .svg or .dxf, in either case) and the options
// that choose one. The JSON goes to standard output only, so it is never asked for with
// a file.
bool read_output(const PlanArguments& a, PlanRequest& r, std::string& error) {
    if (a.json && !r.output.empty()) {
        error = "--json prints the plan on standard output: give it without -o (or > " +
                quoted_text(r.output) + " to keep it in a file)";
        return false;
    }
    if (r.output.empty()) r.form = a.json ? PlanForm::Json : PlanForm::Table;
    else if (ends_with_any_case(r.output, ".svg")) r.form = PlanForm::Svg;
    else if (ends_with_any_case(r.output, ".dxf")) r.form = PlanForm::Dxf;
    else if (ends_with_any_case(r.output, ".pdf"))
        r.form = a.sheet ? PlanForm::SheetPdf : a.projector ? PlanForm::ProjectorPdf : PlanForm::TiledPdf;
    else {
        error = "the file " + quoted_text(r.output) + " must end in .pdf (the tiled plan, or one "
                "sheet with --sheet or --projector), .svg (the kite on one sheet) or .dxf (its cut "
                "lines for a cutting machine)";
        return false;
    }
    if (a.sheet) r.sheet = *a.sheet;
    error = option_for_another_form(a, r);
    return error.empty();
}

// Whether a length fits in a number as the plan prints it (the screens' single precision).
bool fits_a_number(double length) { return std::isfinite(static_cast<float>(length)); }

// The plan is drawn, and partly printed, in millimetres: its longest lengths there, the
// tail and the sail cloth with its hem, must fit in a number. False, with the refusal.
bool lengths_fit(const std::string& width, const PlanArguments& a, const PlanRequest& r,
                 std::string& error) {
    const std::string overflow = " in millimetres does not fit in a number (Overflow)";
    if (!fits_a_number(double(r.dimensions.tail) * r.unit->millimetres)) {
        error = "the width " + quoted_text(width) + " is too large: its tail length" + overflow;
        return false;
    }
    const PlanShape shape = plan_shape(kite_geometry(r.dimensions), r.unit->millimetres, r.hem_mm);
    const PlanBox cloth = cloth_box(shape);
    if (!fits_a_number(cloth.width) || !fits_a_number(cloth.height)) {
        error = "the hem " + quoted_text(hem_text(a, *r.unit)) + " is too large: the sail cloth" + overflow;
        return false;
    }
    return true;
}

// A length of the materials the builder may give: its option's name in refusals, where
// the typed text is kept, its defaults in a metric unit and in inches or feet, where the
// request keeps it, and whether 0 is taken.
struct MaterialOption {
    const char* what;
    std::optional<std::string> PlanArguments::*given;
    const char *metric, *inch;
    double PlanRequest::*millimetres;
    const PlanUnit* PlanRequest::*unit;
    bool PlanRequest::*by_default;
    bool zero_taken;
};

constexpr MaterialOption STOCK = {"stock", &PlanArguments::stock, PLAN_DEFAULT_METRIC_STOCK,
                                  PLAN_DEFAULT_INCH_STOCK, &PlanRequest::stock_mm,
                                  &PlanRequest::stock_unit, &PlanRequest::stock_default, false};
constexpr MaterialOption FERRULE = {"ferrule", &PlanArguments::ferrule,
                                    PLAN_DEFAULT_METRIC_FERRULE, PLAN_DEFAULT_INCH_FERRULE,
                                    &PlanRequest::ferrule_mm, &PlanRequest::ferrule_unit,
                                    &PlanRequest::ferrule_default, false};
constexpr MaterialOption CLOTH = {"cloth width", &PlanArguments::cloth_width,
                                  PLAN_DEFAULT_METRIC_CLOTH, PLAN_DEFAULT_INCH_CLOTH,
                                  &PlanRequest::cloth_width_mm, &PlanRequest::cloth_unit,
                                  &PlanRequest::cloth_default, false};
// The projector's lines.
constexpr MaterialOption LINE = {"line width", &PlanArguments::line_width, PLAN_DEFAULT_METRIC_LINE,
                                 PLAN_DEFAULT_INCH_LINE, &PlanRequest::line_mm,
                                 &PlanRequest::line_unit, &PlanRequest::line_default, false};
// A knot of 0: the line is sewn or spliced, with no knot to allow for.
constexpr MaterialOption KNOT = {"knot", &PlanArguments::knot, PLAN_DEFAULT_METRIC_KNOT,
                                 PLAN_DEFAULT_INCH_KNOT, &PlanRequest::knot_mm,
                                 &PlanRequest::knot_unit, &PlanRequest::knot_default, true};

// The length as given, or the default of the kite's system, read into the request: a
// length, more than 0 (to a tenth of a millimetre) unless 0 is taken. `text` is what was
// read, quoted. False, with the refusal.
bool read_material(const MaterialOption& m, const PlanArguments& a, PlanRequest& r,
                   std::string& text, std::string& error) {
    const std::optional<std::string>& given = a.*m.given;
    r.*m.by_default = !given;
    const std::string typed = given ? *given : r.unit->metric ? m.metric : m.inch;
    text = quoted_text(typed);
    const double length = length_mm(typed, *r.unit, r.*m.unit);
    r.*m.millimetres = length;
    if (length < 0) error = not_a_length(m.what, typed, *r.unit);
    else if (!m.zero_taken && plan_tenths(length) <= 0)
        error = std::string("the ") + m.what + " " + text + " must be more than 0";
    return error.empty();
}

// The spar stock and the ferrule, which must make the kite's spine and spar.
bool read_sticks(const PlanArguments& a, PlanRequest& r, std::string& error) {
    std::string stock, ferrule;
    if (!read_material(STOCK, a, r, stock, error) || !read_material(FERRULE, a, r, ferrule, error))
        return false;
    error = sticks_refusal(plan_pieces(r.dimensions, r.unit->millimetres),
                           plan_tenths(r.stock_mm), plan_tenths(r.ferrule_mm), stock, ferrule);
    return error.empty();
}

// A bolt or a knot of more than 1 km is no material; the refusal, or empty.
std::string beyond_a_kilometre(const char* what, const std::string& text, double length) {
    return plan_tenths(length) > PLAN_LONGEST_STOCK
               ? std::string("the ") + what + " " + text + " is longer than 1 km"
               : "";
}

// The bolt's width, which, given, must hold the widest piece, and the knot, of 0 or more.
bool read_materials(const PlanArguments& a, PlanRequest& r, std::string& error) {
    std::string cloth, knot, line;
    if (!read_material(CLOTH, a, r, cloth, error) || !read_material(KNOT, a, r, knot, error) ||
        !read_material(LINE, a, r, line, error))
        return false;
    error = beyond_a_kilometre(CLOTH.what, cloth, r.cloth_width_mm);
    if (error.empty()) error = beyond_a_kilometre(KNOT.what, knot, r.knot_mm);
    if (error.empty()) error = projector_line_refusal(r.line_mm, line);
    if (!error.empty()) return false;
    // The default bolt may be too narrow for a large kite, whose plan then lays out no
    // cloth and says so (see plan_document); a bolt given too narrow is refused.
    if (r.cloth_default) return true;
    const PlanShape shape = plan_shape(kite_geometry(r.dimensions), r.unit->millimetres, r.hem_mm);
    error = cloth_refusal(shape, plan_patches(shape), r.cloth_width_mm, cloth, r.unit);
    return error.empty();
}

} // namespace

double option_length_mm(std::string_view text, const PlanUnit& kite_unit, const PlanUnit*& unit) {
    return length_mm(text, kite_unit, unit);
}

bool read_plan_request(int argc, char** argv, PlanRequest& r, std::string& error) {
    r = PlanRequest{};
    PlanArguments a;
    if (!read_arguments(argc, argv, a, r, error)) return false;
    if (r.help || r.version) return true;
    std::string width;
    return read_width_and_unit(a, width, r, error) && read_paper(a, r, error) &&
           read_lengths(a, r, error) && read_output(a, r, error) && read_width(width, r, error) &&
           lengths_fit(width, a, r, error) && read_sticks(a, r, error) &&
           read_materials(a, r, error);
}
