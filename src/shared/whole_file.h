// Writing a file whole or not at all, for the tools that write files (the frames tool's
// frames, the plan command's plans): first in full to a new hidden file beside it,
// which is then renamed onto the file. So the file is whole or absent, an older file of
// that name stays as it was when a write fails, and a symlink in its place is replaced,
// never followed.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

// Writes into the open file; 0, or the errno of what failed (EIO when there is none).
using WholeFileWriter = std::function<int(FILE* file)>;

// The errno of a step that has just failed; EIO when it failed without setting one.
int failure_errno();

// Writes the file at `path` through `write`: into ".NAME.XXXXXX" in the same folder
// (created new, with the permissions a new file gets), flushed to the disk, closed, and
// renamed onto `path`. Returns 0, or the errno of the step that failed; nothing is left
// behind then.
int write_whole_file(const std::string& path, const WholeFileWriter& write);
