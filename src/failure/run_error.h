// Run-time failures: the errors that end a run with a report, and where each is raised.
// The operation that meets one throws it; the program flow catches it and the report is
// shown from there, so no drawing or text operation ever calls up into the report.
#pragma once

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

// The number of failing steps: OutlineRead is the last.
constexpr int FAIL_SITE_COUNT = static_cast<int>(FailSite::OutlineRead) + 1;

// A failure as it travels from the operation that met it to the report.
struct RunFailure {
    RunError error;
    FailSite site;
};

// Ends the current operation with a failure. Never returns.
[[noreturn]] inline void fail(RunError error, FailSite site) { throw RunFailure{error, site}; }
