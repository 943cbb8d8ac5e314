// The plan as the page shows it: the plan command's arguments in, and out the command's
// refusal or the plan's pages, made by the command's own code. Plain C, for the page's
// plan module to export.
#pragma once

extern "C" {

// The plan of `-o plan.pdf` with these arguments (an empty hem, overlap, stock, ferrule,
// cloth width or knot takes the command's default), its figures as JSON: {"refusal": the
// command's message, and "files": true when only the tiling refused (too many pages), so
// that the other files can still be made} or {"pages", "tile_count" (the pages to join
// after the cover), "paper", "orientation", "width" and "height" of a sheet in mm,
// "title"}. The plan is made once for the same arguments (and day), whichever of
// plan_for_page, plan_map_for_page and plan_print_for_page asks for it. The text stays
// the caller's until the next call.
const char* plan_for_page(const char* width, const char* unit, const char* paper,
                          const char* hem, const char* overlap, const char* stock,
                          const char* ferrule, const char* cloth_width, const char* knot);

// What the view shows under the figures, for the same arguments, as JSON: plan_for_page's
// refusal, or {"map" (the map of the pages, SVG), "kit" (the whole plan as --json prints
// it: what to buy, the pieces, the steps)}. The text stays the caller's until the next
// call.
const char* plan_map_for_page(const char* width, const char* unit, const char* paper,
                              const char* hem, const char* overlap, const char* stock,
                              const char* ferrule, const char* cloth_width, const char* knot);

// The sheets the browser prints for the same arguments, as JSON: plan_for_page's refusal,
// or {"cover" (HTML), "tiles" (an SVG for each tile, the pages after the cover),
// "kit_pages" (an SVG for each page after the tiles: what to buy, how to build, how to
// fly)}. The text stays the caller's until the next call.
const char* plan_print_for_page(const char* width, const char* unit, const char* paper,
                                const char* hem, const char* overlap, const char* stock,
                                const char* ferrule, const char* cloth_width,
                                const char* knot);

// The file the command writes for the same fields with -o in the form `form`: "svg"
// (-o FILE.svg), "laser" (-o FILE.svg --laser), "dxf" (-o FILE.dxf), "sheet" (-o
// FILE.pdf --sheet SHEET) or "projector" (-o FILE.pdf --projector, --light when `light`
// is not 0, --line-width LINE_WIDTH unless it is empty). Its bytes are made at once, as
// JSON: {"refusal": the command's message} or {"size" of the file in bytes, "summary"
// (what the command says the file holds), "warnings" (the command's, each a line)};
// the bytes themselves are plan_file_bytes()'s. The text stays the caller's until the
// next call.
const char* plan_file_for_page(const char* form, const char* sheet, const char* line_width,
                               int light, const char* width, const char* unit,
                               const char* paper, const char* hem, const char* overlap,
                               const char* stock, const char* ferrule,
                               const char* cloth_width, const char* knot);

// The bytes of the file plan_file_for_page last made ("size" of them), until its next
// call.
const unsigned char* plan_file_bytes();

// The names the command takes, as JSON: {"units": ["mm", ...], "papers": ["a4", ...]}.
const char* plan_choices_for_page();
}
