// Links the plan model and its cairo-free writers alone: reads the plan command's
// arguments, prints the figures, and the size of the one-sheet SVG, of the cover's HTML
// and of the first tile's SVG. Any drawing library the model needed would show in
// this program's links.
#include <cstdio>
#include <string>

#include "plan/model/plan_document.h"
#include "plan/model/plan_request.h"
#include "plan/writers/plan_html.h"
#include "plan/writers/plan_svg.h"

int main(int argc, char** argv) {
    PlanRequest request;
    std::string error;
    if (!read_plan_request(argc - 1, argv + 1, request, error)) {
        std::fprintf(stderr, "kite-plan-model-check: %s\n", error.c_str());
        return 2;
    }
    PlanDocument plan = plan_document(request, "0", "2026-12-25");
    if (!tile_plan_document(plan, request.overlap_mm, error)) return 2;
    std::fputs(figures_text(plan.figures).c_str(), stdout);
    const std::string sheet = plan_svg(plan, svg_sheet(plan));
    std::printf("svg %zu bytes\ncover %zu bytes\ntile %zu bytes\n", sheet.size(),
                cover_html(plan).size(), tile_svg(plan, 0, 0).size());
    return 0;
}
