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
ParseResult parse_number(std::string_view line);
