// Writing a plan's file whole or not at all (see shared/whole_file.h): a failed run leaves
// no half plan and keeps an older plan of the same name. The plan is drawn into memory
// first and the file made only then, so that fonts, Pango and cairo have done all their
// work (and, short of memory, failed or ended the process) before any file of ours exists.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>

// Writes the file at `path` through `write`, which is handed a cairo stream function and
// its closure and returns cairo's status. False, with the reason in `error`, when the
// file could not be written; nothing is left behind then.
using PlanWriter = std::function<cairo_status_t(cairo_write_func_t, void*)>;
bool write_plan_file(const std::string& path, const PlanWriter& write, std::string& error);
