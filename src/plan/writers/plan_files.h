// The plan's files that need no drawing library, as the command writes them and the
// page downloads them: the one-sheet SVG (for a laser cutter too), the DXF, and the
// one-page PDFs for the copy shop and the projector. One maker for both, so that the
// page's file is the command's, byte for byte, for the same request.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "plan/model/plan_document.h"
#include "plan/model/plan_request.h"

// Makes the whole file's bytes in memory; false, with the reason in `error`, when it
// could not.
using PlanWriter = std::function<bool(std::string& bytes, std::string& error)>;

// A file as it is to be written: what makes its bytes (false, with the reason, when
// they could not be made), the line that says what it holds ("one sheet of 841 × 1189
// mm"), and the warnings to give beside it (a laser sheet larger than a cutter's mat).
struct PlanFile {
    PlanWriter write;
    std::string summary;
    std::vector<std::string> warnings;
};

// The file of the request's form, for every form but the tiled PDF, which is drawn with
// cairo. False, with the refusal (a sheet too small for the kite, say), when it cannot
// be made. The plan must outlive the file's writer.
bool text_plan_file(const PlanRequest& request, const PlanDocument& plan, PlanFile& file,
                    std::string& error);

// The one-sheet SVG, or, with --laser, the SVG for a laser cutter.
bool svg_file(const PlanRequest& request, const PlanDocument& plan, PlanFile& file,
              std::string& error);
// The DXF of the cut lines (plan_dxf.cpp).
bool dxf_file(const PlanRequest& request, const PlanDocument& plan, PlanFile& file,
              std::string& error);
// The whole plan on one sheet of --sheet, for a copy shop (plan_copy_sheet.cpp).
bool sheet_pdf_file(const PlanRequest& request, const PlanDocument& plan, PlanFile& file,
                    std::string& error);
// The full-size page for a projector (plan_projector.cpp).
bool projector_pdf_file(const PlanRequest& request, const PlanDocument& plan, PlanFile& file,
                        std::string& error);
