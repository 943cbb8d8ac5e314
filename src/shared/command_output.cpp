#include "shared/command_output.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "shared/whole_file.h"

void take_file_size_limit_as_failure() { std::signal(SIGXFSZ, SIG_IGN); }

int standard_output_failure() {
    errno = 0;
    return std::fflush(stdout) != 0 || std::ferror(stdout) ? failure_errno() : 0;
}

bool standard_output_written(const char* command) {
    const int failure = standard_output_failure();
    if (failure != 0)
        std::fprintf(stderr, "%s: cannot write to standard output: %s\n", command,
                     std::strerror(failure));
    return failure == 0;
}
