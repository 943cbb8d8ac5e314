// tessary-kite-plan: the full-size building plan of a kite of the width given.
#include <cstdio>
#include <new>
#include <string>

#include "plan/plan_draw.h"
#include "plan/plan_file.h"
#include "plan/plan_request.h"
#include "plan/plan_writers.h"
#include "shared/command_output.h"
#include "shared/version.h"

namespace {

// Built at start-up rather than kept as one literal, because the page limit is joined in from
// `PLAN_MOST_PAGES`; the help thus follows that constant when it changes.
const std::string USAGE = std::string(
    "usage: tessary-kite-plan WIDTH UNIT [-o FILE] [--paper NAME] [--hem LENGTH]\n"
    "                         [--overlap LENGTH]\n"
    "\n"
    "Works out the kite of spar WIDTH as the program does, in UNIT (mm, cm, m, in, ft),\n"
    "and prints its lengths and cutting list, or writes its full-size building plan.\n"
    "WIDTH is read as the program reads it: 30, 30.5, 3E1 and &H1E all work; it may\n"
    "stand with its unit (30cm), and in inches have a fraction (12 1/2 in, 12-1/2in).\n"
    "\n"
    "  -o FILE          FILE.pdf: the plan tiled over printable pages, with a cover;\n"
    "                   FILE.svg: the whole kite on one sheet at 1:1, in millimetres.\n"
    "                   Without -o: the lengths and cutting list on standard output.\n"
    "  --paper NAME     a4 (the default), a3, a2, a1, a0, letter, legal, tabloid\n"
    "  --hem LENGTH     the seam allowance outside the finished edge, e.g. 1cm, 0.5in,\n"
    "                   3/8in, 12mm or a number in UNIT; 0 draws none (default 1 cm, or\n"
    "                   1/2 in when UNIT is in or ft)\n"
    "  --overlap LENGTH the band neighbouring pages share (default 1 cm)\n"
    "  -h, --help       this text\n"
    "  --version        the version\n"
    "\n"
    "Print the PDF at actual size; the bars on every page measure 100 mm and 4 in.\n"
    "Exit status: 0 done, 2 a width, unit, paper, length or option refused (or a plan\n"
    "over ") + std::to_string(PLAN_MOST_PAGES) +
    " pages), 1 the file or standard output could not be written.\n";

// Returns the exit status, so that a caller can report and leave in one statement. It is used only
// before any file is begun.
int refuse(const std::string& message) {
    std::fprintf(stderr, "tessary-kite-plan: %s\n", message.c_str());
    return 2;
}

// Standard output written whole, or the run fails.
int finish_output() { return standard_output_written("tessary-kite-plan") ? 0 : 1; }

// A plan's file as it is to be written, and the line that says what it holds.
struct PlanOutput {
    // The writers set below hold the plan by reference, so the `PlanDocument` has to outlive this
    // object and must not change between the summary and the write.
    PlanWriter writer;
    std::string summary;
};

// The one-sheet SVG; false, with the refusal, when the sheet is too large.
bool svg_output(const PlanDocument& plan, PlanOutput& output, std::string& error) {
    // Worked out once, then used for the size check, the drawing and the summary, so the three
    // can't disagree. The writer keeps its own copy, as this local is gone by the time it runs.
    const SvgSheet sheet = svg_sheet(plan.shape);
    if (!svg_sheet_fits(sheet, error)) return false;
    output.writer = [&plan, sheet](std::string& bytes, std::string&) {
        bytes = plan_svg(plan, sheet);
        return true;
    };
    output.summary = "one sheet of " + millimetre_text(sheet.width) + " × " +
                     millimetre_text(sheet.height);
    return true;
}

// The tiled PDF, its tiling chosen; false, with the refusal, when it has too many pages.
bool pdf_output(PlanDocument& plan, double overlap_mm, PlanOutput& output, std::string& error) {
    // The tiling has to be chosen first: the writer and the summary below both read `plan.tiling`.
    // This is why the plan is not const here, unlike in `svg_output`.
    if (!tile_plan_document(plan, overlap_mm, error)) return false;
    output.writer = [&plan](std::string& bytes, std::string& error) {
        return write_plan_pdf(plan, bytes, error);
    };
    // The cover is counted apart from the tiles, since only the tiles are joined: with 12 tiles
    // the line ends "(a cover and 12 to join)".
    output.summary = std::to_string(plan_pages(plan.tiling)) + " pages of " +
                     plan_sheets_text(plan) + " (a cover and " +
                     std::to_string(plan.tiling.tiles) + " to join)";
    return true;
}

// Writes the file and says what it holds; status 1 when it could not be written.
int write_output(const std::string& path, const PlanOutput& output) {
    std::string error;
    // The summary is printed only after this succeeds, so that line on standard output means the
    // file is in place. Should printing it fail, the run still ends with status 1, though the file
    // stays.
    if (!write_plan_file(path, output.writer, error)) {
        std::fprintf(stderr, "tessary-kite-plan: %s could not be written: %s\n", path.c_str(),
                     error.c_str());
        return 1;
    }
    std::printf("%s: %s\n", path.c_str(), output.summary.c_str());
    return finish_output();
}

// Control runs from the request to the plan, then either to the printed figures or to a prepared
// writer and the file. Each step returns its own exit status, and the first refusal ends the run.
int run_plan_command(int argc, char** argv) {
    PlanRequest request;
    std::string error;
    if (!read_plan_request(argc - 1, argv + 1, request, error)) {
        return refuse(error);
    }
    // Help and version are answered before the plan is made, because the reader stops early for
    // them and leaves the unit, paper and dimensions unset.
    if (request.help) {
        std::fputs(USAGE.c_str(), stdout);
        return finish_output();
    }
    if (request.version) {
        std::fputs(version_line("tessary-kite-plan").c_str(), stdout);
        return finish_output();
    }
    PlanDocument plan = plan_document(request, KITE_VERSION, plan_today());
    // No output file means the figures go to standard output. The paper, hem and overlap have been
    // checked by then all the same.
    if (request.output.empty()) {
        std::fputs(figures_text(plan.figures).c_str(), stdout);
        return finish_output();
    }
    PlanOutput output;
    // Only the checks and the summary happen here; the drawing waits for `write_output`. A plan
    // that is too large is therefore refused with status 2 before its file is touched.
    const bool ready = request.svg ? svg_output(plan, output, error)
                                   : pdf_output(plan, request.overlap_mm, output, error);
    return ready ? write_output(request.output, output) : refuse(error);
}

} // namespace

int main(int argc, char** argv) {
    // Comes before everything else, so that it is in force for whatever the run writes.
    take_file_size_limit_as_failure();
    // Running out of memory ends with a message and status 1, the status for output that could not
    // be written, instead of an uncaught exception.
    try {
        return run_plan_command(argc, argv);
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "tessary-kite-plan: out of memory\n");
        return 1;
    }
}
