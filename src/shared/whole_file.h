// Writing a file whole or not at all, for the tools that write files (the frames tool's
// frames and icons, the plan command's plans): first in full to a new hidden file beside
// it, which is then renamed onto the file. So the file is whole or absent, and an older
// file of that name stays as it was when a write fails or the run is ended by a signal.
// A symlink leads the write to its target, which is replaced and the link kept, as an
// editor keeps it. Where the folder allows no new file but the older file may be written
// (a folder the user may not write, another's file in a sticky folder), the file is
// written in place instead, which is not whole: a failure leaves it cut short.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

// Writes into the open file; 0, or the errno of what failed (EIO when there is none).
using WholeFileWriter = std::function<int(FILE* file)>;

// The errno of a step that has just failed; EIO when it failed without setting one.
int failure_errno();

// Writes the file at `path` (or at the end of its symlinks) through `write`: into
// ".tessary-kite-XXXXXX" in the same folder (created new, a name that fits beside any
// file name), flushed to the disk, closed, and renamed onto the file. The file keeps an
// older file's permissions, or gets those a new file gets. Such temporary files older
// than a minute, left by runs that were killed, are removed first. While the file is
// written, SIGTERM, SIGINT, SIGHUP, SIGQUIT and SIGPIPE remove it and then end the
// process as they would have. Returns 0, or the errno of the step that failed; nothing
// is left behind then, an older file kept. Refused before anything is written: an older
// file that the user may not write (EACCES), a directory (EISDIR), any other file that
// is not a regular one, such as a FIFO or a device (EINVAL), a symlink in a sticky
// folder that the system would not follow either (EACCES), a loop of symlinks (ELOOP).
// An older file that may not be replaced but may be written is written in place
// (emptied first), keeping its owner and permissions; a failure then leaves it cut short.
int write_whole_file(const std::string& path, const WholeFileWriter& write);

// Whether `signal` is one that ends a run from outside, as the writer takes them:
// SIGTERM, SIGINT, SIGHUP, SIGQUIT and SIGPIPE.
bool is_ending_signal(int signal);

// The reason for a failure of write_whole_file, as a message gives it: the system's
// words for the errno, and for EINVAL that FILE is not a regular file.
const char* whole_file_failure_text(int failure);
