// The whole plan on one sheet for a copy shop or a plotter: the sheet read from its
// name (--sheet), and the page laid out on it: the kite at full size with its pieces,
// the figures, the legend, the bars and a test square. The PDF writer walks it.
#pragma once

#include <string>

#include "plan/model/plan_document.h"
#include "plan/model/plan_sheet.h"

// A sheet the plan is printed on, in millimetres: its name as the plan prints it ("A0",
// "a roll 914 mm wide", "900 × 1200 mm"), its width across, and its height (0 on a roll,
// which is cut as long as the plan needs).
struct CopySheet {
    std::string name;
    double width, height;
};


// The sheets a refusal offers, smallest first: A2, A1, A0, then the rolls.
constexpr const char* COPY_SHEET_OFFERED[] = {"a2", "a1", "a0", "roll:610mm", "roll:914mm",
                                              "roll:1067mm"};

// The sheet of a name as typed, in any case: a2, a1, a0; "roll:" and a width with its
// unit (roll:914mm, roll:36in); or WIDTHxHEIGHT with a unit (900x1200mm, 36x48in,
// 90cmx1.2m). False, with the refusal naming what may be typed, for any other name, a
// size without a unit, a side of 0 or one beyond PLAN_PDF_LARGEST_SIDE.
bool read_copy_sheet(const std::string& typed, CopySheet& sheet, std::string& error);

// The one-sheet page: its size; the kite and its pieces in the kite's millimetres from
// A, drawn in a frame turned about `kite_pivot` (where A stands on the page) by
// `kite_turns` quarter turns (0 upright, 1 clockwise, to fit a sheet the kite is too
// wide for); and the rest in the page's millimetres from its top left: the title and
// how to print, the figures and the cutting list, the notice, the legend, the 100 mm and
// 4 in bars, the upright bar, the test square and the day made. Nothing stands within
// 10 mm of the page's edge, and the kite's box meets nothing else.
struct CopySheetPage {
    CopySheet sheet;
    double width, height;
    KiteSheet kite, pieces;
    PlanPoint kite_pivot;
    int kite_turns;
    PlanBox kite_box; // where the kite and its pieces stand on the page
    PageMargins page;
};

// The plan laid out on the sheet: upright when it fits, else turned a quarter, its
// figures beside it or under it; on a roll, the page as long as the shortest of these
// needs, in whole millimetres. False, with a one-line refusal naming the smallest
// offered sheet that holds the plan (or the size it needs and the tiled PDF), when it
// does not fit, or on a roll when the page would be longer than a PDF page may be.
bool copy_sheet_page(const PlanDocument& plan, const CopySheet& sheet, CopySheetPage& page,
                     std::string& error);
