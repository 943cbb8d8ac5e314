// What every command does with its output: a file size limit taken as a failed write,
// and standard output checked at the end, so that a full disk or a closed pipe is
// reported instead of passing unseen.
#pragma once

#include <string>

// From here on a file size limit reached (ulimit -f) is a write that fails with EFBIG,
// reported as any other, instead of a signal that ends the run without a word.
void take_file_size_limit_as_failure();

// Writes the text to standard output, keeping the reason of a write that fails, which
// standard_output_failure gives.
void standard_output_put(const std::string& text);

// Standard output flushed at a command's end, where a full disk or a closed pipe shows:
// 0 once all of it is written, or the errno of what stopped it.
int standard_output_failure();

// Whether standard output is written whole; when not, "COMMAND: cannot write to standard
// output: REASON" on standard error.
bool standard_output_written(const char* command);
