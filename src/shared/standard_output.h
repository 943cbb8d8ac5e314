// Standard output written whole at a command's end. The commands print their help,
// version and tables through stdio, where a full disk or a closed pipe shows only once
// the buffer is flushed.
#pragma once
#include <cerrno>
#include <cstdio>
#include <cstring>

// True once all of it is written; false, with "COMMAND: cannot write to standard output:
// REASON" on standard error, when any of it could not be.
inline bool standard_output_written(const char* command) {
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return true;
    std::fprintf(stderr, "%s: cannot write to standard output: %s\n", command,
                 std::strerror(errno != 0 ? errno : EIO));
    return false;
}
