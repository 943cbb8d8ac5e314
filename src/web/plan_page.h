// The plan as the page shows it: the plan command's arguments in, and out the command's
// refusal or the plan's pages, made by the command's own code. Plain C, for the page's
// plan module to export.
#pragma once

extern "C" {

// The plan of `-o plan.pdf` with these arguments (an empty hem, overlap, stock, ferrule,
// cloth width or knot takes the command's default) as JSON: {"refusal": the command's
// message} or {"pages", "paper", "orientation", "width" and "height" of a sheet in mm,
// "title", "cover" (HTML), "map" (the map of the pages, SVG), "tiles" (an SVG for each
// tile, the pages after the cover), "kit_pages" (an SVG for each page after the tiles:
// what to buy, how to build, how to fly), "svg" (the file -o FILE.svg writes), "kit" (the
// whole plan as --json prints it: what to buy, the pieces, the steps)}.
// The text stays the caller's until the next call.
const char* plan_for_page(const char* width, const char* unit, const char* paper,
                          const char* hem, const char* overlap, const char* stock,
                          const char* ferrule, const char* cloth_width, const char* knot);

// The names the command takes, as JSON: {"units": ["mm", ...], "papers": ["a4", ...]}.
const char* plan_choices_for_page();
}
