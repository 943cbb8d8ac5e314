// The tiled PDF, made whole in memory so that the caller decides where the bytes go.
#pragma once

#include <string>

#include "plan/model/plan_document.h"

// Makes the whole PDF in `bytes`; false, with the reason in `error`, when cairo or qpdf
// failed.
bool write_plan_pdf(const PlanDocument& plan, std::string& bytes, std::string& error);

// Asks for the PDF in `pdf` to be printed at actual size: its catalog's
// /ViewerPreferences get /PrintScaling /None and /PickTrayByPDFSize true. False, with the
// reason, when qpdf cannot read or write it.
bool ask_actual_size(std::string& pdf, std::string& error);
