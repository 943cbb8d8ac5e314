// Run-time failures: the errors that end a run with a report, and where each is raised.
#pragma once

#include <cstdint>

// A failure number and its message. Number 0 marks the break report, which has none.
struct RunError {
    int number;
    const char* message;
};

constexpr RunError ILLEGAL_FUNCTION_CALL{5, "Illegal function call"};
constexpr RunError OVERFLOW_ERROR{6, "Overflow"};
constexpr RunError OUT_OF_MEMORY{7, "Out of memory"};
constexpr RunError DIVISION_BY_ZERO{11, "Division by zero"};
constexpr RunError BREAK_KEY{0, "*Break*"};

// The failing step, shown in the report as a fixed segment:offset location.
enum class FailSite {
    GraphicsMode,     // the 640 x 350 mode cannot be provided, or drawing before it
    SetColours,       // colour argument out of range
    Locate,           // text position out of range
    LinePoint,        // a line or box point out of the coordinate range
    LineClip,         // clipping arithmetic out of range
    EllipseArgument,  // ellipse attribute or radius out of range
    FillQueue,        // the flood fill's span queue is full
    FillStart,        // too little memory for the flood fill's span queue
    TailStore,        // the tail length does not fit in single precision
    DimensionStore,   // another stored length does not fit in single precision
    LineInput,        // a break key at the line input
    OutlineRead,      // a read past the last outline row
};

// The segment:offset pair reported for a failing step.
struct FailLocation {
    uint16_t segment;
    uint16_t offset;
};
FailLocation fail_location(FailSite site);

// Writes the report of a numbered failure (or "*Break*" for BREAK_KEY), waits for a
// key and ends the program with a non-zero status. Never returns.
[[noreturn]] void report_failure(RunError error, FailSite site);

// Ends the program quietly after the user chose E or e: status 0. Never returns.
[[noreturn]] void end_program();

// Resets the program's variables and the graphics state for a new pass; keeps the
// graphics mode, the pixels, the palette and the keys typed ahead.
void restart_program();

// The exit status after a failure report: the failure's number, 130 for "*Break*".
int failure_status(RunError error);
