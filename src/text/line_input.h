// Prompted number input: the prompt, one edited line, and "Redo from start".
#pragma once

#include <string_view>

// Writes the prompt, "? ", lets the user edit a line and reads one number from it; asks
// again with "Redo from start" until the line holds exactly one number.
float input_number(std::string_view prompt);
