// Writing a file whole or not at all, for the tools that write files (the frames tool's
// frames and icons, the plan command's plans): first in full to a new hidden file beside
// it, which is then renamed onto the file. So the file is whole or absent, an older file
// of that name stays as it was when a write fails or the run is ended by a signal, and a
// symlink in its place is replaced, never followed.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

// Writes into the open file; 0, or the errno of what failed (EIO when there is none).
using WholeFileWriter = std::function<int(FILE* file)>;

// The errno of a step that has just failed; EIO when it failed without setting one.
int failure_errno();

// Writes the file at `path` through `write`: into ".tessary-kite-XXXXXX" in the same
// folder (created new, a name that fits beside any file name), flushed to the disk,
// closed, and renamed onto `path`. The file keeps an older file's permissions, or gets
// those a new file gets. An older file that the user may not write is refused with
// EACCES and kept. Such temporary files older than a minute, left by runs that were
// killed, are removed first. While the file is written, SIGTERM, SIGINT, SIGHUP,
// SIGQUIT and SIGPIPE remove it and then end the process as they would have. Returns 0,
// or the errno of the step that failed; nothing is left behind then.
int write_whole_file(const std::string& path, const WholeFileWriter& write);
