#include "shared/command_output.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "shared/whole_file.h"

void take_file_size_limit_as_failure() { std::signal(SIGXFSZ, SIG_IGN); }

namespace {

// The errno of the first write to standard output that failed, 0 while none has: a text
// longer than the buffer is written, and fails, before the flush at the end.
int first_failure = 0;

} // namespace

void standard_output_put(const std::string& text) {
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() && first_failure == 0)
        first_failure = failure_errno();
}

int standard_output_failure() {
    errno = 0;
    const bool failed = std::fflush(stdout) != 0 || std::ferror(stdout);
    if (!failed) return 0;
    return first_failure != 0 ? first_failure : failure_errno();
}

bool standard_output_written(const char* command) {
    const int failure = standard_output_failure();
    if (failure != 0)
        std::fprintf(stderr, "%s: cannot write to standard output: %s\n", command,
                     std::strerror(failure));
    return failure == 0;
}
