// The run's end: the failure report and the quiet end.
#pragma once

#include <cstdint>

#include "failure/run_error.h"

// The segment:offset pair reported for a failing step.
struct FailLocation {
    uint16_t segment;
    uint16_t offset;
};
FailLocation fail_location(FailSite site);

// Writes the report of a numbered failure (or "*Break*" for BREAK_KEY) at the text
// cursor, waits for a key and ends the program with a non-zero status. Never returns.
[[noreturn]] void report_failure(const RunFailure& failure);

// Ends the program quietly after the user chose E or e: status 0. Never returns.
[[noreturn]] void end_program();

// The exit status after a failure report: the failure's number, 130 for "*Break*".
int failure_status(RunError error);
