/*
 * Builds the --help text as one string, which the caller prints. One table of options feeds both
 * the usage line and the option list, so the two name the same options in the same order. Paper
 * names, unit names, defaults and limits come from the plan model's tables and constants and
 * follow them when they change. The sentences around them are fixed text with line breaks set by
 * hand: the usage line alone is wrapped by code.
 */
#include "plan/command/plan_help.h"

#include <vector>

#include "plan/model/plan_layout.h"
#include "plan/model/plan_projector.h"
#include "plan/model/plan_request.h"
#include "plan/model/plan_units.h"

namespace {

// The papers, the default marked: "a4 (the default), a3, ...".
std::string papers_with_default() {
    std::string out;
    for (const PlanPaper& paper : plan_papers()) {
        // The comma goes before a name, not after it, and an empty `out` marks the first, so none
        // is left at the end.
        out += (out.empty() ? "" : ", ") + std::string(paper.name) +
               (same_name(paper.name, PLAN_DEFAULT_PAPER) ? " (the default)" : "");
    }
    return out;
}

// The units of inches and feet: "in or ft".
std::string inch_units() {
    std::string out;
    for (const PlanUnit& unit : plan_units()) {
        // The separator hangs on `out` being empty, not on the loop's position, since metric units
        // passed over may come first.
        if (!unit.metric) out += (out.empty() ? "" : " or ") + std::string(unit.name);
    }
    return out;
}

// An option as --help lists it: its place in the usage line ("" for none), its name with
// its value, and its lines of text.
struct HelpOption {
    // Must be "" and not null when the option has no place there: usage_line reads its first
    // character to decide whether to skip it.
    const char* usage;
    const char* name;
    // Each entry is one printed line without its newline; option_lines adds that and the indent,
    // and wraps nothing.
    std::vector<std::string> lines;
};

// A default of the metric system and of inches: "(default 1 cm, or 1/2 in when UNIT is
// in or ft)".
std::string defaults(const char* metric, const char* inch) {
    // The text has no space before it, so a caller that runs it on after other words on the same
    // line ends those words with one.
    return std::string("(default ") + metric + ", or " + inch + " when UNIT is " + inch_units() +
           ")";
}

// --line-width's range and its defaults.
std::vector<std::string> line_width_help() {
    return {"the projector's main lines, from " + plan_number(PROJECTOR_THINNEST_LINE) + " mm to " +
                plan_number(PROJECTOR_THICKEST_LINE) + " mm",
            defaults(PLAN_DEFAULT_METRIC_LINE, PLAN_DEFAULT_INCH_LINE)};
}

// The order here is the order printed. `usage` and `name` are bare pointers, so they are given
// string literals, which outlive the table; text put together at run time goes in `lines`, which
// owns its strings.
std::vector<HelpOption> help_options() {
    return {
        {"[-o FILE]", "-o, --output FILE",
         {"FILE.pdf: the plan tiled over printable pages, with a cover;",
          "FILE.svg: the whole kite on one sheet at 1:1, in millimetres;",
          "FILE.dxf: its cut lines for a cutting machine, in millimetres.",
          "Without -o: the lengths, what to buy, the pieces and the steps",
          "on standard output."}},
        {"[--paper NAME]", "--paper NAME", {papers_with_default()}},
        {"[--sheet NAME]", "--sheet NAME",
         {"the whole plan on one PDF page, for a copy shop: a0, a1, a2,",
          "a roll's width (roll:914mm, roll:36in) or WxH (900x1200mm)"}},
        {"[--projector]", "--projector",
         {"one full-size PDF page to project onto cloth: light lines on a",
          "dark ground, under a calibration grid"}},
        {"[--light]", "--light", {"the projector's page as dark lines on a light ground"}},
        {"[--line-width LENGTH]", "--line-width LENGTH", line_width_help()},
        {"[--laser]", "--laser",
         {"the SVG for a laser cutter: cut lines #ff0000 hairlines, inner", "cuts first"}},
        {"[--hem LENGTH]", "--hem LENGTH",
         {"the seam allowance outside the finished edge, e.g. 1cm, 0.5in,",
          "3/8in, 12mm or a number in UNIT; 0 draws none",
          defaults(PLAN_DEFAULT_METRIC_HEM, PLAN_DEFAULT_INCH_HEM)}},
        {"[--overlap LENGTH]", "--overlap LENGTH",
         {std::string("the band neighbouring pages share (default ") + PLAN_DEFAULT_OVERLAP + ")"}},
        {"[--stock LENGTH]", "--stock LENGTH",
         {"the spar stick you can buy; the sticks to buy are worked out",
          "from it " + defaults(PLAN_DEFAULT_METRIC_STOCK, PLAN_DEFAULT_INCH_STOCK)}},
        {"[--ferrule LENGTH]", "--ferrule LENGTH",
         {"the ferrule joining a spar longer than the stock; each joined",
          "length is at least this long",
          defaults(PLAN_DEFAULT_METRIC_FERRULE, PLAN_DEFAULT_INCH_FERRULE)}},
        {"[--cloth-width LENGTH]", "--cloth-width LENGTH",
         {"the width of the bolt of sail cloth; the length to buy is worked",
          "out on it " + defaults(PLAN_DEFAULT_METRIC_CLOTH, PLAN_DEFAULT_INCH_CLOTH)}},
        {"[--knot LENGTH]", "--knot LENGTH",
         {"the bridle line allowed for the knot at each of its ends; 0",
          "allows none " + defaults(PLAN_DEFAULT_METRIC_KNOT, PLAN_DEFAULT_INCH_KNOT)}},
        {"[--json]", "--json",
         {"the whole plan as JSON on standard output, every length in", "millimetres (not with -o)"}},
        {"", "-h, --help", {"this text"}},
        {"", "--version", {"the version"}},
    };
}

// The usage line, wrapped under its first option.
std::string usage_line(const std::vector<HelpOption>& options) {
    // `out` gathers the whole text while `line` mirrors its last line only, for measuring. `under`
    // is 25 blanks, which sets a wrapped line's first option below WIDTH.
    const std::string start = "usage: tessary-kite-plan WIDTH UNIT";
    const std::string under(std::string("usage: tessary-kite-plan ").size(), ' ');
    std::string out = start, line = start;
    for (const HelpOption& option : options) {
        if (*option.usage == '\0') continue;
        // The 1 is the space before the option. With the present table the first line reaches 75
        // characters after "[--sheet NAME]"; "[--projector]" would make it 75 + 1 + 13 = 89, over
        // 88, so it starts the second line.
        if (line.size() + 1 + std::string(option.usage).size() > 88) {
            out += "\n" + under;
            line = under;
        }
        // `line` equals `under` just after a break, where the indent already separates the option
        // and a further space would push it out of line.
        const std::string word = (line == under ? "" : " ") + std::string(option.usage);
        out += word;
        line += word;
    }
    return out + "\n";
}

// Each option's name in a column of its own, its text beside it or, for a long name,
// under it.
std::string option_lines(const std::vector<HelpOption>& options) {
    constexpr size_t TEXT_COLUMN = 19;
    std::string out;
    for (const HelpOption& option : options) {
        std::string name = std::string("  ") + option.name;
        // The 1 keeps at least one blank between name and text. "  --paper NAME" has 14 characters
        // and gets 5 blanks; "  -o, --output FILE" has 19, so its text starts on the next line.
        // The subtraction is unsigned and is reached only for names of at most 18 characters, so
        // it cannot wrap round.
        name += name.size() + 1 > TEXT_COLUMN ? "\n" + std::string(TEXT_COLUMN, ' ')
                                              : std::string(TEXT_COLUMN - name.size(), ' ');
        // The name is printed with the first line of text, so an option with an empty `lines`
        // would not show at all.
        for (size_t i = 0; i < option.lines.size(); ++i)
            out += (i == 0 ? name : std::string(TEXT_COLUMN, ' ')) + option.lines[i] + "\n";
    }
    return out;
}

} // namespace

std::string plan_usage() {
    const std::vector<HelpOption> options = help_options();
    // usage_line and option_lines both end their text with a newline, so the "\n" that follows
    // each makes a blank line.
    return usage_line(options) +
           "\n"
           "Works out the kite of spar WIDTH as the program does, in UNIT (" +
           plan_unit_names() + "),\n"
           "and prints its lengths, what to buy and how to build it, or writes its full-size\n"
           "building plan.\n"
           "WIDTH is read as the program reads it: 30, 30.5, 3E1 and &H1E all work; it may\n"
           "stand with its unit (30cm), and in inches have a fraction (12 1/2 in, 12-1/2in).\n"
           "\n" +
           option_lines(options) +
           "\n"
           "Print the PDF at actual size; the bars on every page measure 100 mm and 4 in.\n"
           "Tail and bridle lengths are starting points: fly the kite and change them.\n"
           "Exit status: 0 done, 2 a width, unit, paper, length or option refused (or a plan\n"
           "over " + std::to_string(PLAN_MOST_PAGES) +
           " pages), 1 the file or standard output could not be written (too little memory\n"
           "too, or the PDF's fonts missing: DejaVu Sans and DejaVu Sans Bold).\n";
}
