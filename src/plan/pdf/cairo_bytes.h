// What cairo writes, kept in memory, so that the caller decides where the bytes go.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>

// What cairo writes through the stream function and closure it is handed, kept in
// `bytes`; `draw` returns cairo's status at the end. False, with the reason, when cairo
// failed or memory ran out.
using CairoWriter = std::function<cairo_status_t(cairo_write_func_t, void*)>;
bool cairo_bytes(const CairoWriter& draw, std::string& bytes, std::string& error);
