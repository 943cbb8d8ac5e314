#include "plan/command/plan_help.h"

#include "plan/model/plan_layout.h"
#include "plan/model/plan_request.h"
#include "plan/model/plan_units.h"

namespace {

// The papers, the default marked: "a4 (the default), a3, ...".
std::string papers_with_default() {
    std::string out;
    for (const PlanPaper& paper : plan_papers()) {
        out += (out.empty() ? "" : ", ") + std::string(paper.name) +
               (same_name(paper.name, PLAN_DEFAULT_PAPER) ? " (the default)" : "");
    }
    return out;
}

// The units of inches and feet: "in or ft".
std::string inch_units() {
    std::string out;
    for (const PlanUnit& unit : plan_units()) {
        if (!unit.metric) out += (out.empty() ? "" : " or ") + std::string(unit.name);
    }
    return out;
}

} // namespace

std::string plan_usage() {
    return "usage: tessary-kite-plan WIDTH UNIT [-o FILE] [--paper NAME] [--hem LENGTH]\n"
           "                         [--overlap LENGTH] [--stock LENGTH] [--ferrule LENGTH]\n"
           "\n"
           "Works out the kite of spar WIDTH as the program does, in UNIT (" +
           plan_unit_names() + "),\n"
           "and prints its lengths and cutting list, or writes its full-size building plan.\n"
           "WIDTH is read as the program reads it: 30, 30.5, 3E1 and &H1E all work; it may\n"
           "stand with its unit (30cm), and in inches have a fraction (12 1/2 in, 12-1/2in).\n"
           "\n"
           "  -o, --output FILE\n"
           "                   FILE.pdf: the plan tiled over printable pages, with a cover;\n"
           "                   FILE.svg: the whole kite on one sheet at 1:1, in millimetres.\n"
           "                   Without -o: the lengths and cutting list on standard output.\n"
           "  --paper NAME     " + papers_with_default() + "\n"
           "  --hem LENGTH     the seam allowance outside the finished edge, e.g. 1cm, 0.5in,\n"
           "                   3/8in, 12mm or a number in UNIT; 0 draws none (default " +
           PLAN_DEFAULT_METRIC_HEM + ", or\n"
           "                   " + PLAN_DEFAULT_INCH_HEM + " when UNIT is " + inch_units() + ")\n"
           "  --overlap LENGTH the band neighbouring pages share (default " +
           PLAN_DEFAULT_OVERLAP + ")\n"
           "  --stock LENGTH   the spar stick you can buy; the sticks to buy are worked out\n"
           "                   from it (default " + PLAN_DEFAULT_METRIC_STOCK + ", or " +
           PLAN_DEFAULT_INCH_STOCK + " when UNIT is " + inch_units() + ")\n"
           "  --ferrule LENGTH the ferrule joining a spar longer than the stock; each joined\n"
           "                   length is at least this long (default " +
           PLAN_DEFAULT_METRIC_FERRULE + ", or " + PLAN_DEFAULT_INCH_FERRULE + ")\n"
           "  -h, --help       this text\n"
           "  --version        the version\n"
           "\n"
           "Print the PDF at actual size; the bars on every page measure 100 mm and 4 in.\n"
           "Exit status: 0 done, 2 a width, unit, paper, length or option refused (or a plan\n"
           "over " + std::to_string(PLAN_MOST_PAGES) +
           " pages), 1 the file or standard output could not be written (too little memory\n"
           "too, or the PDF's fonts missing: DejaVu Sans and DejaVu Sans Bold).\n";
}
