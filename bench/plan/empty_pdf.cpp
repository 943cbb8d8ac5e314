// The yardstick of scripts/measure_plan.sh: the least a cairo PDF of N pages costs. It
// writes N empty pages of WIDTH x HEIGHT points to FILE and nothing else, so that the
// plan's time can be set beside what the library takes for the same pages and paper.
//   empty-pdf FILE PAGES WIDTH HEIGHT
#include <cairo-pdf.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: empty-pdf FILE PAGES WIDTH HEIGHT (points)\n");
        return 2;
    }
    const long pages = std::strtol(argv[2], nullptr, 10);
    const double width = std::strtod(argv[3], nullptr), height = std::strtod(argv[4], nullptr);
    if (pages < 1 || width <= 0 || height <= 0) {
        std::fprintf(stderr, "empty-pdf: the pages and the size must be positive\n");
        return 2;
    }
    cairo_surface_t* surface = cairo_pdf_surface_create(argv[1], width, height);
    cairo_t* cr = cairo_create(surface);
    for (long page = 0; page < pages; ++page) cairo_show_page(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "empty-pdf: %s\n", cairo_status_to_string(status));
        return 1;
    }
    return 0;
}
