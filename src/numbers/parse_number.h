// Reading one single-precision number from a typed line.
#pragma once

#include <string_view>

enum class ParseOutcome {
    Value,        // the line holds exactly one number
    NotANumber,   // anything else: "Redo from start"
    Overflow,     // beyond the single-precision range: "Overflow" first
    TypeMismatch, // a type suffix that does not fit the number: "Type mismatch" first
};

struct ParseResult {
    ParseOutcome outcome;
    float value;
};

// Parses a line as typed at the width prompt: blanks skipped (also inside decimal
// numbers), &H/&O/& forms, exponent letters E, e, D, d, type suffixes ! # % &.
// Text without digits reads as 0 ("", "-", "E5", "&H"). &H and &O values take up to 32
// bits (unsigned, or signed 16-bit when they fit in 16); more digits give Overflow.
// Overflow is found as the number is read, before its suffix and the rest of the line.
// `value` is 0 unless the outcome is Value.
ParseResult parse_number(std::string_view line);
