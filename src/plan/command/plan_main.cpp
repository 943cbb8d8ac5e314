// tessary-kite-plan: the full-size building plan of a kite of the width given.
#include <cstdio>
#include <new>
#include <string>

#include "plan/command/plan_file.h"
#include "plan/command/plan_help.h"
#include "plan/model/plan_document.h"
#include "plan/model/plan_json.h"
#include "plan/model/plan_request.h"
#include "plan/pdf/plan_pdf.h"
#include "plan/writers/plan_files.h"
#include "shared/command_output.h"
#include "shared/quoted_text.h"
#include "shared/version.h"

namespace {

// Gives status 2, for a request that is turned down; failures to write give 1. The message is
// passed through %s, so a percent sign in it prints as it stands.
int refuse(const std::string& message) {
    std::fprintf(stderr, "tessary-kite-plan: %s\n", message.c_str());
    return 2;
}

// Standard output written whole, or the run fails.
int finish_output() { return standard_output_written("tessary-kite-plan") ? 0 : 1; }

// The tiled PDF, its tiling chosen; false, with the refusal, when it has too many pages.
bool pdf_output(PlanDocument& plan, double overlap_mm, PlanFile& output, std::string& error) {
    // Comes first because it can refuse, and because the summary below reads the tiling it leaves
    // in `plan`.
    if (!tile_plan_document(plan, overlap_mm, error)) return false;
    // Holds `plan` by reference and runs only later, from write_output, so the plan must outlive
    // `output`. It runs in the child process, and nothing it changes in memory comes back here;
    // the summary is therefore made now, outside it.
    output.write = [&plan](std::string& bytes, std::string& error) {
        return write_plan_pdf(plan, bytes, error);
    };
    output.summary = std::to_string(plan_pages(plan.tiling)) + " pages of " +
                     plan_sheets_text(plan) + " (a cover and " +
                     std::to_string(plan.tiling.tiles) + " to join)";
    return true;
}

// Writes the file and says what it holds, and gives its warnings; status 1 when it could
// not be written.
int write_output(const std::string& path, const PlanFile& output) {
    std::string error;
    if (!write_plan_file(path, output.write, error)) {
        std::fprintf(stderr, "tessary-kite-plan: %s could not be written: %s\n",
                     quoted_text(path).c_str(), error.c_str());
        return 1;
    }
    // Printed only once the file is written. Warnings leave the status alone, but a failing
    // standard output still gives 1, with the file in place.
    std::printf("%s: %s\n", shown_name(path).c_str(), output.summary.c_str());
    for (const std::string& warning : output.warnings)
        std::fprintf(stderr, "tessary-kite-plan: warning: %s\n", warning.c_str());
    return finish_output();
}

int run_plan_command(int argc, char** argv) {
    PlanRequest request;
    std::string error;
    // The program's own name is left out of the arguments.
    if (!read_plan_request(argc - 1, argv + 1, request, error)) {
        return refuse(error);
    }
    if (request.help) {
        standard_output_put(plan_usage());
        return finish_output();
    }
    if (request.version) {
        std::fputs(version_line("tessary-kite-plan").c_str(), stdout);
        return finish_output();
    }
    PlanDocument plan = plan_document(request, KITE_VERSION, plan_today());
    // Without an output file the plan goes to standard output as JSON or as the figures, and no
    // child process is started for it.
    if (request.output.empty()) {
        standard_output_put(request.form == PlanForm::Json ? plan_json(plan)
                                                           : figures_text(plan.figures));
        return finish_output();
    }
    PlanFile output;
    const bool ready = request.form == PlanForm::TiledPdf
                           ? pdf_output(plan, request.overlap_mm, output, error)
                           : text_plan_file(request, plan, output, error);
    // A plan refused at this point, as for too many pages, gives status 2 before any file is
    // begun.
    return ready ? write_output(request.output, output) : refuse(error);
}

} // namespace

int main(int argc, char** argv) {
    // Comes before any output and before the drawing's fork: run_child tells a file size limit by
    // EFBIG, which it sees only if the write fails instead of ending the process.
    take_file_size_limit_as_failure();
    try {
        return run_plan_command(argc, argv);
    } catch (const std::bad_alloc&) {
        // Reached when this process runs short; run_child catches the same exception for the
        // drawing.
        std::fprintf(stderr, "tessary-kite-plan: out of memory\n");
        return 1;
    }
}
