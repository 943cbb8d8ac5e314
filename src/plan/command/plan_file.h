// Writing a plan's file whole or not at all (see shared/whole_file.h): a failed run leaves
// no half plan and keeps an older plan of the same name. The plan is drawn into memory
// first, in a process of its own (drawn_apart.h), and the file made only then, so that
// fonts, Pango, cairo and qpdf have done all their work (and, short of memory, failed or
// ended that process) before any file of ours exists.
#pragma once

#include <string>

#include "plan/writers/plan_files.h"

// Writes the file at `path` with the bytes `write` makes apart (make_bytes_apart).
// False, with the reason in `error`, when they could not be made or the file could not
// be written; nothing is left behind then.
bool write_plan_file(const std::string& path, const PlanWriter& write, std::string& error);
