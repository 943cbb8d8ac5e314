#include "plan/command/drawn_apart.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <new>

#include <malloc.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "shared/whole_file.h"

namespace {

// The stack of each thread the libraries start (Pango starts some for fontconfig):
// the default, the main stack's limit (8 MiB as a rule), takes so much of a memory limit
// that threads fail to start under one that the plan fits in easily.
constexpr size_t THREAD_STACK = 1 << 20;

// The room the libraries are sure of before they start. Fontconfig, short of memory as it
// loads its configuration and caches, may wait for ever on a lock it holds itself (not
// only end the process), so a child without this much room left under the limit refuses
// before fontconfig starts. The largest plan, of 500 pages, is drawn in less.
constexpr size_t LIBRARY_ROOM = size_t(48) << 20;

// The child's exit statuses. TOO_LARGE: the handover met the file size limit (ulimit -f),
// which holds the in-memory file too.
constexpr int MADE = 0, REFUSED = 1, NOT_HANDED_OVER = 2, TOO_LARGE = 3;

bool write_all(int fd, const std::string& text) {
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno != EINTR) return false;
        if (n > 0) done += size_t(n);
    }
    return true;
}

// The whole of a file the child wrote, from its start; false when it cannot be read.
bool read_all(int fd, std::string& text) {
    text.clear();
    char buffer[65536];
    for (off_t at = 0;;) {
        const ssize_t n = pread(fd, buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        text.append(buffer, size_t(n));
        at += n;
    }
}

// Whether LIBRARY_ROOM can still be mapped, under whatever limit (ulimit -v or -d).
bool room_for_libraries() {
    void* room = mmap(nullptr, LIBRARY_ROOM, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED) return false;
    munmap(room, LIBRARY_ROOM);
    return true;
}

// The child: makes the bytes into `out` (or its refusal, status REFUSED), its standard
// error into `said`, and never returns.
[[noreturn]] void run_child(const PlanWriter& write, pid_t parent, int out, int said) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(NOT_HANDED_OVER); // the parent ended before the line above
    dup2(said, STDERR_FILENO);
    // One malloc arena for all threads: an arena of its own for each of Pango's threads
    // reserves 64 MiB of address space, or does not, as the threads happen to run.
    mallopt(M_ARENA_MAX, 1);
    pthread_attr_t attributes;
    if (pthread_getattr_default_np(&attributes) == 0) {
        pthread_attr_setstacksize(&attributes, THREAD_STACK);
        pthread_setattr_default_np(&attributes);
        pthread_attr_destroy(&attributes);
    }
    std::string bytes, error;
    bool made = false;
    try {
        if (room_for_libraries()) made = write(bytes, error);
        else error = "out of memory: the fonts and the drawing need " +
                     std::to_string(LIBRARY_ROOM >> 20) + " MiB, more than the memory limit leaves";
    } catch (const std::bad_alloc&) {
        error = "out of memory";
    }
    if (made && write_all(out, bytes)) _exit(MADE);
    if (made) error = std::strerror(errno);
    const bool refused = ftruncate(out, 0) == 0 && write_all(out, error);
    _exit(refused ? REFUSED : errno == EFBIG ? TOO_LARGE : NOT_HANDED_OVER);
}

// Waits for the child to end; its wait status.
int child_end(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

// The report of the child's end by `signal`. Fontconfig and GLib end so when memory runs
// out, which a limit on the address space (ulimit -v) makes the likely cause.
std::string ended_by(int signal) {
    rlimit limit{};
    const bool limited = getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
    return std::string("the drawing (fontconfig, Pango, cairo) ended with \"") + strsignal(signal) +
           "\"" + (limited ? ", most likely for want of memory under the limit of ulimit -v" : "");
}

// What the child's end means: the bytes or the refusal read from `out`, its words on
// standard error passed on when it finished, or the signal that ended it.
bool take_child_end(int status, int out, int said, std::string& bytes, std::string& error) {
    if (WIFSIGNALED(status) && is_ending_signal(WTERMSIG(status))) {
        std::signal(WTERMSIG(status), SIG_DFL);
        raise(WTERMSIG(status));
    }
    if (WIFSIGNALED(status)) {
        error = ended_by(WTERMSIG(status));
        return false;
    }
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : NOT_HANDED_OVER;
    std::string words;
    if (code == MADE && read_all(said, words)) write_all(STDERR_FILENO, words);
    if ((code == MADE || code == REFUSED) && read_all(out, code == MADE ? bytes : error))
        return code == MADE;
    if (code == MADE || code == REFUSED) error = std::strerror(errno);
    else if (code == TOO_LARGE) error = std::strerror(EFBIG);
    else error = "the drawing could not hand over the plan (out of memory)";
    return false;
}

} // namespace

bool make_bytes_apart(const PlanWriter& write, std::string& bytes, std::string& error) {
    const int out = memfd_create("tessary-kite-plan", MFD_CLOEXEC);
    const int said = out < 0 ? -1 : memfd_create("tessary-kite-plan-stderr", MFD_CLOEXEC);
    pid_t child = -1;
    if (said >= 0) {
        std::fflush(nullptr);
        const pid_t parent = getpid();
        child = fork();
        if (child == 0) run_child(write, parent, out, said);
    }
    bool made = false;
    if (child < 0) error = std::string("cannot start the drawing: ") + std::strerror(errno);
    else made = take_child_end(child_end(child), out, said, bytes, error);
    if (out >= 0) close(out);
    if (said >= 0) close(said);
    return made;
}
